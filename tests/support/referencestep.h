#pragma once

#include "world/world.h"

namespace quorl::test {

// Live neighbours of (x, y), 0..8; the cell itself never counts.
/* 1 <= x <= 999; 1 <= y <= 999 */
int liveNeighbours(const World& world, int x, int y);

// One generation written plainly: column by column, each cell counted and
// marked by the rule table, then committed; nothing clever to get wrong.
void referenceGeneration(World& world);

} // namespace quorl::test
