#include "view/cellpainter.h"

#include "platform/busypointer.h"
#include "platform/text.h"
#include "world/numbertext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace quorl {

CellPainter::CellPainter(const World& world, DrawingSurface& surface, const Settings& settings)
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

QRgb CellPainter::colourOf(CellState state) { return kColours[state]; }

int CellPainter::halfSize(int cellSize) { return int(std::nearbyint(cellSize / 2.0 - 1.0)); }

std::optional<CellPainter::Look> CellPainter::currentLook() const
{
    const std::optional<std::int16_t> size = drawableCellSizeOf(settings_);
    const std::optional<std::int16_t> shape = wholeNumber(textOf(settings_.shape));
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

void CellPainter::drawSquare(int cx, int cy, int h, QRgb colour)
{
    surface_.horizontalLine(cx - h, cx + h, cy - h, colour);
    surface_.verticalLine(cx + h, cy - h, cy + h, colour);
    surface_.horizontalLine(cx + h, cx - h, cy + h, colour);
    surface_.verticalLine(cx - h, cy + h, cy - h, colour);
}

void CellPainter::drawAllCells()
{
    BusyPointer busy;
    // Row by row in memory order: no two cells' shapes overlap at any cell
    // size, so the order in which they are drawn cannot be seen.
    const int lastX = world_.maxX();
    if (lastX < 1)
        return;
    for (int y = 1; y <= world_.maxY(); ++y)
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

    const int top = c * y - h;
    const int bottom = c * y + h;
    // Touching squares (no background between them) wholly on the surface
    // take a pass of their own with wider stores.
    if (look->shape == Shape::Square && 2 * h + 1 == c && top >= 0 && bottom < pixels.height)
        drawTouchingSquares(pixels.row(top) + c * fastFirst - h, pixels.stride, c, h,
                            world_.bytes().data() + World::index(0, y), fastFirst, fastLast);
    else
        stampRow(y, fastFirst, fastLast, *look, pixels);
    surface_.markDrawn(QRect(QPoint(c * fastFirst - h, c * y - h), QPoint(c * fastLast + h, c * y + h)));
}

void CellPainter::stampRow(int y, int firstX, int lastX, const Look& look, const PixelRows& pixels)
{
    // Only the outline's pixel rows that are on the surface.
    offsets_.clear();
    for (const QPoint point : outlineOf(look))
        if (const int row = look.size * y + point.y(); row >= 0 && row < pixels.height)
            offsets_.push_back(point.y() * pixels.stride + point.x());
    if (offsets_.empty())
        return;
    const CellState* cells = world_.bytes().data() + World::index(0, y);
    // An index, not a pointer: a centre may lie off the surface when only
    // part of its outline is on it.
    qsizetype centre = qsizetype(look.size) * y * pixels.stride + qsizetype(look.size) * firstX;
    for (int x = firstX; x <= lastX; ++x, centre += look.size) {
        const QRgb colour = kColours[cells[x]];
        for (const qsizetype offset : offsets_)
            pixels.bits[centre + offset] = colour;
    }
}

const std::vector<QPoint>& CellPainter::outlineOf(const Look& look)
{
    const std::pair<Shape, int> shape(look.shape, look.half);
    if (outlineShape_ == shape)
        return outline_;
    if (look.shape == Shape::Circle) {
        outline_ = circleOutline(look.half - 1);
    } else {
        // The square's four sides: every pixel h away from the centre across or down.
        outline_.clear();
        const int h = look.half;
        for (int dy = -h; dy <= h; ++dy)
            for (int dx = -h; dx <= h; ++dx)
                if (std::abs(dx) == h || std::abs(dy) == h)
                    outline_.push_back(QPoint(dx, dy));
    }
    outlineShape_ = shape;
    return outline_;
}

} // namespace quorl
