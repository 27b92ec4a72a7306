// RLE, the run-length encoding of rows of cells.
#include "patterns/formats/readpatterntext.h"
#include "patterns/formats/rulereading.h"
#include "patterns/formats/textreading.h"

#include <algorithm>
#include <cctype>

namespace quorl {

namespace textreading {

bool isRleHeader(std::string_view line) { return line.starts_with('x') && trimmed(line.substr(1)).starts_with('='); }

bool isRleBody(std::string_view line)
{
    return std::all_of(line.begin(), line.end(),
                       [](char c) { return (c >= '0' && c <= '9') || std::string_view("bo$!.A").find(c) != std::string_view::npos || isBlank(c); }) &&
           line.find_first_of("0123456789bo$A") != std::string_view::npos;
}

} // namespace textreading

using namespace textreading;

namespace {

// `length` live cells from (x, y) rightwards, as far as they lie on the
// plane: from its top-left corner at the origin, `width` by `height` cells.
void addRunOnPlane(CellBox& box, const Rule& plane, std::int64_t x, std::int64_t y, std::int64_t length)
{
    if (plane.height > 0 && y >= plane.height)
        return;
    if (plane.width > 0) {
        if (x >= plane.width)
            return;
        length = std::min(length, plane.width - x);
    }
    box.addRun(x, y, length);
}

// Where the item after `at` starts in an RLE header: after the next comma
// that a key and '=' follow, or at the end. A comma followed by anything else
// ("pos = -1,-2", "rule = B3/S23:P40,30") is part of the value before it.
std::size_t nextItem(std::string_view line, std::size_t at)
{
    const auto isKeyCharacter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (std::size_t comma = line.find(',', at); comma != std::string_view::npos; comma = line.find(',', comma + 1)) {
        std::size_t i = comma + 1;
        while (i < line.size() && isBlank(line[i]))
            ++i;
        const std::size_t keyStart = i;
        while (i < line.size() && isKeyCharacter(line[i]))
            ++i;
        const bool key = i > keyStart;
        while (i < line.size() && isBlank(line[i]))
            ++i;
        if (key && i < line.size() && line[i] == '=')
            return comma;
    }
    return line.size();
}

// "x = 3, y = 3, rule = B3/S23": whether it names a rule, and the rule,
// which is the value's first word without a comma after it ("rule =
// B3/S23, foo" is B3/S23). False when x or y is missing or no whole number;
// keys Quorl has no use for are skipped, whatever their values.
bool readRleHeader(std::string_view line, bool& namesRule, std::string_view& rule)
{
    namesRule = false;
    rule = {};
    bool sawX = false;
    bool sawY = false;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t end = nextItem(line, at);
        const std::string_view item = line.substr(at, end - at);
        at = end + 1;
        // Each item holds its '=': the first is the line's "x =", each other starts with a key and '='.
        const std::size_t equals = item.find('=');
        const std::string_view key = trimmed(item.substr(0, equals));
        const std::string_view value = trimmed(item.substr(equals + 1));
        if (key == "x" || key == "y") {
            std::int64_t number = 0;
            if (wholeNumber(trimmed(value.substr(0, value.find(','))), number) != Whole::Number)
                return false;
            (key == "x" ? sawX : sawY) = true;
        } else if (key == "rule") {
            namesRule = true;
            rule = value.substr(0, std::min(value.find_first_of(" \t"), value.size()));
            while (rule.ends_with(','))
                rule.remove_suffix(1);
        }
    }
    return sawX && sawY;
}

} // namespace

TextPatternResult readRle(std::string_view text, int maxSide)
{
    Lines lines(text);
    std::string_view line;
    bool inBody = false;
    CellBox box(maxSide);
    // The rule in force: the last rule line before the end, a "#r" line or
    // the header's, wherever it stands; its bounded plane holds the cells
    // that come after it.
    RuleLine rule;
    std::int64_t x = 0;
    std::int64_t y = 0;
    // A count goes on across a line end: "3" then "o" are three cells.
    std::int64_t count = 0;
    while (lines.next(line)) {
        const std::string_view t = trimmed(line);
        if (!t.empty() && t.front() == '#') {
            if (t.starts_with("#r") && !rule.set(trimmed(t.substr(2)), lines.number()))
                return problemAt(TextProblem::EmptyRule, lines.number(), "#r");
            continue;
        }
        if (!inBody) {
            if (t.empty())
                continue;
            inBody = true;
            if (isRleHeader(t)) {
                bool namesRule = false;
                std::string_view headerRule;
                if (!readRleHeader(t, namesRule, headerRule))
                    return problemAt(TextProblem::MalformedHeader, lines.number());
                if (namesRule && !rule.set(headerRule, lines.number()))
                    return problemAt(TextProblem::EmptyRule, lines.number(), "rule =");
                continue;
            }
        }
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            if (rule.cellsRefused()) {
                if (c == '!')
                    return rule.finish(box);
                continue;
            }
            if (isDigit(c)) {
                if (!addDigit(count, c))
                    rule.refuseCells(problemAt(TextProblem::CountTooLarge, lines.number()));
                continue;
            }
            // "0o" is one cell, as "o" is; a blank drops the count before it.
            const std::int64_t n = std::max<std::int64_t>(count, 1);
            count = 0;
            // Positions stop at CellBox::kFar instead of overflowing: a
            // live cell there is too far to count, dead runs are harmless.
            if (isBlank(c)) {
                continue;
            } else if (c == 'b' || c == '.') {
                x = CellBox::moved(x, n);
            } else if (c == 'o' || c == 'A') {
                addRunOnPlane(box, rule.read, x, y, n);
                x = CellBox::moved(x, n);
            } else if (c == '$') {
                y = CellBox::moved(y, n);
                x = 0;
            } else if (c == '!') {
                return rule.finish(box);
            } else {
                rule.refuseCells(problemAt(TextProblem::UnknownLetter, lines.number(), characterAt(line, i)));
            }
        }
    }
    return rule.finish(box);
}

} // namespace quorl
