#pragma once

// What the readers of the pattern text formats share: lines, numbers,
// characters and rows of cells, and what tells the formats apart.
#include "patterns/formats/cellbox.h"
#include "patterns/formats/textpatternresult.h"

#include <cctype>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorl::textreading {

// Numbers in a pattern are at most 15 digits' worth, however many zeros
// lead them: a position plus one of them cannot overflow.
inline constexpr std::int64_t kMaxNumber = 999'999'999'999'999;
// Enough of a rule or a number to show; no text is copied whole.
inline constexpr std::size_t kMaxFound = 320;

// A result without a pattern: `problem` at `line`, with the start of `found`.
TextPatternResult problemAt(TextProblem problem, std::int64_t line, std::string_view found = {});

inline bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

inline std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

inline std::string_view withoutByteOrderMark(std::string_view text)
{
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

// The text's lines without their line ends (CR, LF or CR LF), numbered from 1.
class Lines {
public:
    explicit Lines(std::string_view text) : rest_(withoutByteOrderMark(text))
    {
        if (rest_.ends_with('\x1A'))
            rest_.remove_suffix(1); // the end-of-file mark of old DOS texts
    }
    bool next(std::string_view& line)
    {
        if (done_)
            return false;
        const std::size_t end = rest_.find_first_of("\r\n");
        line = rest_.substr(0, end);
        if (end == std::string_view::npos)
            done_ = true;
        else
            rest_.remove_prefix(rest_.substr(end, 2) == "\r\n" ? end + 2 : end + 1);
        ++number_;
        return true;
    }
    std::int64_t number() const { return number_; }

private:
    std::string_view rest_;
    bool done_ = false;
    std::int64_t number_ = 0;
};

enum class Whole { Number, TooLong, NotNumber };

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// `value` with the digit `c` after it, false past kMaxNumber.
inline bool addDigit(std::int64_t& value, char c)
{
    if (value > (kMaxNumber - (c - '0')) / 10)
        return false;
    value = value * 10 + (c - '0');
    return true;
}

// A whole number: an optional sign and digits, of at most kMaxNumber.
Whole wholeNumber(std::string_view s, std::int64_t& value);

// "x y": two whole numbers and nothing else. The cell, or the problem of
// the text with `tooLong` naming a number of too many digits.
TextProblem twoNumbers(std::string_view s, LiveCell& cell, std::string_view& tooLong, TextProblem otherwise);

// The character that starts at `at`: its UTF-8 bytes, or that one byte when
// they are none.
std::string_view characterAt(std::string_view line, std::size_t at);

// One row of a picture of cells, starting at (x, y): each character in
// `live` adds a live cell, each in `dead` only moves on. The first character
// that is neither, or nothing when there is none.
std::optional<std::string_view> addCellRow(CellBox& box, std::string_view row, std::int64_t x, std::int64_t y,
                                           std::string_view live, std::string_view dead);

// What tells the formats apart, each defined beside its format's reader.
// "x = 3, ...": the first line of RLE after its comments.
bool isRleHeader(std::string_view line);
// A line of RLE's cells, as a text without a header starts: only run
// counts, b, o, $ and ! (and the '.' and 'A' of other writers).
bool isRleBody(std::string_view line);
// The live cells of plain text: 'O', and the '*' and 'o' of other writers.
inline constexpr std::string_view kPlainLive = "Oo*";
// A row of plain text's cells: dots, live cells and blanks.
bool isPlainTextRow(std::string_view line);

} // namespace quorl::textreading
