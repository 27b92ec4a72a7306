#pragma once

#include "view/cellpainter.h"
#include "view/settings.h"
#include "world/world.h"

#include <QPoint>
#include <QPointF>

#include <cstdint>

namespace quorl {

// A press of any mouse button toggles the cell whose centre is nearest to the
// pointer between alive and empty and draws it at once. Presses are not
// limited to the visible extent: the frozen cells around it can be set too.
class MouseEditor {
public:
    MouseEditor(World& world, CellPainter& painter, const Settings& settings);

    // A press at this position on the drawing surface, in pixels. Every
    // button and modifier toggles alike.
    void press(QPointF position);

    // The cell a press at this position toggles: the nearest centre, column
    // and row at least 0. Nothing beyond the array's last index or without
    // a usable cell size.
    std::optional<QPoint> cellAt(QPointF position) const;

    // The index nearest to pixel / c, halves to even; nothing without a
    // usable cell size.
    std::optional<std::int16_t> cellIndexAt(std::int16_t pixel) const;

private:
    World& world_;
    CellPainter& painter_;
    const Settings& settings_;
};

} // namespace quorl
