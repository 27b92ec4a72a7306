#include "view/cellpainter.h"

#include "platform/busypointer.h"
#include "platform/text.h"
#include "world/numbertext.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quorl {

CellPainter::CellPainter(const World& world, DrawingSurface& surface, const SettingsHolders& settings)
    : world_(world), surface_(surface), settings_(settings)
{
}

namespace {

constexpr std::array<QRgb, 256> kColours = [] {
    std::array<QRgb, 256> colours{};
    colours.fill(qRgb(0, 0, 0)); // bytes that are no state
    colours[Empty] = qRgb(240, 240, 240);
    colours[Alive] = qRgb(255, 0, 0);
    colours[Newborn] = qRgb(200, 200, 200);
    colours[Dying] = qRgb(0, 0, 200);
    return colours;
}();

} // namespace

QRgb CellPainter::colourOf(CellState state) { return kColours[state]; }

int CellPainter::halfSize(int cellSize) { return int(std::nearbyint(cellSize / 2.0 - 1.0)); }

std::optional<CellPainter::Look> CellPainter::currentLook() const
{
    const std::optional<std::int16_t> size = drawableCellSizeOf(settings_);
    const std::optional<std::int16_t> shape = wholeNumber(textOf(settings_.shapeValue));
    if (!size || !shape || (*shape != 0 && *shape != 1))
        return std::nullopt;
    return Look{*size, halfSize(*size), *shape == 0 ? Shape::Circle : Shape::Square};
}

void CellPainter::drawCell(int x, int y)
{
    if (const std::optional<Look> look = currentLook())
        drawCell(x, y, *look);
}

void CellPainter::drawCell(int x, int y, const Look& look)
{
    const QRgb colour = colourOf(world_.at(x, y));
    const int cx = look.size * x;
    const int cy = look.size * y;
    if (look.shape == Shape::Circle)
        surface_.circle(cx, cy, look.half - 1, colour);
    else
        drawSquare(cx, cy, look.half, colour);
}

void CellPainter::drawSquare(int X, int Y, int h, QRgb colour)
{
    surface_.horizontalLine(X - h, X + h, Y - h, colour);
    surface_.verticalLine(X + h, Y - h, Y + h, colour);
    surface_.horizontalLine(X + h, X - h, Y + h, colour);
    surface_.verticalLine(X - h, Y + h, Y - h, colour);
}

void CellPainter::printCells()
{
    BusyPointer busy;
    // Row by row in memory order: no two cells' shapes overlap at any cell
    // size, so the order in which they are drawn cannot be seen.
    const int lastX = world_.maxX();
    for (int y = 1; y <= world_.maxY(); ++y)
        if (lastX >= 1)
            drawCellRow(y, 1, lastX);
}

void CellPainter::drawCellRow(int y, int firstX, int lastX)
{
    const std::optional<Look> look = currentLook();
    if (!look || firstX > lastX)
        return;
    const PixelRows pixels = surface_.pixels();
    const int c = look->size;
    const int h = look->half;
    // Cells whose shape lies wholly inside the surface's width take the fast
    // path; the few that cross an edge are clipped one by one.
    const int fastFirst = std::max(firstX, (h + c - 1) / c);
    const int fastLast = std::min(lastX, pixels.width - 1 - h >= 0 ? (pixels.width - 1 - h) / c : -1);
    if (fastFirst > fastLast) {
        for (int x = firstX; x <= lastX; ++x)
            drawCell(x, y, *look);
        return;
    }
    for (int x = firstX; x < fastFirst; ++x)
        drawCell(x, y, *look);
    for (int x = fastLast + 1; x <= lastX; ++x)
        drawCell(x, y, *look);

    if (look->shape == Shape::Square)
        drawSquaresFast(y, fastFirst, fastLast, *look, pixels);
    else
        drawCirclesFast(y, fastFirst, fastLast, *look, pixels);
    surface_.markDrawn(QRect(QPoint(c * fastFirst - h, c * y - h), QPoint(c * fastLast + h, c * y + h)));
}

namespace {

// Eight pixels of one colour: a fixed count the compiler turns into a few
// vector stores.
inline void fillEight(QRgb* p, QRgb colour)
{
    for (int i = 0; i < 8; ++i)
        p[i] = colour;
}

// A row of touching squares (2h + 1 == c) with all 2h + 1 pixel rows on the
// surface, in one pass over the cells. `top` is the top-left pixel of the
// first cell. Each cell's edges may spill into the next cell's, written
// after it; a cell's right side and the next cell's left side are one pair
// of neighbouring pixels.
void drawTouchingSquares(QRgb* top, qsizetype stride, int c, int h, const CellState* cells, int firstX, int lastX)
{
    const auto colours = [cells](int x) { return kColours[cells[x]]; };
    const int wideSpan = (c + 7) & ~7;
    const qsizetype down = 2 * h * stride; // from the top edge to the bottom edge
    for (int r = 1; r < 2 * h; ++r)
        top[r * stride] = colours(firstX);
    QRgb* p = top;
    int x = firstX;
    for (; (lastX - x) * c >= wideSpan - c; ++x, p += c) {
        const QRgb colour = colours(x);
        for (int block = 0; block < wideSpan; block += 8) {
            fillEight(p + block, colour);
            fillEight(p + down + block, colour);
        }
        const std::uint64_t pair = colour | std::uint64_t(colours(x + 1)) << 32;
        for (int r = 1; r < 2 * h; ++r)
            std::memcpy(p + r * stride + 2 * h, &pair, sizeof pair);
    }
    for (; x <= lastX; ++x, p += c) {
        const QRgb colour = colours(x);
        std::fill_n(p, c, colour);
        std::fill_n(p + down, c, colour);
        for (int r = 1; r < 2 * h; ++r) {
            p[r * stride] = colour;
            p[r * stride + 2 * h] = colour;
        }
    }
}

} // namespace

void CellPainter::drawSquaresFast(int y, int firstX, int lastX, const Look& look, const PixelRows& pixels)
{
    const int c = look.size;
    const int h = look.half;
    const int span = 2 * h + 1;
    const int top = c * y - h;
    const int bottom = c * y + h;
    const QRgb* colours = rowColours_.data();
    // With no background between neighbouring squares (span == c) a row of
    // cells is one run of pixels, which allows wider stores: a cell's edge
    // may spill into the next cell's, which is written after it.
    const bool touching = span == c;
    const int wideSpan = (span + 7) & ~7;

    const auto drawEdge = [&](int row) {
        QRgb* p = pixels.row(row) + c * firstX - h;
        int x = firstX;
        // Only while the cells still to come cover the spill.
        if (touching)
            for (; (lastX - x) * c >= wideSpan - span; ++x, p += c)
                for (int block = 0; block < wideSpan; block += 8)
                    fillEight(p + block, colours[x]);
        for (; x <= lastX; ++x, p += c)
            std::fill_n(p, span, colours[x]);
    };
    const auto drawSides = [&](int row) {
        QRgb* p = pixels.row(row) + c * firstX - h;
        if (!touching) {
            for (int x = firstX; x <= lastX; ++x, p += c) {
                p[0] = colours[x];
                p[2 * h] = colours[x];
            }
            return;
        }
        // The right side of each cell is next to the left side of the next one.
        p[0] = colours[firstX];
        for (int x = firstX; x < lastX; ++x, p += c) {
            const std::uint64_t pair = colours[x] | std::uint64_t(colours[x + 1]) << 32;
            std::memcpy(p + 2 * h, &pair, sizeof pair);
        }
        p[2 * h] = colours[lastX];
    };

    if (touching && top >= 0 && bottom < pixels.height) {
        drawTouchingSquares(pixels.row(top) + c * firstX - h, pixels.stride, c, h, world_.bytes().data() + World::index(0, y), firstX, lastX);
        return;
    }
    fillRowColours(y, firstX, lastX);
    const bool topVisible = top >= 0 && top < pixels.height;
    const bool bottomVisible = bottom != top && bottom >= 0 && bottom < pixels.height;
    if (topVisible)
        drawEdge(top);
    for (int row = std::max(top + 1, 0); row <= std::min(bottom - 1, pixels.height - 1); ++row)
        drawSides(row);
    if (!bottomVisible)
        return;
    if (topVisible && touching) {
        const QRgb* from = pixels.row(top) + c * firstX - h;
        std::copy_n(from, c * (lastX - firstX) + span, pixels.row(bottom) + c * firstX - h);
    } else {
        drawEdge(bottom);
    }
}

void CellPainter::drawCirclesFast(int y, int firstX, int lastX, const Look& look, const PixelRows& pixels)
{
    const int c = look.size;
    const int cy = c * y;
    const int radius = look.half - 1;
    const std::vector<QPoint>& stamp = circleStamp(radius);
    if (cy - radius >= 0 && cy + radius < pixels.height) {
        // Every pixel row of the circles is on the surface: one pass over the
        // cells, each stamping its outline by offsets from its centre.
        if (stampOffsets_.size() != stamp.size() || stampStride_ != pixels.stride) {
            stampOffsets_.clear();
            for (const QPoint point : stamp)
                stampOffsets_.push_back(point.y() * pixels.stride + point.x());
            stampStride_ = pixels.stride;
        }
        const CellState* cells = world_.bytes().data() + World::index(0, y);
        QRgb* centre = pixels.row(cy) + c * firstX;
        for (int x = firstX; x <= lastX; ++x, centre += c) {
            const QRgb colour = kColours[cells[x]];
            for (const qsizetype offset : stampOffsets_)
                centre[offset] = colour;
        }
        return;
    }
    fillRowColours(y, firstX, lastX);
    // The stamp is sorted by row: draw one pixel row of every cell at a time.
    for (auto run = stamp.begin(); run != stamp.end();) {
        const int dy = run->y();
        const auto runEnd = std::find_if(run, stamp.end(), [dy](QPoint p) { return p.y() != dy; });
        const int row = cy + dy;
        if (row >= 0 && row < pixels.height) {
            QRgb* line = pixels.row(row);
            for (int x = firstX; x <= lastX; ++x)
                for (auto p = run; p != runEnd; ++p)
                    line[c * x + p->x()] = rowColours_[x];
        }
        run = runEnd;
    }
}

void CellPainter::fillRowColours(int y, int firstX, int lastX)
{
    for (int x = firstX; x <= lastX; ++x)
        rowColours_[x] = colourOf(world_.at(x, y));
}

const std::vector<QPoint>& CellPainter::circleStamp(int radius)
{
    if (stampRadius_ != radius) {
        stamp_ = circleOutline(radius);
        stampRadius_ = radius;
        stampOffsets_.clear();
    }
    return stamp_;
}

} // namespace quorl
