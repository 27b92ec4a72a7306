#pragma once

#include "world/world.h"

#include <span>
#include <string>

namespace quorl {

// RLE lines are kept to this many characters, as the format asks.
inline constexpr std::size_t kRleLineLength = 70;

// The live cells of the array (those a generation counts as live
// neighbours: Alive and Dying) as RLE text for B3/S23: a comment naming
// Quorl, the header "x = W, y = H, rule = B3/S23" of their bounding box, and
// runs of at most kRleLineLength characters a line, ending with "!". Every
// other byte is a dead cell. An array without live cells gives a 0 x 0
// pattern.
std::string rleText(std::span<const CellState, kCellCount> cells);

} // namespace quorl
