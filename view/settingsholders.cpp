/*
 * Reads the cell size from the text in a SettingsHolders, parsing it on each call.
 */
#include "view/settingsholders.h"

#include "platform/text.h"
#include "world/numbertext.h"

namespace quorl {

std::optional<std::int16_t> cellSizeOf(const SettingsHolders& settings)
{
    return wholeNumber(textOf(settings.cellsize));
}

std::optional<std::int16_t> drawableCellSizeOf(const SettingsHolders& settings)
{
    const std::optional<std::int16_t> size = cellSizeOf(settings);
    // Zero and negative sizes give nothing here, though cellSizeOf returns them.
    if (size && *size >= 1)
        return size;
    return std::nullopt;
}

} // namespace quorl
