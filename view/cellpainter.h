#pragma once

#include "view/drawingsurface.h"
#include "view/settings.h"
#include "world/world.h"

#include <QThreadPool>

#include <array>
#include <optional>
#include <vector>

namespace quorl {

// One bit for each column of a row of the cell array.
using ColumnMask = std::array<std::uint64_t, (kGridSide + 63) / 64>;

// Draws cells as outlines centred on pixel (c * x, c * y), c being the cell
// size, in the colour of the state they hold. It never clears: each shape
// goes over whatever the surface shows there.
//
// It remembers the state in which it last drew each visible cell, so that
// a generation draws only the cells whose colour changes; the picture is
// the same as drawing every visible cell. Clearing or resizing the surface,
// a new cell size, shape or extent makes it forget, and the next generation
// draws every cell again.
class CellPainter {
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

    // The commit phase of a marked generation, drawing each row's changed
    // cells as the row becomes final. A large extent is split into
    // horizontal bands, committed and drawn at the same time on the
    // painter's threads.
    void commitAndDraw(World& world);
    // How many bands a large extent is split into; 1 keeps all the work on
    // the calling thread. The default suits the machine, at most 8.
    void setBandCount(int bands);
    int bandCount() const { return bandCount_; }

    static QRgb colourOf(CellState state);
    // nearest(c / 2 - 1), halves to even: 9 and 11 both give 4.
    static int halfSize(int cellSize);

private:
    struct Look {
        int size;
        int half;
        CellShape shape;
        bool operator==(const Look&) const = default;
    };
    // What the record of drawn states holds true for.
    struct RecordKey {
        Look look;
        int maxX;
        int maxY;
        quint64 surfaceRevision;
        bool operator==(const RecordKey&) const = default;
    };
    // Working space of one thread drawing rows.
    struct RowScratch {
        std::vector<qsizetype> offsets; // the visible part of the outline in one row's pixels
        int fastFirst = 0;              // cells wholly inside the surface's width
        int fastLast = -1;
        bool touching = false;          // touching squares wholly on the surface
        ColumnMask changed{};           // the columns whose cell differs from its record
    };
    // What a whole-grid pass draws with: the look and the surface's pixels.
    struct Pass {
        Look look;
        PixelRows pixels;
    };
    class Band;
    class NoDrawing;

    // Nothing when the cell size is unusable or the shape code draws nothing.
    std::optional<Look> currentLook() const;
    // Forgets every drawn state unless the record holds for this look, this
    // extent and the surface as it is.
    void keepRecordFor(const Look& look);
    // The opening of a whole-grid pass: the current look, the record kept
    // for it and its outline made; nothing when no cell can be drawn.
    std::optional<Pass> beginPass();
    void drawCell(int x, int y, const Look& look);
    // Draws the changed cells of row y (all of them when every is true, or
    // when the row's record was forgotten) and remembers what it drew.
    void drawRow(int y, int firstX, int lastX, bool every, const Look& look, const PixelRows& pixels,
                 RowScratch& scratch);
    // What a row's runs share: which cells lie wholly inside the surface's
    // width, whether they are touching squares, the outline's offsets.
    void prepareRow(int y, const Look& look, const PixelRows& pixels, RowScratch& scratch) const;
    // Cells firstX..lastX of row y, whichever way fits: clipped one by one
    // where a shape crosses the surface's left or right edge, drawn as
    // touching squares or by stamping the outline's pixels elsewhere.
    void drawRun(int y, int firstX, int lastX, const Look& look, const PixelRows& pixels,
                 const RowScratch& scratch) const;
    // One cell whose shape the surface's edge cuts.
    void stampClipped(int x, int y, const Look& look, const PixelRows& pixels) const;
    // Makes outline_, the shape's pixels as offsets from the centre, top row
    // first; on the calling thread before any band draws.
    void prepareOutline(const Look& look);
    // Hands the tiles drawn in rows firstY..lastY to the surface to show.
    void showDrawn(int firstY, int lastY, const Look& look);

    const World& world_;
    DrawingSurface& surface_;
    const Settings& settings_;
    std::vector<QPoint> outline_;
    std::optional<std::pair<CellShape, int>> outlineShape_; // shape and half-size of outline_
    RowScratch scratch_;                   // for drawAllCells
    std::vector<RowScratch> bandScratch_;  // one for each band
    std::vector<QRect> shownAreas_;
    // The state in which each cell was last drawn, and which rows of that
    // record are true.
    std::vector<CellState> drawnStates_;
    std::vector<std::uint8_t> rowRecorded_;
    // Per row, a bit for each tile of columns drawn in since last shown.
    using TileMask = std::array<std::uint64_t, 4>; // up to 256 tiles
    std::vector<TileMask> drawnTiles_;
    std::optional<RecordKey> recordKey_;
    int bandCount_ = 1;
    QThreadPool threads_;
};

} // namespace quorl
