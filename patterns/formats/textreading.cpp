/*
 * Turns pieces of a line into numbers, live cells or a problem result for the format readers.
 * twoNumbers splits a pair and has wholeNumber judge each half, while addCellRow sends live
 * characters to the caller's CellBox and uses characterAt to name a wrong one. The views returned
 * point into the caller's text; only problemAt copies, up to kMaxFound bytes.
 */
#include "patterns/formats/textreading.h"

#include <algorithm>
#include <iterator>

namespace quorl::textreading {

TextPatternResult problemAt(TextProblem problem, std::int64_t line, std::string_view found)
{
    TextPatternResult result;
    result.problem = problem;
    result.line = line;
    result.found = std::string(found.substr(0, kMaxFound));
    return result;
}

Whole wholeNumber(std::string_view s, std::int64_t& value)
{
    const bool negative = s.starts_with('-');
    if (negative || s.starts_with('+'))
        s.remove_prefix(1);
    // A lone sign is no number: all_of would accept the empty rest. Checking every digit first
    // keeps TooLong for real numbers.
    if (s.empty() || !std::all_of(s.begin(), s.end(), isDigit))
        return Whole::NotNumber;
    value = 0;
    for (const char c : s)
        if (!addDigit(value, c))
            return Whole::TooLong;
    if (negative)
        value = -value;
    return Whole::Number;
}

TextProblem twoNumbers(std::string_view s, LiveCell& cell, std::string_view& tooLong, TextProblem otherwise)
{
    s = trimmed(s);
    const std::size_t blank = s.find_first_of(" \t");
    if (blank == std::string_view::npos)
        return otherwise;
    // In "1 2 3" the second half is "2 3", whose blank makes it NotNumber.
    const std::string_view texts[] = {s.substr(0, blank), trimmed(s.substr(blank))};
    std::int64_t* values[] = {&cell.x, &cell.y};
    bool allWhole = true;
    for (int i = 0; i < 2; ++i) {
        const Whole whole = wholeNumber(texts[i], *values[i]);
        // The first number that is too long is the one reported, so tooLong must come in empty.
        if (whole == Whole::TooLong && tooLong.empty())
            tooLong = texts[i];
        allWhole = allWhole && whole == Whole::Number;
    }
    if (allWhole)
        return TextProblem::None;
    // "1234567890123456 0" is a number too large; "12345678901234567 x" is no pair.
    const bool pairOfDigits = std::all_of(std::begin(texts), std::end(texts), [](std::string_view t) {
        std::int64_t unused = 0;
        return wholeNumber(t, unused) != Whole::NotNumber;
    });
    if (!pairOfDigits)
        tooLong = {};
    return pairOfDigits ? TextProblem::NumberTooLarge : otherwise;
}

std::string_view characterAt(std::string_view line, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(line[at]);
    const std::size_t length = lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xF0 && lead < 0xF5 ? 4 : 1;
    // A character cut off by the line's end gives its lead byte alone.
    if (at + length > line.size())
        return line.substr(at, 1);
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(line[at + i]) & 0xC0) != 0x80)
            return line.substr(at, 1);
    return line.substr(at, length);
}

std::optional<std::string_view> addCellRow(CellBox& box, std::string_view row, std::int64_t x, std::int64_t y,
                                           std::string_view live, std::string_view dead)
{
    // x moves on for dead cells too. Cells before a wrong character are already in the box when it
    // is returned.
    for (std::size_t i = 0; i < row.size(); ++i, ++x) {
        if (live.find(row[i]) != std::string_view::npos)
            box.addRun(x, y, 1);
        else if (dead.find(row[i]) == std::string_view::npos)
            return characterAt(row, i);
    }
    return std::nullopt;
}

} // namespace quorl::textreading
