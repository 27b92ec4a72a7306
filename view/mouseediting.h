#pragma once

#include "view/cellpainter.h"
#include "view/settingsholders.h"
#include "world/world.h"

#include <cstdint>

namespace quorl {

// A press of any mouse button toggles the cell whose centre is nearest to the
// pointer between alive and empty and draws it at once. Presses are not
// limited to the visible extent: the frozen cells around it can be set too.
class MouseEditor {
public:
    MouseEditor(World& world, CellPainter& painter, const SettingsHolders& settings);

    // Button and Shift are ignored: every button and modifier toggles alike.
    // X and Y are the pointer's position on the drawing surface in pixels.
    void Form_MouseDown(int Button, int Shift, float X, float Y);

    // The index nearest to pixelLoc / c, halves to even; nothing without a
    // usable cell size.
    std::optional<std::int16_t> coordToCell(std::int16_t pixelLoc) const;

    static int max(int item1, int item2) { return item1 > item2 ? item1 : item2; }

private:
    World& world_;
    CellPainter& painter_;
    const SettingsHolders& settings_;
};

} // namespace quorl
