// The text formats of shared patterns. Every reader walks its text once,
// line by line, and hands live cells to one builder, which keeps the
// bounding box and stores cells only while they fit the largest extent.
#include "patterns/patterntext.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace quorl {

namespace {

using Result = TextPatternResult;

// Numbers in a pattern are limited to 15 digits, so that sums of them and of
// a file's worth of counts stay far inside 64 bits.
constexpr int kMaxDigits = 15;

// The box is widened before a run is stored, so a run that is too long is refused before its loop
// starts. Once fits_ turns false it stays false; later runs then just move the box.
class Builder {
public:
    explicit Builder(int maxSide) : maxSide_(maxSide) {}

    // length live cells from (x, y) rightwards.
    void addRun(std::int64_t x, std::int64_t y, std::int64_t length)
    {
        // A count of zero, as in "0o", must not reach the box: right_ would land one left of x.
        if (length <= 0)
            return;
        // The first run sets the box instead of widening it, since the zeros it starts from would
        // pull the origin into the pattern.
        if (!any_) {
            left_ = x;
            right_ = x + length - 1;
            top_ = bottom_ = y;
            any_ = true;
        } else {
            left_ = std::min(left_, x);
            right_ = std::max(right_, x + length - 1);
            top_ = std::min(top_, y);
            bottom_ = std::max(bottom_, y);
        }
        // The differences are one less than the width and height. With maxSide 999, columns 0 to
        // 998 differ by 998 and fit, while 0 to 999 differ by 999 and do not.
        if (right_ - left_ >= maxSide_ || bottom_ - top_ >= maxSide_) {
            fits_ = false;
            // clear() alone would keep the vector's capacity, so the memory is asked back as well.
            cells_.clear();
            cells_.shrink_to_fit();
        }
        // By now the run is known to lie inside a box that fits, so this loop takes at most
        // maxSide turns, whatever count the text gave.
        if (fits_)
            for (std::int64_t i = 0; i < length; ++i)
                cells_.push_back({x + i, y});
    }

    // To be called once, as it moves the cells out. A text without live cells still counts as
    // Read.
    Result finish()
    {
        Result result;
        result.outcome = fits_ ? Result::Outcome::Read : Result::Outcome::TooLarge;
        result.pattern.cells = std::move(cells_);
        // Without this check an empty pattern would get width 0 - 0 + 1 = 1 instead of the 0 that
        // marks it as empty.
        if (any_) {
            result.pattern.left = left_;
            result.pattern.top = top_;
            result.pattern.width = right_ - left_ + 1;
            result.pattern.height = bottom_ - top_ + 1;
        }
        return result;
    }

private:
    int maxSide_;
    bool any_ = false;
    bool fits_ = true;
    std::int64_t left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
    std::vector<LiveCell> cells_;
};

Result malformed(int line, std::string problem)
{
    Result result;
    result.outcome = Result::Outcome::Malformed;
    result.line = line;
    result.problem = std::move(problem);
    return result;
}

// The rule is a view into the text being read, so the result takes its own copy and can outlive
// that text.
Result otherRule(std::string_view rule)
{
    Result result;
    result.outcome = Result::Outcome::OtherRule;
    result.rule = std::string(rule);
    return result;
}

// The casts matter for bytes above 127: where char is signed they are negative, which isspace may
// not be given.
std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The text's lines without their line ends (LF or CR LF), numbered from 1.
class Lines {
public:
    explicit Lines(std::string_view text) : rest_(text)
    {
        // Left in place, the mark would hide a "#Life" or "x = " at the start of the first line
        // from the tests in kindOf.
        if (startsWith(rest_, "\xEF\xBB\xBF"))
            rest_.remove_prefix(3); // a byte-order mark
    }
    // A text that ends in a line feed gives one more, empty line, and an empty text gives one
    // empty line. The readers must therefore cope with empty lines.
    bool next(std::string_view& line)
    {
        if (done_)
            return false;
        const std::size_t end = rest_.find('\n');
        line = rest_.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (end == std::string_view::npos)
            done_ = true;
        else
            rest_.remove_prefix(end + 1);
        ++number_;
        return true;
    }
    int number() const { return number_; }

private:
    std::string_view rest_;
    bool done_ = false;
    int number_ = 0;
};

// A whole number: an optional sign and up to 15 digits.
std::optional<std::int64_t> integer(std::string_view s)
{
    s = trimmed(s);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // The sign is already gone and does not count towards the limit. Checking the length first
    // keeps the sum below from overflowing and its negation in range.
    if (s.empty() || s.size() > std::size_t(kMaxDigits))
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// "x y": two whole numbers apart.
std::optional<LiveCell> twoIntegers(std::string_view s)
{
    s = trimmed(s);
    const std::size_t blank = s.find_first_of(" \t");
    if (blank == std::string_view::npos)
        return std::nullopt;
    const std::optional<std::int64_t> x = integer(s.substr(0, blank));
    // This part still begins with the blank, which integer() trims. In "1 2 3" it is " 2 3",
    // refused for the blank inside it.
    const std::optional<std::int64_t> y = integer(s.substr(blank));
    if (!x || !y)
        return std::nullopt;
    return LiveCell{*x, *y};
}

std::string quotedCharacter(char c)
{
    // Other bytes are shown by their two hex digits: 0xC3 gives 12 and 3, so "C3".
    if (std::isprint(static_cast<unsigned char>(c)))
        return std::string("'") + c + "'";
    static const char hex[] = "0123456789ABCDEF";
    const auto b = static_cast<unsigned char>(c);
    return std::string("the byte 0x") + hex[b >> 4] + hex[b & 15];
}

// One row of a picture of cells, starting at (x, y): each character in
// `live` adds a live cell, each in `dead` only moves on. The first character
// that is neither, or nothing when there is none.
std::optional<char> addCellRow(Builder& builder, std::string_view row, std::int64_t x, std::int64_t y,
                               std::string_view live, std::string_view dead)
{
    // Cells before a bad character have already gone to the builder, so a caller that gets a
    // character back must give up the whole pattern.
    for (const char c : row) {
        if (live.find(c) != std::string_view::npos)
            builder.addRun(x, y, 1);
        else if (dead.find(c) == std::string_view::npos)
            return c;
        ++x;
    }
    return std::nullopt;
}

// "x = 3, y = 3, rule = B3/S23": the rule, or nothing without one; false
// when the line is no RLE header.
bool rleHeader(std::string_view line, std::string_view& rule)
{
    rule = {};
    bool sawX = false;
    bool sawY = false;
    while (!line.empty()) {
        const std::size_t comma = line.find(',');
        const std::string_view part = line.substr(0, comma);
        // The last part needs its own case: npos + 1 wraps to 0, which would hand back the same
        // line and loop for ever.
        line = comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1);
        const std::size_t equals = part.find('=');
        if (equals == std::string_view::npos)
            return false;
        const std::string_view key = trimmed(part.substr(0, equals));
        const std::string_view value = trimmed(part.substr(equals + 1));
        // The sizes are checked to be numbers and then dropped, as the builder measures the cells
        // itself. A value that is no number falls through to the refusal.
        if (key == "x" && integer(value))
            sawX = true;
        else if (key == "y" && integer(value))
            sawY = true;
        else if (key == "rule")
            rule = value;
        else
            return false;
    }
    return sawX && sawY;
}

bool isPlainTextRow(std::string_view line)
{
    return std::all_of(line.begin(), line.end(), [](char c) {
        return c == '.' || c == 'O' || c == '*' || c == ' ' || c == '\t';
    });
}

enum class Kind { None, Rle, PlainText, Life105, Life106 };

// A "#Life" mark counts on the first line that is not blank; after that the first telling line
// decides. "#C glider" followed by "x = 3, y = 3" is RLE, because the comment alone settles
// nothing.
Kind kindOf(std::string_view text)
{
    Lines lines(text);
    std::string_view line;
    bool sawRow = false;
    bool plain = true;
    bool first = true;
    while (lines.next(line)) {
        const std::string_view t = trimmed(line);
        if (first && !t.empty()) {
            first = false;
            if (startsWith(t, "#Life 1.05"))
                return Kind::Life105;
            if (startsWith(t, "#Life 1.06"))
                return Kind::Life106;
        }
        if (t.empty())
            continue;
        std::string_view rule;
        if (t.front() == '#') {
            // It may be a comment above an RLE header, so the search goes on, but plain text is
            // ruled out.
            plain = false;
            continue;
        }
        if (rleHeader(t, rule))
            return Kind::Rle;
        if (t.front() == '!')
            continue;
        if (!isPlainTextRow(t))
            return Kind::None;
        sawRow = true;
    }
    // Comments and blank lines alone are no pattern; plain text needs at least one row.
    return plain && sawRow ? Kind::PlainText : Kind::None;
}

} // namespace

// Blanks are dropped and letters raised first, so " b3 / s23" becomes "B3/S23". An empty rule
// gives false, which is why readRle tests for that case itself.
bool isB3S23(std::string_view rule)
{
    std::string normal;
    for (const char c : rule) {
        if (c == ':')
            break; // a bounded grid, such as ":P40,30", is the same rule
        if (!std::isspace(static_cast<unsigned char>(c)))
            normal += char(std::toupper(static_cast<unsigned char>(c)));
    }
    return normal == "B3/S23" || normal == "B3S23" || normal == "23/3" || normal == "S23/B3";
}

TextPatternResult readRle(std::string_view text, int maxSide)
{
    Lines lines(text);
    std::string_view line;
    bool header = false;
    Builder builder(maxSide);
    // The pen position lasts across line breaks. "bo$2bo$3o!" puts cells at (1,0), (2,1) and (0,2)
    // to (2,2), a box of 3 by 3.
    std::int64_t x = 0;
    std::int64_t y = 0;
    while (lines.next(line)) {
        const std::string_view t = trimmed(line);
        if (!header) {
            if (t.empty() || t.front() == '#')
                continue;
            std::string_view rule;
            if (!rleHeader(t, rule))
                return malformed(lines.number(), "the header \"x = ..., y = ...\" is missing or malformed");
            // A header without a rule is accepted as B3/S23.
            if (!rule.empty() && !isB3S23(rule))
                return otherRule(rule);
            header = true;
            continue;
        }
        if (!t.empty() && t.front() == '#')
            continue;
        std::int64_t count = 0;
        int digits = 0;
        for (const char c : t) {
            if (c >= '0' && c <= '9') {
                if (++digits > kMaxDigits)
                    return malformed(lines.number(), "a run count is too large");
                count = count * 10 + (c - '0');
                continue;
            }
            if (std::isspace(static_cast<unsigned char>(c)))
                continue;
            // digits, not count, tells whether a number was written: "b" moves one cell, "0b"
            // none.
            const std::int64_t n = digits ? count : 1;
            count = 0;
            digits = 0;
            if (c == 'b' || c == '.') {
                x += n;
            } else if (c == 'o' || c == 'A') {
                builder.addRun(x, y, n);
                x += n;
            } else if (c == '$') {
                y += n;
                // A count on "$" skips rows but still returns to column 0: after "3$" the pen is
                // three rows down at the left edge.
                x = 0;
            } else if (c == '!') {
                // The pattern ends here, and whatever follows in the text is not looked at.
                return builder.finish();
            } else {
                return malformed(lines.number(), "unknown letter " + quotedCharacter(c));
            }
        }
        // Counts start afresh on each line, so one cut off from its letter by a line break is
        // refused rather than lost.
        if (digits)
            return malformed(lines.number(), "a run count with no cell after it");
    }
    if (!header)
        return malformed(lines.number(), "the header \"x = ..., y = ...\" is missing");
    // A missing "!" is tolerated; the end of the text ends the pattern too.
    return builder.finish();
}

TextPatternResult readPlainText(std::string_view text, int maxSide)
{
    Lines lines(text);
    std::string_view line;
    Builder builder(maxSide);
    std::int64_t y = 0;
    while (lines.next(line)) {
        if (!line.empty() && line.front() == '!')
            continue;
        // The line goes in untrimmed, because leading blanks are dead cells: "  O" is a live cell
        // in column 2.
        if (const std::optional<char> bad = addCellRow(builder, line, 0, y, "O*", ". \t"))
            return malformed(lines.number(), "unknown cell " + quotedCharacter(*bad));
        // An empty line is an empty row here and moves y on, unlike in readLife105.
        ++y;
    }
    return builder.finish();
}

// The text is a series of blocks, each hung from the corner its "#P" line gives. After "#P -2 -2"
// the row "***" fills (-2,-2) to (0,-2), and the next row has y = -1.
TextPatternResult readLife105(std::string_view text, int maxSide)
{
    Lines lines(text);
    std::string_view line;
    Builder builder(maxSide);
    std::int64_t left = 0;
    std::int64_t y = 0;
    while (lines.next(line)) {
        const std::string_view t = trimmed(line);
        if (t.empty() || startsWith(t, "#Life") || startsWith(t, "#D") || startsWith(t, "#N") ||
            startsWith(t, "#C"))
            continue;
        if (startsWith(t, "#R")) {
            const std::string_view rule = trimmed(t.substr(2));
            if (!isB3S23(rule))
                return otherRule(rule);
            continue;
        }
        if (startsWith(t, "#P")) {
            const std::string_view place = trimmed(t.substr(2));
            if (place.empty()) {
                left = y = 0;
                continue;
            }
            const std::optional<LiveCell> corner = twoIntegers(place);
            if (!corner)
                return malformed(lines.number(), "\"#P\" needs two whole numbers");
            left = corner->x;
            y = corner->y;
            continue;
        }
        // This must stay below the "#R" and "#P" branches, or it would swallow them.
        if (t.front() == '#')
            continue;
        if (const std::optional<char> bad = addCellRow(builder, t, left, y, "*", "."))
            return malformed(lines.number(), "unknown cell " + quotedCharacter(*bad));
        ++y;
    }
    return builder.finish();
}

TextPatternResult readLife106(std::string_view text, int maxSide)
{
    Lines lines(text);
    std::string_view line;
    Builder builder(maxSide);
    while (lines.next(line)) {
        const std::string_view t = trimmed(line);
        // The "#Life 1.06" line is skipped here as well, so the reader does not ask for it.
        if (t.empty() || t.front() == '#')
            continue;
        const std::optional<LiveCell> cell = twoIntegers(t);
        if (!cell)
            return malformed(lines.number(), "a cell needs two whole numbers, \"x y\"");
        builder.addRun(cell->x, cell->y, 1);
    }
    return builder.finish();
}

// kindOf walks the text with its own Lines, so the chosen reader starts again from the first line.
TextPatternResult readPatternText(std::string_view text, int maxSide)
{
    switch (kindOf(text)) {
    case Kind::Rle:
        return readRle(text, maxSide);
    case Kind::PlainText:
        return readPlainText(text, maxSide);
    case Kind::Life105:
        return readLife105(text, maxSide);
    case Kind::Life106:
        return readLife106(text, maxSide);
    case Kind::None:
        break;
    }
    // A default result has the outcome NotText.
    return {};
}

} // namespace quorl
