#include "view/settings.h"

#include "platform/text.h"
#include "world/numbertext.h"

namespace quorl {

std::optional<std::int16_t> cellSizeOf(const Settings& settings)
{
    return wholeNumber(textOf(settings.cellSize));
}

std::optional<std::int16_t> drawableCellSizeOf(const Settings& settings)
{
    const std::optional<std::int16_t> size = cellSizeOf(settings);
    if (size && *size >= 1)
        return size;
    return std::nullopt;
}

} // namespace quorl
