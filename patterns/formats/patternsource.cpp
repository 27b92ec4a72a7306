// What Open's data is, decided here alone: gzip, then a grid image or a text
// in its encoding, and last, for data of an image's worth, whether the text
// is in one of the formats at all.
#include "patterns/formats/patternsource.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace quorl {

namespace {

// Reads are made in pieces of this size, so that no step holds a second copy
// of what it reads.
constexpr std::size_t kChunk = std::size_t(1) << 20;
// One byte past the longest text tells a text of that length from a longer one.
constexpr std::size_t kTextRoom = std::size_t(kMaxPatternTextSize) + 1;

// The encoding of a UTF-16 or UTF-32 text: its byte order mark says which,
// or, for UTF-16 without one, its first characters, which are ASCII in
// every pattern format: every other byte is 0, and the others are printable
// or end a line (a grid image's 0 and 1 cells are not). Nothing for UTF-8,
// with or without its mark.
std::optional<TextEncoding> wideEncoding(std::string_view data)
{
    using namespace std::string_view_literals;
    if (data.starts_with("\0\0\xFE\xFF"sv))
        return TextEncoding::Utf32BE;
    if (data.starts_with("\xFF\xFE\0\0"sv))
        return TextEncoding::Utf32LE;
    if (data.starts_with("\xEF\xBB\xBF"sv))
        return std::nullopt;
    if (data.starts_with("\xFE\xFF"sv))
        return TextEncoding::Utf16BE;
    if (data.starts_with("\xFF\xFE"sv))
        return TextEncoding::Utf16LE;
    const std::string_view head = data.substr(0, 16);
    const auto isAsciiText = [](char c) { return (c >= 0x20 && c < 0x7F) || c == '\t' || c == '\n' || c == '\r'; };
    const auto zeroAt = [&](std::size_t parity) {
        for (std::size_t i = 0; i < head.size(); ++i)
            if (i % 2 == parity ? head[i] != 0 : !isAsciiText(head[i]))
                return false;
        return head.size() >= 2;
    };
    if (zeroAt(1))
        return TextEncoding::Utf16LE;
    if (zeroAt(0))
        return TextEncoding::Utf16BE;
    return std::nullopt;
}

// True when the first bytes hold none that a text never has (the control
// characters other than tab, line and page ends): bytes that may begin a
// pattern text rather than a grid image.
bool startsAsText(std::string_view data)
{
    const std::string_view head = data.substr(0, 4096);
    return std::all_of(head.begin(), head.end(), [](char c) { return isTextByte(static_cast<unsigned char>(c)); });
}

// Whether a text that gives no pattern is in one of the formats all the same,
// so that its problem is told; data of an image's worth that is in none of
// them is a grid image.
bool isInAFormat(TextProblem problem)
{
    switch (problem) {
    case TextProblem::NoBytes:
    case TextProblem::OnlyBlanks:
    case TextProblem::CellStates:
    case TextProblem::Binary:
    case TextProblem::UnknownFormat:
        return false;
    default:
        return true;
    }
}

SourceContents gridImage(std::string& head, bool isTheSourcesOwn)
{
    SourceContents contents;
    contents.isGridImage = true;
    contents.imageIsTheSourcesOwn = isTheSourcesOwn;
    head.resize(std::size_t(kPatternFileSize));
    contents.image = std::move(head);
    return contents;
}

SourceContents failedWith(SourceProblem why)
{
    SourceContents contents;
    contents.problem = why;
    return contents;
}

// The whole text that starts with `head`, in UTF-8 whatever its encoding, up
// to kTextRoom bytes, and the length of the data it was decoded from; false
// when reading failed. A text of more than `head` gets room for the longest
// text at once, whatever size its source claims: memory is set aside once,
// never doubled, and only the part written to is taken.
bool readWholeText(std::string_view head, bool more, const ReadBytes& readRest, WideTextDecoder* wide,
                   std::string& text, std::size_t& dataSize)
{
    text.reserve(more ? kTextRoom : head.size());
    dataSize = head.size();
    if (!wide) {
        text.append(head.substr(0, kTextRoom));
        while (more && text.size() < kTextRoom) {
            const std::size_t had = text.size();
            const std::size_t want = std::min(kTextRoom - had, kChunk);
            text.resize(had + want);
            const long long got = readRest(text.data() + had, want);
            text.resize(had + std::size_t(std::max<long long>(got, 0)));
            if (got < 0)
                return false;
            more = std::size_t(got) == want;
        }
        dataSize = text.size();
        return true;
    }
    // Decoded piece by piece: the decoder keeps a character split between two.
    std::vector<char> piece;
    while (true) {
        wide->appendUtf8(head, text, kTextRoom, !more);
        if (!more || text.size() >= kTextRoom)
            return true;
        piece.resize(kChunk);
        const long long got = readRest(piece.data(), piece.size());
        if (got < 0)
            return false;
        more = std::size_t(got) == piece.size();
        head = std::string_view(piece.data(), std::size_t(got));
        dataSize += head.size();
    }
}

// Why a text that passes the longest is refused.
SourceProblem tooLongProblem(bool inflated, bool decoded)
{
    if (inflated)
        return SourceProblem::InflatesTooLong;
    return decoded ? SourceProblem::DecodesTooLong : SourceProblem::TooLong;
}

// Reads data that is not compressed (any more): `head` holds its first image's
// worth, or all of it when shorter, and readRest gives what follows.
// `sizeSaysImage`: the source claims an image's worth itself, as every file
// but a kernel's does; a text in no format from one that claims less is told
// as such rather than read as an image. `unreadable` is the problem of a
// failure to read the rest.
SourceContents readUncompressed(std::string& head, const ReadBytes& readRest, bool sizeSaysImage, bool inflated,
                                const std::function<SourceProblem()>& unreadable,
                                const MakeWideTextDecoder& decoderFor)
{
    const bool imageSized = (long long)(head.size()) >= kPatternFileSize;
    const std::optional<TextEncoding> encoding = wideEncoding(head);
    // Bytes that no text starts with: a grid image, of which only the first image counts.
    if (imageSized && !encoding && !startsAsText(head))
        return gridImage(head, !inflated);
    const std::unique_ptr<WideTextDecoder> wide = encoding ? decoderFor(*encoding) : nullptr;
    std::string text;
    std::size_t dataSize = 0;
    if (!readWholeText(head, imageSized, readRest, wide.get(), text, dataSize))
        return failedWith(unreadable());
    const bool tooLong = text.size() > std::size_t(kMaxPatternTextSize);
    if (tooLong)
        text.resize(std::size_t(kMaxPatternTextSize)); // enough to tell whether it is a text in a format
    SourceContents contents;
    contents.text = readPatternText(text, kMaxExtent);
    if (imageSized && sizeSaysImage && !isInAFormat(contents.text.problem))
        return gridImage(head, !inflated);
    if (tooLong)
        return failedWith(tooLongProblem(inflated, wide != nullptr));
    contents.dataSize = dataSize;
    return contents;
}

// The problem of gzip data that could not be inflated.
SourceProblem inflateProblem(GzipReader::Status status)
{
    switch (status) {
    case GzipReader::Status::Damaged:
        return SourceProblem::GzipDamaged;
    case GzipReader::Status::CutShort:
        return SourceProblem::GzipCutShort;
    case GzipReader::Status::Good:
    case GzipReader::Status::Unreadable:
        break;
    }
    return SourceProblem::Unreadable;
}

} // namespace

SourceContents readPatternSource(const ReadBytes& readRaw, std::size_t rawSize, const MakeWideTextDecoder& decoderFor)
{
    std::string head(std::size_t(kPatternFileSize), '\0');
    long long got = readRaw(head.data(), head.size());
    if (got < 0)
        return failedWith(SourceProblem::Unreadable);
    head.resize(std::size_t(got));
    if (!isGzip(head))
        return readUncompressed(head, readRaw, (long long)(rawSize) >= kPatternFileSize, false,
                                [] { return SourceProblem::Unreadable; }, decoderFor);

    // The compressed bytes already read, then the rest.
    std::size_t given = 0;
    GzipReader inflater([&](char* data, std::size_t count) -> long long {
        const std::size_t fromHead = std::min(count, head.size() - given);
        std::copy_n(head.data() + given, fromHead, data);
        given += fromHead;
        if (fromHead == count || (long long)(head.size()) < kPatternFileSize)
            return static_cast<long long>(fromHead);
        const long long more = readRaw(data + fromHead, count - fromHead);
        return more < 0 ? -1 : static_cast<long long>(fromHead) + more;
    });
    std::string inflatedHead(std::size_t(kPatternFileSize), '\0');
    got = inflater.read(inflatedHead.data(), inflatedHead.size());
    if (got < 0)
        return failedWith(inflateProblem(inflater.status()));
    inflatedHead.resize(std::size_t(got));
    if (inflatedHead.empty())
        return failedWith(SourceProblem::GzipEmpty);
    if (isGzip(inflatedHead))
        return failedWith(SourceProblem::GzipTwice);
    return readUncompressed(
        inflatedHead, [&](char* data, std::size_t count) { return inflater.read(data, count); }, true, true,
        [&] { return inflateProblem(inflater.status()); }, decoderFor);
}

} // namespace quorl
