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

// Replaces the cells with the file's first image. On failure the cells are
// untouched and the result says why, in words for the user.
std::optional<QString> readPatternFile(const QString& path, std::span<CellState, kCellCount> cells);

// Writes the image over the start of the file, creating it if need be and
// never truncating it. On failure the result says why.
std::optional<QString> writePatternFile(const QString& path, std::span<const CellState, kCellCount> cells);

} // namespace quorl
