#pragma once

#include "platform/drawingsurface.h"
#include "view/settings.h"
#include "world/world.h"

#include <optional>
#include <vector>

namespace quorl {

// Draws cells as outlines centred on pixel (c * x, c * y), c being the cell
// size, in the colour of the state they hold. It keeps no picture and never
// clears: each shape goes over whatever the surface shows there.
class CellPainter final : public CellRowSink {
public:
    CellPainter(const World& world, DrawingSurface& surface, const Settings& settings);

    // Reads the cell size and the shape code anew and draws the one cell.
    /* 0 <= x <= 1000; 0 <= y <= 1000 */
    void drawCell(int x, int y);
    // Four one-pixel lines: top left to right, right downwards, bottom right
    // to left, left upwards; each starts where the one before ended.
    void drawSquare(int cx, int cy, int h, QRgb colour);
    // Every cell of the visible extent, under the busy pointer.
    void drawAllCells();
    // Cells firstX..lastX of row y; the commit phase calls it for each row.
    void drawCellRow(int y, int firstX, int lastX) override;

    static QRgb colourOf(CellState state);
    // nearest(c / 2 - 1), halves to even: 9 and 11 both give 4.
    static int halfSize(int cellSize);

private:
    enum class Shape { Circle, Square };
    struct Look {
        int size;
        int half;
        Shape shape;
    };
    // Nothing when the cell size is unusable or the shape code draws nothing.
    std::optional<Look> currentLook() const;
    void drawCell(int x, int y, const Look& look);
    // Cells firstX..lastX of row y, each wholly inside the surface's width,
    // by stamping the shape's outline pixels around each centre.
    void stampRow(int y, int firstX, int lastX, const Look& look, const PixelRows& pixels);
    // The outline's pixels as offsets from the centre, top row first.
    const std::vector<QPoint>& outlineOf(const Look& look);

    const World& world_;
    DrawingSurface& surface_;
    const Settings& settings_;
    std::vector<QPoint> outline_;
    std::optional<std::pair<Shape, int>> outlineShape_; // shape and half-size of outline_
    std::vector<qsizetype> offsets_;                     // the visible part of outline_ in one row's pixels
};

} // namespace quorl
