/*
 * Turns a pointer position into a cell index, using the cell size read from the settings at that
 * moment, then flips that cell in the shared world before the painter draws it.
 */
#include "view/mouseeditor.h"

#include <algorithm>
#include <cmath>

namespace quorl {

namespace {

std::int16_t nearestPixel(double position)
{
    // Clamping comes before the cast because converting an out-of-range double to a 16-bit integer
    // is undefined.
    return std::int16_t(std::clamp(std::nearbyint(position), -32768.0, 32767.0));
}

} // namespace

MouseEditor::MouseEditor(World& world, CellPainter& painter, const Settings& settings)
    : world_(world), painter_(painter), settings_(settings)
{
}

std::optional<std::int16_t> MouseEditor::cellIndexAt(std::int16_t pixel) const
{
    const std::optional<std::int16_t> size = drawableCellSizeOf(settings_);
    if (!size)
        return std::nullopt;
    // The size is at least 1 here, so the division is sound; at size 10, pixel 14 gives 1 and
    // pixel 15 gives 2.
    return std::int16_t(std::nearbyint(double(pixel) / double(*size)));
}

std::optional<QPoint> MouseEditor::cellAt(QPointF position) const
{
    const std::optional<std::int16_t> column = cellIndexAt(nearestPixel(position.x()));
    const std::optional<std::int16_t> row = cellIndexAt(nearestPixel(position.y()));
    if (!column || !row)
        return std::nullopt;
    const int x = std::max<int>(0, *column);
    const int y = std::max<int>(0, *row);
    // Beyond the array's last index only on a window larger than the extent's limit.
    if (x >= kGridSide || y >= kGridSide)
        return std::nullopt;
    return QPoint(x, y);
}

void MouseEditor::press(QPointF position)
{
    const std::optional<QPoint> at = cellAt(position);
    if (!at)
        return;
    CellState& cell = world_.at(at->x(), at->y());
    // Any state other than Alive, Newborn and Dying included, becomes Alive.
    cell = cell == Alive ? Empty : Alive;
    painter_.drawCell(at->x(), at->y());
}

} // namespace quorl
