#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quorl {

// One byte per cell. Between generations the extent holds only Empty and Alive;
// Newborn and Dying exist only between the mark and the commit phase (or when a
// pattern file brought them). Any other byte is not live and never stepped.
using CellState = std::uint8_t;
inline constexpr CellState Empty = 0;
inline constexpr CellState Alive = 1;
inline constexpr CellState Newborn = 2; // dead now, alive after the commit phase
inline constexpr CellState Dying = 3;   // alive now, dead after the commit phase

inline constexpr int kGridSide = 1001; // indices 0..1000 in both directions
inline constexpr int kCellCount = kGridSide * kGridSide;
// The step reads one column and one row beyond the extent, so the extent
// stops at 999 to keep every read inside the array.
inline constexpr int kMaxExtent = kGridSide - 2;

constexpr bool isLive(CellState b) { return (b & 0xFD) == 1; } // Alive or Dying

// Receives each row of the visible extent as soon as the commit phase has made
// it final. Rows committed in separate bands reach it from separate threads.
class CellRowSink {
public:
    virtual ~CellRowSink() = default;
    /* 1 <= y <= maxY; 1 <= firstX <= lastX <= maxX */
    virtual void drawCellRow(int y, int firstX, int lastX) = 0;
};

// The cell array and the extent of it that the window shows: columns 1..maxX
// by rows 1..maxY. Cells outside the extent are frozen but still count as
// neighbours of the edge cells.
class World {
public:
    World();

    /* 0 <= x <= 1000; 0 <= y <= 1000 */
    CellState at(int x, int y) const { return cells_[index(x, y)]; }
    CellState& at(int x, int y) { return cells_[index(x, y)]; }
    static constexpr std::size_t index(int x, int y) { return std::size_t(x) + std::size_t(kGridSide) * std::size_t(y); }

    // The whole array in memory order: cell (x, y) is byte x + 1001 * y.
    std::span<CellState, kCellCount> bytes() { return std::span<CellState, kCellCount>(cells_.data(), kCellCount); }
    std::span<const CellState, kCellCount> bytes() const { return std::span<const CellState, kCellCount>(cells_.data(), kCellCount); }

    std::int16_t maxX() const { return maxX_; }
    std::int16_t maxY() const { return maxY_; }
    bool extentIsEmpty() const { return maxX_ < 1 || maxY_ < 1; }

    // Visible extent for a drawing surface of the given size in pixels:
    // maxX = nearest(width / cellSize) - 1, halves to even, at most 999.
    // Without a usable cell size the extent is empty. Changes no cell.
    void setExtent(int surfaceWidth, int surfaceHeight, std::optional<std::int16_t> cellSize);

    // Empties every cell of the extent; the cells around it keep their values.
    void clearExtent();

    // The live cells (Alive or Dying) of the extent.
    long long liveCellsInExtent() const;

    // Sets each cell of the extent, column by column and down each column, to
    // Alive when the next uniform number in [0, 1) is <= threshold, else Empty.
    template <class Uniform>
    void fillExtentAtRandom(float threshold, Uniform&& nextUniform);

    // Mark phase: Alive cells that die become Dying, Empty cells that are born
    // become Newborn. Marking keeps every cell's liveness, so the scan order
    // cannot change a count and the array can be marked in place.
    void markGeneration();

    // Commit phase: Newborn becomes Alive, Dying becomes Empty, and every row
    // of the extent is handed to the sink once it is final.
    void commitGeneration(CellRowSink& sink);
    // The commit phase for rows firstY..lastY of the extent alone. A row's
    // commit touches that row only, so bands of rows can be committed at the
    // same time on different threads.
    void commitRows(int firstY, int lastY, CellRowSink& sink);

private:
    int lastColumn() const { return std::clamp<int>(maxX_, 0, kMaxExtent); }
    int lastRow() const { return std::clamp<int>(maxY_, 0, kMaxExtent); }

    std::vector<CellState> cells_;
    std::int16_t maxX_ = 0;
    std::int16_t maxY_ = 0;
    // Liveness of three neighbouring rows and their column sums, reused by
    // every mark phase so that a generation allocates nothing.
    std::array<std::array<std::uint8_t, kGridSide>, 3> liveRows_{};
    std::array<std::uint8_t, kGridSide> columnSums_{};
};

template <class Uniform>
void World::fillExtentAtRandom(float threshold, Uniform&& nextUniform)
{
    const int lastX = lastColumn();
    const int lastY = lastRow();
    for (int x = 1; x <= lastX; ++x)
        for (int y = 1; y <= lastY; ++y)
            at(x, y) = nextUniform() <= threshold ? Alive : Empty;
}

} // namespace quorl
