#pragma once

#include "world/world.h"

namespace quorl::test {

// One generation written plainly: column by column, each cell counted and
// marked by the rule table, then committed; nothing clever to get wrong.
void referenceGeneration(World& world);

} // namespace quorl::test
