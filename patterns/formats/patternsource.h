#pragma once

#include "patterns/formats/gzip.h"
#include "patterns/formats/readpatterntext.h"
#include "world/world.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace quorl {

// A pattern file is the raw image of the whole cell array, byte x + 1001 * y
// holding cell (x, y): 1,002,001 bytes with no header. Bytes after the image
// are ignored when reading and kept when writing.
inline constexpr long long kPatternFileSize = kCellCount;

// The longest pattern text read, as a file or as what a compressed file
// inflates to: far more than any pattern that fits the grid needs, in any
// of the formats, and little enough to hold in memory.
inline constexpr long long kMaxPatternTextSize = 64LL << 20;

// The encodings a pattern text is read in.
enum class TextEncoding { Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE };

// Turns a text in UTF-16 or UTF-32 into UTF-8 piece after piece, keeping a
// character split between two pieces for the next.
class WideTextDecoder {
public:
    virtual ~WideTextDecoder() = default;
    // Appends the UTF-8 of `piece` to `text`, as much as keeps `text` within
    // `limit` bytes; `last` when no piece follows. Half of a UTF-16
    // surrogate pair without its other half becomes the three bytes that
    // UTF-8 would give its code (ED A0 80 for U+D800), so that a reader can name it.
    virtual void appendUtf8(std::string_view piece, std::string& text, std::size_t limit, bool last) = 0;
};
using MakeWideTextDecoder = std::function<std::unique_ptr<WideTextDecoder>(TextEncoding)>;

// Why a source gives neither a grid image nor a text to read.
enum class SourceProblem {
    None,
    Unreadable,        // the source failed to give its bytes
    GzipDamaged,       // not valid gzip data
    GzipCutShort,      // gzip data that ends inside a member
    GzipEmpty,         // gzip data that inflates to no bytes
    GzipTwice,         // gzip data that inflates to gzip data
    TooLong,           // a text longer than kMaxPatternTextSize
    DecodesTooLong,    // a UTF-16 or UTF-32 text longer than that in UTF-8
    InflatesTooLong,   // gzip data that inflates to a text longer than that
};

// What a source holds, read once: a grid image, or a text and what its
// reader makes of it, or a problem.
struct SourceContents {
    SourceProblem problem = SourceProblem::None;
    bool isGridImage = false;
    bool imageIsTheSourcesOwn = false; // the image is the source's own first bytes, not inflated ones
    std::string image;                 // a grid image: its first kPatternFileSize bytes
    TextPatternResult text;            // a text: its pattern, or why it gives none
    std::size_t dataSize = 0;          // a text: the length of its data before decoding
};

// Reads a pattern source of about `rawSize` bytes from `readRaw`, once, from
// its start and in pieces, and tells what it is. gzip data is inflated first
// (gzip inside gzip is not). Data shorter than a grid image can only be a
// text; longer data is a grid image when its first bytes hold one that no
// text holds, or when it is a text in none of the formats and `rawSize`
// claims an image's worth; only the first image counts. A text starts in
// UTF-8 unless a byte order mark says UTF-16 or UTF-32, or its first
// characters are ASCII with a 0 byte beside each (UTF-16 without a mark);
// `decoderFor` gives the decoder of a wide one. A text is read up to
// kMaxPatternTextSize bytes, also once inflated or decoded, and never held
// twice; its cells are kept in the largest visible grid's box.
SourceContents readPatternSource(const ReadBytes& readRaw, std::size_t rawSize, const MakeWideTextDecoder& decoderFor);

} // namespace quorl
