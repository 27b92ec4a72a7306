/*
 * Turns a grid's cell array into RLE text. One pass finds the bounding box of the live cells,
 * whose size goes into the header; a second walks that box row by row and hands runs to a line
 * builder, which wraps them and closes the pattern. Dead cells and row ends are held back until a
 * live cell follows, so none trail.
 */
#include "patterns/formats/rletext.h"

#include <algorithm>
#include <string>

namespace quorl {

namespace {

struct Box {
    // Starts inside out, so the first live cell sets all four edges and a box without any stays
    // empty.
    int left = kGridSide, top = kGridSide, right = -1, bottom = -1;
    bool isEmpty() const { return right < left; }
};

Box boxOfLiveCells(std::span<const CellState, kCellCount> cells)
{
    Box box;
    for (int y = 0; y < kGridSide; ++y)
        for (int x = 0; x < kGridSide; ++x)
            if (isLive(cells[World::index(x, y)])) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

// Gathers the runs into lines, breaking only between runs.
class RleLines {
public:
    void add(int count, char tag)
    {
        if (count <= 0)
            return;
        std::string run = count > 1 ? std::to_string(count) : std::string();
        run += tag;
        if (line_.size() + run.size() > kRleLineLength) {
            text_ += line_ + '\n';
            line_.clear();
        }
        line_ += run;
    }
    std::string finish()
    {
        add(1, '!');
        return text_ + line_ + '\n';
    }

private:
    std::string text_;
    std::string line_;
};

} // namespace

std::string rleText(std::span<const CellState, kCellCount> cells)
{
    const Box box = boxOfLiveCells(cells);
    const int width = box.isEmpty() ? 0 : box.right - box.left + 1;
    const int height = box.isEmpty() ? 0 : box.bottom - box.top + 1;
    std::string text = "#C Written by Quorl\nx = " + std::to_string(width) + ", y = " + std::to_string(height) +
                       ", rule = B3/S23\n";
    RleLines runs;
    int rowEnds = 0; // rows ended but not written: "$" goes only before the cells that follow
    // An empty box runs from kGridSide to -1, so the loop is skipped and only "!" follows the
    // header.
    for (int y = box.top; y <= box.bottom; ++y) {
        int deadFrom = box.left; // a row's dead cells are written only before live ones, never as its tail
        for (int x = box.left; x <= box.right;) {
            if (!isLive(cells[World::index(x, y)])) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end <= box.right && isLive(cells[World::index(end, y)]))
                ++end;
            // Two blank rows between live ones give "3$" here; for later runs of the same row the
            // count is 0, and add() writes nothing.
            runs.add(rowEnds, '$');
            rowEnds = 0;
            runs.add(x - deadFrom, 'b');
            runs.add(end - x, 'o');
            deadFrom = x = end;
        }
        ++rowEnds;
    }
    return text + runs.finish();
}

} // namespace quorl
