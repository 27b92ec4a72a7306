#include "world/world.h"

#include <cmath>
#include <cstring>

namespace quorl {

World::World() : cells_(kCellCount, Empty) {}

namespace {

// nearest(pixels / cellSize) - 1, kept within the range of the 16-bit extent.
std::int16_t lastIndexFor(int pixels, std::int16_t cellSize)
{
    const double cellsAcross = std::nearbyint(double(pixels) / double(cellSize));
    return std::int16_t(std::clamp(cellsAcross - 1.0, -32768.0, double(kMaxExtent)));
}

} // namespace

void World::setExtent(int surfaceWidth, int surfaceHeight, std::optional<std::int16_t> cellSize)
{
    if (!cellSize || *cellSize == 0) {
        maxX_ = maxY_ = 0;
        return;
    }
    maxX_ = lastIndexFor(surfaceWidth, *cellSize);
    maxY_ = lastIndexFor(surfaceHeight, *cellSize);
}

long long World::liveCellsInExtent() const
{
    // Summed in bytes, 255 cells at most to a sum, which the compiler keeps
    // in vector lanes: at the full extent a quarter of the time of one wide
    // sum, which took 0.2 ms of each press.
    constexpr int kCellsPerSum = 255;
    const int lastX = lastColumn();
    long long live = 0;
    for (int y = 1; y <= lastRow(); ++y) {
        const CellState* const row = &cells_[index(1, y)];
        for (int first = 0; first < lastX; first += kCellsPerSum) {
            const int end = std::min(lastX, first + kCellsPerSum);
            std::uint8_t sum = 0;
            for (int x = first; x < end; ++x)
                sum += std::uint8_t(isLive(row[x]));
            live += sum;
        }
    }
    return live;
}

void World::clearExtent()
{
    const int lastX = lastColumn();
    for (int y = 1; y <= lastRow(); ++y)
        std::memset(&at(1, y), Empty, std::size_t(lastX));
}

} // namespace quorl
