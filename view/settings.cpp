/*
 * Parses the settings' texts anew on each call and keeps no result, so a changed text takes effect
 * at the next call.
 */
#include "view/settings.h"

#include "platform/text.h"
#include "view/numbertext.h"

namespace quorl {

std::optional<std::int16_t> cellSizeOf(const Settings& settings)
{
    return wholeNumber(textOf(settings.cellSize));
}

std::optional<std::int16_t> drawableCellSizeOf(const Settings& settings)
{
    const std::optional<std::int16_t> size = cellSizeOf(settings);
    // Lets callers divide by the size; "0.5" rounds to 0 and gives nothing.
    if (size && *size >= 1)
        return size;
    return std::nullopt;
}

std::optional<CellShape> shapeOf(const Settings& settings)
{
    const std::optional<std::int16_t> code = wholeNumber(textOf(settings.shape));
    // An empty optional equals neither 0 nor 1, so unreadable text falls through to nullopt.
    if (code == 0)
        return CellShape::Circle;
    if (code == 1)
        return CellShape::Square;
    return std::nullopt;
}

std::optional<double> fillThresholdOf(const Settings& settings)
{
    return realNumber(textOf(settings.fillThreshold));
}

} // namespace quorl
