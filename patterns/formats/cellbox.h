#pragma once

#include "patterns/formats/textpatternresult.h"

#include <cstdint>
#include <vector>

namespace quorl {

// The live cells of a pattern as a reader finds them, in any order and as
// often as the text names them. Each cell is kept once, as a bit in the
// square that any box of maxSide x maxSide around the first cell lies in,
// a row of bits made when a cell first falls in that row: so memory is
// bounded by maxSide alone, and small for a small pattern. Once the cells
// pass such a box none is kept, and only the box is followed on; once a
// cell lies kFar or farther from the origin, only which way it lies.
class CellBox {
public:
    // Positions at or beyond this distance from the origin are too far to
    // count: readers stop there rather than overflow, and a live cell there
    // makes the pattern too large to count.
    static constexpr std::int64_t kFar = std::int64_t(1) << 62;

    // position + count, or kFar when that is as far or farther.
    /* -kFar < position <= kFar; 0 <= count < kFar */
    static std::int64_t moved(std::int64_t position, std::int64_t count)
    {
        return count >= kFar - position ? kFar : position + count;
    }

    /* 1 <= maxSide <= 4000 */
    explicit CellBox(int maxSide);

    // `length` live cells from (x, y) rightwards.
    // A cell at kFar or farther from the origin makes the pattern too far to count.
    /* x, y <= kFar; 0 <= length < kFar */
    void addRun(std::int64_t x, std::int64_t y, std::int64_t length);

    // The pattern read, or why it is too large.
    TextPatternResult finish() const;

private:
    bool isSet(std::int64_t x, std::int64_t y) const;
    // Whether the cells too far to count lie at least maxSide apart.
    bool farApart() const;
    void setRun(std::int64_t x, std::int64_t y, std::int64_t length);

    int maxSide_;
    bool any_ = false;
    bool fits_ = true;
    bool countable_ = true;
    // Which ways cells lie too far to count, and whether one run reached that
    // far from within maxSide of its start.
    bool farLeft_ = false, farUp_ = false, farDown_ = false, farRight_ = false;
    bool spansFar_ = false;
    std::int64_t left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
    // Bit (x - originX_) of row (y - originY_) is word (x - originX_) / 64
    // of the row that starts at rowStart_[y - originY_] in words_, -1 for a
    // row without cells.
    std::int64_t originX_ = 0, originY_ = 0;
    std::int64_t wordsPerRow_ = 0;
    std::vector<std::int32_t> rowStart_;
    std::vector<std::uint64_t> words_;
};

} // namespace quorl
