/*
 * Turns a mouse press into an edit of one cell: the position becomes a whole pixel, then a column
 * and row, and the cell there is flipped before the painter draws it.
 */
#include "view/mouseediting.h"

#include <algorithm>
#include <cmath>

namespace quorl {

namespace {

std::int16_t nearestPixel(float position)
{
    // Clamped before the cast, which is undefined for a double outside the 16-bit range: 40000
    // becomes 32767.
    return std::int16_t(std::clamp(std::nearbyint(double(position)), -32768.0, 32767.0));
}

} // namespace

MouseEditor::MouseEditor(World& world, CellPainter& painter, const SettingsHolders& settings)
    : world_(world), painter_(painter), settings_(settings)
{
}

std::optional<std::int16_t> MouseEditor::coordToCell(std::int16_t pixelLoc) const
{
    const std::optional<std::int16_t> size = drawableCellSizeOf(settings_);
    if (!size)
        return std::nullopt;
    // Cell centres lie on multiples of the size, so rounding finds the nearest: at size 10, pixel
    // 25 gives 2 and 26 gives 3.
    return std::int16_t(std::nearbyint(double(pixelLoc) / double(*size)));
}

void MouseEditor::Form_MouseDown(int /*Button*/, int /*Shift*/, float X, float Y)
{
    const std::optional<std::int16_t> column = coordToCell(nearestPixel(X));
    const std::optional<std::int16_t> row = coordToCell(nearestPixel(Y));
    if (!column || !row)
        return;
    const int x = max(0, *column);
    const int y = max(0, *row);
    // Beyond the array's last index only on a window larger than the extent's limit.
    if (x >= kGridSide || y >= kGridSide)
        return;
    CellState& cell = world_.at(x, y);
    // Every state other than Alive turns Alive, not just Empty.
    cell = cell == Alive ? Empty : Alive;
    painter_.drawCell(x, y);
}

} // namespace quorl
