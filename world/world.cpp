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

void World::clearExtent()
{
    const int lastX = lastColumn();
    for (int y = 1; y <= lastRow(); ++y)
        std::memset(&at(1, y), Empty, std::size_t(lastX));
}

} // namespace quorl
