#pragma once

#include "world/world.h"

#include <QString>

#include <optional>
#include <span>

namespace quorl {

// A pattern file is the raw image of the whole cell array, byte x + 1001 * y
// holding cell (x, y): 1,002,001 bytes with no header. Bytes after the image
// are ignored when reading and kept when writing.
inline constexpr qint64 kPatternFileSize = kCellCount;

// Replaces the cells with the file's first image. A file shorter than an
// image may be a pattern in one of the text formats (RLE, plain text, Life
// 1.05 or 1.06): its live cells are then centred in the visible extent and
// every other cell is emptied. On failure the cells are untouched and the
// result says why, in words for the user.
std::optional<QString> readPatternFile(const QString& path, World& world);

// Writes the image over the start of the file, creating it if need be and
// never truncating it. On failure the result says why.
std::optional<QString> writePatternFile(const QString& path, std::span<const CellState, kCellCount> cells);

} // namespace quorl
