#pragma once

#include "patterns/formats/patternsource.h"
#include "world/world.h"

#include <QString>

#include <optional>
#include <span>
#include <utility>

namespace quorl {

// What Open made of a file or data: the cells hold its pattern, or they are
// as they were and `refusal` says why, in words for the user.
struct PatternReading {
    bool read = false;
    QString refusal;
    // Read, and the file itself starts with the image the cells now hold, an
    // image that reads as no text, so that Save may write over it in place.
    bool isGridImage = false;

    static PatternReading done(bool isGridImage = false) { return {true, QString(), isGridImage}; }
    static PatternReading refused(QString why) { return {false, std::move(why), false}; }
};

// Replaces the cells with the file's pattern, as readPatternData reads it;
// the file is read once, only as far as that needs, and never past
// kMaxPatternTextSize.
PatternReading readPatternFile(const QString& path, World& world);

// Replaces the cells with the pattern in `data`: a pattern text in RLE,
// plain text, Life 1.05 or 1.06 (UTF-8, or UTF-16) of up to
// kMaxPatternTextSize bytes, or a grid image (its first 1,002,001 bytes), or
// either of them compressed with gzip. The kind is told from the contents:
// data of at least an image's worth is a grid image unless it is a text in
// one of the formats; shorter data can only be a text. A text pattern's live
// cells are centred in the visible extent and every other cell is emptied.
// A refusal names the data as `sourceName`; data is never a grid image that
// Save may write over.
PatternReading readPatternData(const QByteArray& data, const QString& sourceName, World& world);

// Whether Save keeps what the file holds after the image, or makes the file
// the image alone.
enum class WriteMode {
    InPlace,   // over the start of a grid image: bytes after it stay
    // A new file, or in place of what the user agreed to replace: the image
    // alone, written beside the file and put in its place once whole, so
    // that a failure leaves the file as it was.
    WholeFile,
};

// Writes the image to the file, creating it if need be. On failure the
// result says why, and whether the file was changed.
std::optional<QString> writePatternFile(const QString& path, std::span<const CellState, kCellCount> cells,
                                        WriteMode mode = WriteMode::InPlace);

// True when Open reads the file as a grid image, byte for byte from its
// start, and those bytes are no text (see readsAsText): Save writes over such
// a file in place without a question. A pattern text, a compressed file, a
// shorter file and one that cannot be read are not grid images.
bool holdsGridImage(const QString& path);

// True when the file's first image's worth of bytes reads as a text.
bool holdsText(const QString& path);

} // namespace quorl
