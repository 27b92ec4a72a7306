// The text formats of shared patterns, told apart by their contents. Every
// reader walks its text once, line by line, and hands live cells to one
// CellBox, which bounds memory.
#include "patterns/formats/readpatterntext.h"

#include "patterns/formats/textreading.h"

#include <algorithm>

namespace quorl {

using namespace textreading;

namespace {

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

} // namespace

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
    TextPatternResult result;
    result.problem = notPatternText(text);
    return result;
}

} // namespace quorl
