// One generation, laid out for the machine: rows in memory order, each row
// in branch-free loops that the compiler vectorises. The result is the same
// as marking and committing column by column, since marking keeps every
// cell's liveness and committing looks at one cell alone.
#include "world/world.h"

#include <utility>

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__)
#define QUORL_MULTIVERSION __attribute__((target_clones("avx2", "default")))
#else
#define QUORL_MULTIVERSION
#endif

namespace quorl {

namespace {

/* count <= 1001 */
QUORL_MULTIVERSION
void liveness(const CellState* __restrict cells, std::uint8_t* __restrict live, int count)
{
    for (int i = 0; i < count; ++i)
        live[i] = std::uint8_t((cells[i] & 0xFD) == 1);
}

// Marks columns 1..lastX of one row from the liveness of it and its two
// neighbouring rows over columns 0..lastX + 1.
QUORL_MULTIVERSION
void markRow(CellState* __restrict row, const std::uint8_t* __restrict above, const std::uint8_t* __restrict here,
             const std::uint8_t* __restrict below, std::uint8_t* __restrict sums, int lastX)
{
    for (int x = 0; x <= lastX + 1; ++x)
        sums[x] = std::uint8_t(above[x] + here[x] + below[x]);
    for (int x = 1; x <= lastX; ++x) {
        const std::uint8_t n = std::uint8_t(sums[x - 1] + sums[x] + sums[x + 1] - here[x]);
        const CellState b = row[x];
        // Bitwise, not logical, operators keep the loop free of branches.
        const std::uint8_t dies = std::uint8_t(b == Alive) & std::uint8_t(std::uint8_t(n < 2) | std::uint8_t(n > 3));
        const std::uint8_t born = std::uint8_t(b == Empty) & std::uint8_t(n == 3);
        // Alive + 2 is Dying, Empty + 2 is Newborn.
        row[x] = CellState(b + 2 * (dies | born));
    }
}

QUORL_MULTIVERSION
void commitRow(CellState* __restrict row, int lastX)
{
    for (int x = 1; x <= lastX; ++x) {
        const CellState b = row[x];
        row[x] = b == Newborn ? Alive : b == Dying ? Empty : b;
    }
}

} // namespace

void World::markGeneration()
{
    if (extentIsEmpty())
        return;
    const int lastX = lastColumn();
    const int lastY = lastRow();
    const int width = lastX + 2; // columns 0..lastX + 1
    std::uint8_t* above = liveRows_[0].data();
    std::uint8_t* here = liveRows_[1].data();
    std::uint8_t* below = liveRows_[2].data();
    liveness(&at(0, 0), above, width);
    liveness(&at(0, 1), here, width);
    for (int y = 1; y <= lastY; ++y) {
        liveness(&at(0, y + 1), below, width);
        markRow(&at(0, y), above, here, below, columnSums_.data(), lastX);
        std::swap(above, here);
        std::swap(here, below);
    }
}

void World::commitGeneration(CellRowSink& sink) { commitRows(1, lastRow(), sink); }

void World::commitRows(int firstY, int lastY, CellRowSink& sink)
{
    if (extentIsEmpty())
        return;
    const int lastX = lastColumn();
    for (int y = std::max(firstY, 1); y <= std::min(lastY, lastRow()); ++y) {
        commitRow(&at(0, y), lastX);
        sink.drawCellRow(y, 1, lastX);
    }
}

} // namespace quorl
