#include "tests/support/referencestep.h"

namespace quorl::test {

#if defined(__clang__)
__attribute__((no_sanitize("address", "undefined")))
#endif
int liveNeighbours(const World& world, int x, int y)
{
    int n = 0;
    for (int i = x - 1; i <= x + 1; ++i)
        for (int j = y - 1; j <= y + 1; ++j)
            if ((i != x || j != y) && (world.at(i, j) == Alive || world.at(i, j) == Dying))
                ++n;
    return n;
}

// The oracle is not the code under test: the sanitizer build leaves it
// uninstrumented, so that long runs spend their time in the program's code.
#if defined(__clang__)
__attribute__((no_sanitize("address", "undefined")))
#endif
void referenceGeneration(World& world)
{
    for (int x = 1; x <= world.maxX(); ++x)
        for (int y = 1; y <= world.maxY(); ++y) {
            const int n = liveNeighbours(world, x, y);
            CellState& cell = world.at(x, y);
            if ((n == 0 || n == 1) && cell == Alive)
                cell = Dying;
            else if (n == 3 && cell == Empty)
                cell = Newborn;
            else if (n >= 4 && cell == Alive)
                cell = Dying;
        }
    for (int x = 1; x <= world.maxX(); ++x)
        for (int y = 1; y <= world.maxY(); ++y) {
            CellState& cell = world.at(x, y);
            if (cell == Newborn)
                cell = Alive;
            if (cell == Dying)
                cell = Empty;
        }
}

} // namespace quorl::test
