// The text formats of shared patterns. Every reader walks its text once,
// line by line, and hands live cells to one CellBox, which bounds memory.
#include "patterns/formats/patterntext.h"

#include "patterns/formats/cellbox.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace quorl {

namespace {

using Result = TextPatternResult;

// A rule read: None for B3/S23, with the size of its bounded plane if any.
struct Rule {
    TextProblem problem = TextProblem::None;
    std::int64_t width = 0; // 0: no bound
    std::int64_t height = 0;
};

// Numbers in a pattern are at most 15 digits' worth, however many zeros
// lead them: a position plus one of them cannot overflow.
constexpr std::int64_t kMaxNumber = 999'999'999'999'999;
// Enough of a rule or a number to show; no text is copied whole.
constexpr std::size_t kMaxFound = 320;

Result problemAt(TextProblem problem, std::int64_t line, std::string_view found = {})
{
    Result result;
    result.problem = problem;
    result.line = line;
    result.found = std::string(found.substr(0, kMaxFound));
    return result;
}

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string_view withoutByteOrderMark(std::string_view text)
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

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// `value` with the digit `c` after it, false past kMaxNumber.
bool addDigit(std::int64_t& value, char c)
{
    if (value > (kMaxNumber - (c - '0')) / 10)
        return false;
    value = value * 10 + (c - '0');
    return true;
}

// A whole number: an optional sign and digits, of at most kMaxNumber.
Whole wholeNumber(std::string_view s, std::int64_t& value)
{
    const bool negative = s.starts_with('-');
    if (negative || s.starts_with('+'))
        s.remove_prefix(1);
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

// "x y": two whole numbers and nothing else. The cell, or the problem of
// the text with `tooLong` naming a number of too many digits.
TextProblem twoNumbers(std::string_view s, LiveCell& cell, std::string_view& tooLong, TextProblem otherwise)
{
    s = trimmed(s);
    const std::size_t blank = s.find_first_of(" \t");
    if (blank == std::string_view::npos)
        return otherwise;
    const std::string_view texts[] = {s.substr(0, blank), trimmed(s.substr(blank))};
    std::int64_t* values[] = {&cell.x, &cell.y};
    bool allWhole = true;
    for (int i = 0; i < 2; ++i) {
        const Whole whole = wholeNumber(texts[i], *values[i]);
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

// The character that starts at `at`: its UTF-8 bytes, or that one byte when
// they are none.
std::string_view characterAt(std::string_view line, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(line[at]);
    const std::size_t length = lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xF0 && lead < 0xF5 ? 4 : 1;
    if (at + length > line.size())
        return line.substr(at, 1);
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(line[at + i]) & 0xC0) != 0x80)
            return line.substr(at, 1);
    return line.substr(at, length);
}

// One row of a picture of cells, starting at (x, y): each character in
// `live` adds a live cell, each in `dead` only moves on. The first character
// that is neither, or nothing when there is none.
std::optional<std::string_view> addCellRow(CellBox& box, std::string_view row, std::int64_t x, std::int64_t y,
                                           std::string_view live, std::string_view dead)
{
    for (std::size_t i = 0; i < row.size(); ++i, ++x) {
        if (live.find(row[i]) != std::string_view::npos)
            box.addRun(x, y, 1);
        else if (dead.find(row[i]) == std::string_view::npos)
            return characterAt(row, i);
    }
    return std::nullopt;
}

// "x = 3, ...": the first line of RLE after its comments.
bool isRleHeader(std::string_view line) { return line.starts_with('x') && trimmed(line.substr(1)).starts_with('='); }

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

// A line of RLE's cells, as a text without a header starts: only run
// counts, b, o, $ and ! (and the '.' and 'A' of other writers).
bool isRleBody(std::string_view line)
{
    return std::all_of(line.begin(), line.end(),
                       [](char c) { return (c >= '0' && c <= '9') || std::string_view("bo$!.A").find(c) != std::string_view::npos || isBlank(c); }) &&
           line.find_first_of("0123456789bo$A") != std::string_view::npos;
}

// The live cells of plain text: 'O', and the '*' and 'o' of other writers.
constexpr std::string_view kPlainLive = "Oo*";

bool isPlainTextRow(std::string_view line)
{
    return std::all_of(line.begin(), line.end(),
                       [](char c) { return c == '.' || kPlainLive.find(c) != std::string_view::npos || isBlank(c); });
}

enum class Kind { None, Rle, PlainText, Life105, Life106 };

Kind kindOf(std::string_view text)
{
    Lines lines(text);
    std::string_view line;
    bool sawRow = false;
    bool sawComment = false;
    bool sawRuleLine = false; // RLE's "#r"
    bool plain = true;
    bool first = true;
    while (lines.next(line)) {
        const std::string_view t = trimmed(line);
        if (t.empty())
            continue;
        if (first) {
            first = false;
            if (t.starts_with("#Life 1.05"))
                return Kind::Life105;
            if (t.starts_with("#Life 1.06"))
                return Kind::Life106;
        }
        if (t.front() == '#') {
            plain = false; // RLE's comments
            sawRuleLine = sawRuleLine || t.starts_with("#r");
            continue;
        }
        if (isRleHeader(t))
            return Kind::Rle;
        if (t.front() == '!') {
            if (!plain && !sawRow)
                return Kind::Rle; // RLE that ends at once
            sawComment = true; // plain text's comments
            continue;
        }
        // ".o." is a row of plain text, unless RLE's comments came first;
        // a row of dots is never RLE. After RLE's rule line, the cells are
        // RLE's whatever letters they use: that rule tells what they mean.
        const bool row = isPlainTextRow(t);
        if (!sawRow && !(plain && row) && (isRleBody(t) || sawRuleLine))
            return Kind::Rle;
        // After rows of plain text, a wrong cell is plain text's to report.
        if (!row)
            return plain && sawRow ? Kind::PlainText : Kind::None;
        sawRow = true;
    }
    // Comments alone are a plain text without cells.
    return plain && (sawRow || sawComment) ? Kind::PlainText : Kind::None;
}

// What a text in none of the formats is instead.
TextProblem notPatternText(std::string_view text)
{
    text = withoutByteOrderMark(text);
    if (text.empty())
        return TextProblem::NoBytes;
    if (std::all_of(text.begin(), text.end(), isBlank))
        return TextProblem::OnlyBlanks;
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= 3; }))
        return TextProblem::CellStates;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return isTextByte(static_cast<unsigned char>(c)); }))
        return TextProblem::Binary;
    return TextProblem::UnknownFormat;
}

// The digits of a rule's birth and survival counts, as sets of bits.
struct Counts {
    unsigned birth = 0;
    unsigned survival = 0;
};

// Whether `rule`, blanks left out and in either case, is B3/S23: "B3/S23"
// and "B3S23" with the two parts in either order, or "23/3" (survival
// first); each digit may come in any order and more than once.
bool isLife(std::string_view rule)
{
    Counts counts;
    unsigned* part = nullptr;
    bool sawBirth = false;
    bool sawSurvival = false;
    int slashes = 0;
    const bool lettered = rule.find_first_of("BbSs") != std::string_view::npos;
    if (!lettered)
        part = &counts.survival;
    for (const char c : rule) {
        const char upper = char(std::toupper(static_cast<unsigned char>(c)));
        if (isBlank(c))
            continue;
        if (lettered && (upper == 'B' || upper == 'S')) {
            bool& saw = upper == 'B' ? sawBirth : sawSurvival;
            if (saw)
                return false;
            saw = true;
            part = upper == 'B' ? &counts.birth : &counts.survival;
        } else if (c == '/') {
            if (++slashes > 1 || (lettered && !part))
                return false;
            if (!lettered)
                part = &counts.birth;
        } else if (c >= '0' && c <= '8' && part) {
            *part |= 1u << (c - '0');
        } else {
            return false;
        }
    }
    const bool whole = lettered ? sawBirth && sawSurvival : slashes == 1;
    return whole && counts.birth == 1u << 3 && counts.survival == (1u << 2 | 1u << 3);
}

// ":P40,30": the width and height of a bounded plane, 0 for no bound; the
// height is the width's when it is not given (":P40").
Rule readPlane(std::string_view size)
{
    Rule plane;
    if (size.find_first_of("+-") != std::string_view::npos) {
        plane.problem = TextProblem::ShiftedPlane;
        return plane;
    }
    // No grid is larger than this; larger sizes are this one.
    constexpr std::int64_t kLargestSide = 2'000'000'000;
    std::int64_t* side = &plane.width;
    bool heightGiven = false;
    for (const char c : size) {
        if (isBlank(c))
            continue;
        if (isDigit(c)) {
            *side = std::min(*side * 10 + (c - '0'), kLargestSide);
        } else if (c == ',' && side == &plane.width) {
            side = &plane.height;
        } else {
            plane.problem = TextProblem::UnknownSurface;
            return plane;
        }
        heightGiven = heightGiven || (side == &plane.height && isDigit(c));
    }
    if (!heightGiven)
        plane.height = plane.width;
    return plane;
}

Rule readRule(std::string_view rule)
{
    const std::size_t colon = rule.find(':');
    if (!isLife(rule.substr(0, colon)))
        return {TextProblem::OtherRule};
    const std::string_view grid = colon == std::string_view::npos ? std::string_view() : trimmed(rule.substr(colon + 1));
    if (grid.empty())
        return {};
    // Outside a bounded plane every cell is dead, as outside Quorl's grid;
    // the other bounded grids join their edges.
    switch (std::toupper(static_cast<unsigned char>(grid.front()))) {
    case 'P':
        return readPlane(grid.substr(1));
    case 'T':
        return {TextProblem::Torus};
    case 'K':
        return {TextProblem::KleinBottle};
    case 'C':
        return {TextProblem::CrossSurface};
    case 'S':
        return {TextProblem::Sphere};
    default:
        return {TextProblem::UnknownSurface};
    }
}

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

// The rule a text is for: the last of its rule lines, as a reader meets them.
struct RuleLine {
    std::string_view written; // as the line gives it; empty without one
    std::int64_t line = 0;
    Rule read;
    // False for a line that names no rule.
    bool set(std::string_view rule, std::int64_t at)
    {
        if (rule.empty())
            return false;
        written = rule;
        line = at;
        read = readRule(rule);
        return true;
    }
    // The first problem of the cells. Whether a letter means anything is up
    // to the rule, which a later line may still name: the reader keeps the
    // problem and reads on for rule lines alone.
    std::optional<Result> cellProblem;
    void refuseCells(Result problem)
    {
        if (!cellProblem)
            cellProblem = std::move(problem);
    }
    bool cellsRefused() const { return cellProblem.has_value(); }
    // The pattern read, unless it is for a rule Quorl does not play, whatever
    // its cells hold, or its cells are wrong for B3/S23.
    TextPatternResult finish(const CellBox& box) const
    {
        if (read.problem != TextProblem::None)
            return problemAt(read.problem, line, written);
        return cellProblem ? *cellProblem : box.finish();
    }
};

} // namespace

TextProblem ruleProblem(std::string_view rule) { return readRule(rule).problem; }

bool isTextByte(unsigned char c) { return (c >= 0x20 && c != 0x7F) || (c >= '\t' && c <= '\r'); }

bool readsAsText(std::string_view data)
{
    if (data.find_first_of("\r\n \t") == std::string_view::npos)
        return false; // no word of a text is longer than that
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(data[i]); };
    for (std::size_t i = 0; i < data.size();) {
        const unsigned char lead = byte(i);
        if (lead < 0x80) {
            if (!isTextByte(lead))
                return false;
            ++i;
            continue;
        }
        // The lead byte gives the length and the range of the byte after it,
        // which rules out overlong forms, surrogates and codes past U+10FFFF.
        if (lead < 0xC2 || lead > 0xF4)
            return false;
        const std::size_t length = lead <= 0xDF ? 2 : lead <= 0xEF ? 3 : 4;
        const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
        for (std::size_t k = 1; k < length; ++k) {
            if (i + k >= data.size())
                return true;
            const unsigned char next = byte(i + k);
            if (k == 1 ? next < low || next > high : (next & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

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

TextPatternResult readPlainText(std::string_view text, int maxSide)
{
    Lines lines(text);
    std::string_view line;
    CellBox box(maxSide);
    std::int64_t y = 0;
    while (lines.next(line)) {
        if (line.starts_with('!'))
            continue;
        if (const std::optional<std::string_view> bad = addCellRow(box, line, 0, y, kPlainLive, ". \t"))
            return problemAt(TextProblem::UnknownCell, lines.number(), *bad);
        ++y;
    }
    return box.finish();
}

TextPatternResult readLife105(std::string_view text, int maxSide)
{
    Lines lines(text);
    std::string_view line;
    CellBox box(maxSide);
    // Life 1.05's blocks lie where they say: a bounded plane cuts none of them off.
    RuleLine rule;
    std::int64_t left = 0;
    std::int64_t y = 0;
    while (lines.next(line)) {
        const std::string_view t = trimmed(line);
        if (t.empty() || t.starts_with("#Life") || t.starts_with("#D") || t.starts_with("#N") || t.starts_with("#C"))
            continue;
        if (t.starts_with("#R")) {
            if (!rule.set(trimmed(t.substr(2)), lines.number()))
                return problemAt(TextProblem::EmptyRule, lines.number(), "#R");
            continue;
        }
        if (t.starts_with("#P")) {
            const std::string_view place = trimmed(t.substr(2));
            LiveCell corner{0, 0};
            std::string_view tooLong;
            if (!place.empty()) {
                if (const TextProblem problem = twoNumbers(place, corner, tooLong, TextProblem::PlaceNeedsTwoNumbers);
                    problem != TextProblem::None)
                    rule.refuseCells(problemAt(problem, lines.number(), tooLong));
            }
            left = corner.x;
            y = corner.y;
            continue;
        }
        if (t.front() == '#' || rule.cellsRefused())
            continue;
        if (const std::optional<std::string_view> bad = addCellRow(box, t, left, y, "*", ". \t"))
            rule.refuseCells(problemAt(TextProblem::UnknownCell, lines.number(), *bad));
        ++y;
    }
    return rule.finish(box);
}

TextPatternResult readLife106(std::string_view text, int maxSide)
{
    Lines lines(text);
    std::string_view line;
    CellBox box(maxSide);
    // As in Life 1.05, "#R" names the rule, and a bounded plane cuts no cell off.
    RuleLine rule;
    while (lines.next(line)) {
        const std::string_view t = trimmed(line);
        if (t.starts_with("#R") && !rule.set(trimmed(t.substr(2)), lines.number()))
            return problemAt(TextProblem::EmptyRule, lines.number(), "#R");
        if (t.empty() || t.front() == '#' || rule.cellsRefused())
            continue;
        LiveCell cell{0, 0};
        std::string_view tooLong;
        if (const TextProblem problem = twoNumbers(t, cell, tooLong, TextProblem::CellNeedsTwoNumbers);
            problem != TextProblem::None)
            rule.refuseCells(problemAt(problem, lines.number(), tooLong));
        else
            box.addRun(cell.x, cell.y, 1);
    }
    return rule.finish(box);
}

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
    Result result;
    result.problem = notPatternText(text);
    return result;
}

} // namespace quorl
