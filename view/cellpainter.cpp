#include "view/cellpainter.h"

#include "view/busypointer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <bit>
#include <cstring>
#include <latch>
#include <utility>

#include <QThread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorl {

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

// What was drawn is shown in tiles of this many columns by as many rows of
// cells as make kTileHeight pixels, at most kTileRows: every changed cell's
// shape is shown, in few enough areas that handing them to the screen costs
// little, and large cells copy no more rows than changed.
constexpr int kTileColumns = 8;
constexpr int kTileRows = 4;
constexpr int kTileHeight = 10;
constexpr int kTileBitsPerRow = 256;
static_assert(kGridSide <= kTileBitsPerRow * kTileColumns, "a row's tiles fit its mask");

// The first bit from `from` on that is `set`, or the mask's size in bits.
template <std::size_t Words>
int nextBit(const std::array<std::uint64_t, Words>& bits, int from, bool set)
{
    for (int word = from / 64; word < int(Words); ++word) {
        std::uint64_t found = set ? bits[std::size_t(word)] : ~bits[std::size_t(word)];
        if (word == from / 64)
            found &= ~std::uint64_t(0) << (from % 64);
        if (found)
            return word * 64 + std::countr_zero(found);
    }
    return int(Words) * 64;
}

// Sets bit x of `changed` for each x in firstX..lastX where the cell and its
// record differ, sixteen cells at a time where the machine can.
void findChanges(const CellState* cells, const CellState* record, int firstX, int lastX, ColumnMask& changed)
{
    changed.fill(0);
    int x = firstX & ~15;
#if defined(__SSE2__)
    for (; x + 16 <= lastX + 1; x += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(record + x));
        const auto equal = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(a, b)));
        changed[std::size_t(x / 64)] |= std::uint64_t(~equal & 0xFFFFu) << (x % 64);
    }
#endif
    for (; x <= lastX; ++x)
        changed[std::size_t(x / 64)] |= std::uint64_t(cells[x] != record[x]) << (x % 64);
    // Forget the columns before firstX that were compared along with it.
    changed[std::size_t(firstX / 64)] &= ~std::uint64_t(0) << (firstX % 64);
}

// Marks every tile of the row that holds a changed column: tile t is
// columns 8t..8t+7, byte t of the column mask.
void markChangedTiles(const ColumnMask& changed, std::uint64_t* tiles)
{
    static_assert(kTileColumns == 8, "a tile is one byte of the column mask");
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    for (std::size_t word = 0; word < changed.size(); ++word) {
        const std::uint64_t bits = changed[word];
        if (!bits)
            continue;
        // The top bit of each byte of `busy` is set where that byte of bits is not zero.
        const std::uint64_t busy = (((bits & kLow7) + kLow7) | bits) & ~kLow7;
        // Gathers those eight top bits into one byte, a bit for each tile.
        const auto eight = std::uint64_t((busy >> 7) * 0x0102040810204080ULL >> 56);
        tiles[word / 8] |= eight << (8 * (word % 8));
    }
}

void markTiles(std::uint64_t* row, int firstX, int lastX)
{
    for (int tile = firstX / kTileColumns; tile <= lastX / kTileColumns; ++tile)
        row[tile / 64] |= std::uint64_t(1) << (tile % 64);
}

// Cells below this many in the extent are drawn on the calling thread alone:
// for them, waking the band threads costs more than it saves (measured: a
// 767 x 431 extent is slower in bands, 999 x 999 faster).
constexpr int kBandedCells = 500000;

} // namespace

// The sink of one band of rows, drawing on the thread that commits them.
class CellPainter::Band final : public CellRowSink {
public:
    Band(CellPainter& painter, const Look& look, const PixelRows& pixels, RowScratch& scratch)
        : painter_(painter), look_(look), pixels_(pixels), scratch_(scratch)
    {
    }
    void drawCellRow(int y, int firstX, int lastX) override
    {
        painter_.drawRow(y, firstX, lastX, false, look_, pixels_, scratch_);
    }

private:
    CellPainter& painter_;
    Look look_;
    PixelRows pixels_;
    RowScratch& scratch_;
};

// The sink of a generation committed without a usable look: nothing is drawn.
class CellPainter::NoDrawing final : public CellRowSink {
public:
    void drawCellRow(int, int, int) override {}
};

CellPainter::CellPainter(const World& world, DrawingSurface& surface, const Settings& settings)
    : world_(world), surface_(surface), settings_(settings), drawnStates_(std::size_t(kCellCount), Empty),
      rowRecorded_(std::size_t(kGridSide), 0), drawnTiles_(std::size_t(kGridSide))
{
    setBandCount(QThread::idealThreadCount());
}

void CellPainter::setBandCount(int bands)
{
    bandCount_ = std::clamp(bands, 1, 8);
    bandScratch_.resize(std::size_t(bandCount_));
    threads_.setMaxThreadCount(std::max(bandCount_ - 1, 1));
}

QRgb CellPainter::colourOf(CellState state) { return kColours[state]; }

int CellPainter::halfSize(int cellSize) { return int(std::nearbyint(cellSize / 2.0 - 1.0)); }

std::optional<CellPainter::Look> CellPainter::currentLook() const
{
    const std::optional<std::int16_t> size = drawableCellSizeOf(settings_);
    const std::optional<CellShape> shape = shapeOf(settings_);
    if (!size || !shape)
        return std::nullopt;
    return Look{*size, halfSize(*size), *shape};
}

void CellPainter::keepRecordFor(const Look& look)
{
    const RecordKey key{look, world_.maxX(), world_.maxY(), surface_.revision()};
    if (recordKey_ == key)
        return;
    std::fill(rowRecorded_.begin(), rowRecorded_.end(), 0);
    recordKey_ = key;
}

std::optional<CellPainter::Pass> CellPainter::beginPass()
{
    const std::optional<Look> look = currentLook();
    if (!look)
        return std::nullopt;
    keepRecordFor(*look);
    prepareOutline(*look);
    return Pass{*look, surface_.pixels()};
}

void CellPainter::drawCell(int x, int y)
{
    const std::optional<Look> look = currentLook();
    if (!look)
        return;
    keepRecordFor(*look);
    drawCell(x, y, *look);
    drawnStates_[World::index(x, y)] = world_.at(x, y);
}

void CellPainter::drawCell(int x, int y, const Look& look)
{
    const QRgb colour = colourOf(world_.at(x, y));
    const int cx = look.size * x;
    const int cy = look.size * y;
    if (look.shape == CellShape::Circle)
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
    const int lastX = world_.maxX();
    if (lastX < 1)
        return;
    const std::optional<Pass> pass = beginPass();
    if (!pass)
        return;
    // Row by row in memory order: no two cells' shapes overlap at any cell
    // size, so the order in which they are drawn cannot be seen.
    for (int y = 1; y <= world_.maxY(); ++y)
        drawRow(y, 1, lastX, true, pass->look, pass->pixels, scratch_);
    showDrawn(1, world_.maxY(), pass->look);
}

void CellPainter::commitAndDraw(World& world)
{
    const std::optional<Pass> pass = beginPass();
    if (!pass) {
        NoDrawing nothing;
        world.commitGeneration(nothing);
        return;
    }
    const int rows = std::clamp<int>(world.maxY(), 0, kMaxExtent);
    const int cells = rows * std::clamp<int>(world.maxX(), 0, kMaxExtent);
    const int bands = cells < kBandedCells ? 1 : std::min(bandCount_, rows);
    std::vector<Band> sinks;
    sinks.reserve(std::size_t(bands));
    for (int band = 0; band < bands; ++band)
        sinks.emplace_back(*this, pass->look, pass->pixels, bandScratch_[std::size_t(band)]);
    const auto firstRow = [rows, bands](int band) { return 1 + int(std::int64_t(rows) * band / bands); };
    std::latch finished(bands - 1);
    for (int band = 1; band < bands; ++band)
        threads_.start([&, band] {
            world.commitRows(firstRow(band), firstRow(band + 1) - 1, sinks[std::size_t(band)]);
            finished.count_down();
        });
    world.commitRows(firstRow(0), firstRow(1) - 1, sinks[0]);
    finished.wait();
    showDrawn(1, rows, pass->look);
}

void CellPainter::drawRow(int y, int firstX, int lastX, bool every, const Look& look, const PixelRows& pixels,
                          RowScratch& scratch)
{
    if (firstX > lastX)
        return;
    const CellState* cells = world_.bytes().data() + World::index(0, y);
    CellState* record = drawnStates_.data() + World::index(0, y);
    prepareRow(y, look, pixels, scratch);
    if (every || !rowRecorded_[std::size_t(y)]) {
        drawRun(y, firstX, lastX, look, pixels, scratch);
        std::copy(cells + firstX, cells + lastX + 1, record + firstX);
        // Only rows whose record covers the whole extent count as recorded.
        rowRecorded_[std::size_t(y)] = firstX == 1 && lastX >= world_.maxX();
        markTiles(drawnTiles_[std::size_t(y)].data(), firstX, lastX);
        return;
    }
    ColumnMask& changed = scratch.changed;
    findChanges(cells, record, firstX, lastX, changed);
    for (int x = nextBit(changed, firstX, true); x <= lastX;) {
        // A run of changed cells; gaps of a cell or two are drawn through,
        // which is cheaper than starting a new run.
        int end = nextBit(changed, x, false);
        for (int next = nextBit(changed, end, true); next <= lastX && next <= end + 2;
             next = nextBit(changed, end, true))
            end = nextBit(changed, next, false);
        drawRun(y, x, end - 1, look, pixels, scratch);
        x = nextBit(changed, end, true);
    }
    std::copy(cells + firstX, cells + lastX + 1, record + firstX);
    markChangedTiles(changed, drawnTiles_[std::size_t(y)].data());
}

void CellPainter::prepareRow(int y, const Look& look, const PixelRows& pixels, RowScratch& scratch) const
{
    const int c = look.size;
    const int h = look.half;
    // Cells whose shape lies wholly inside the surface's width take the fast
    // path; the few that cross an edge are clipped one by one.
    scratch.fastFirst = (h + c - 1) / c;
    scratch.fastLast = pixels.width - 1 - h >= 0 ? (pixels.width - 1 - h) / c : -1;
    // Touching squares (no background between them) wholly on the surface
    // take a pass of their own with wider stores.
    scratch.touching = look.shape == CellShape::Square && 2 * h + 1 == c && c * y - h >= 0 && c * y + h < pixels.height;
    // Otherwise the outline is stamped: only its pixel rows that are on the surface.
    scratch.offsets.clear();
    if (!scratch.touching)
        for (const QPoint point : outline_)
            if (const int row = c * y + point.y(); row >= 0 && row < pixels.height)
                scratch.offsets.push_back(point.y() * pixels.stride + point.x());
}

void CellPainter::drawRun(int y, int firstX, int lastX, const Look& look, const PixelRows& pixels,
                          const RowScratch& scratch) const
{
    const int fastFirst = std::max(firstX, scratch.fastFirst);
    const int fastLast = std::min(lastX, scratch.fastLast);
    if (fastFirst > fastLast) {
        for (int x = firstX; x <= lastX; ++x)
            stampClipped(x, y, look, pixels);
        return;
    }
    for (int x = firstX; x < fastFirst; ++x)
        stampClipped(x, y, look, pixels);
    for (int x = fastLast + 1; x <= lastX; ++x)
        stampClipped(x, y, look, pixels);
    const CellState* cells = world_.bytes().data() + World::index(0, y);
    const int c = look.size;
    const int h = look.half;
    if (scratch.touching) {
        drawTouchingSquares(pixels.row(c * y - h) + c * fastFirst - h, pixels.stride, c, h, cells, fastFirst, fastLast);
        return;
    }
    // An index, not a pointer: a centre may lie off the surface when only
    // part of its outline is on it.
    qsizetype centre = qsizetype(c) * y * pixels.stride + qsizetype(c) * fastFirst;
    for (int x = fastFirst; x <= fastLast; ++x, centre += c) {
        const QRgb colour = kColours[cells[x]];
        for (const qsizetype offset : scratch.offsets)
            pixels.bits[centre + offset] = colour;
    }
}

void CellPainter::stampClipped(int x, int y, const Look& look, const PixelRows& pixels) const
{
    // The outline's pixels are exactly those of the shape's lines or circle.
    const QRgb colour = kColours[world_.at(x, y)];
    const int cx = look.size * x;
    const int cy = look.size * y;
    for (const QPoint point : outline_) {
        const int px = cx + point.x();
        const int py = cy + point.y();
        if (px >= 0 && px < pixels.width && py >= 0 && py < pixels.height)
            pixels.row(py)[px] = colour;
    }
}

void CellPainter::prepareOutline(const Look& look)
{
    const std::pair<CellShape, int> shape(look.shape, look.half);
    if (outlineShape_ == shape)
        return;
    if (look.shape == CellShape::Circle) {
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
}

void CellPainter::showDrawn(int firstY, int lastY, const Look& look)
{
    // Rows of tiles top to bottom, each a few spans of drawn tiles left to
    // right, all of one height and apart: the form a region is made of.
    const int c = look.size;
    const int h = look.half;
    std::vector<QRect>& areas = shownAreas_;
    areas.clear();
    const int tileRows = std::clamp((kTileHeight + c - 1) / c, 1, kTileRows);
    for (int top = firstY; top <= lastY; top += tileRows) {
        const int bottom = std::min(top + tileRows - 1, lastY);
        TileMask tiles{};
        for (int y = top; y <= bottom; ++y) {
            TileMask& row = drawnTiles_[std::size_t(y)];
            for (std::size_t word = 0; word < tiles.size(); ++word)
                tiles[word] |= std::exchange(row[word], 0);
        }
        for (int first = nextBit(tiles, 0, true); first < kTileBitsPerRow;) {
            const int end = nextBit(tiles, first, false);
            areas.push_back(QRect(QPoint(c * first * kTileColumns - h, c * top - h),
                                  QPoint(c * (end * kTileColumns - 1) + h, c * bottom + h)));
            first = nextBit(tiles, end, true);
        }
    }
    if (areas.empty())
        return;
    QRegion region;
    region.setRects(areas.data(), int(areas.size()));
    surface_.markDrawn(region);
}

} // namespace quorl
