/*
 * Collects runs of live cells and turns them into a pattern whose cells come out row by row, each
 * once. addRun() widens the bounding box and, while it fits, has setRun() mark the bits; finish()
 * reads them back through isSet(). Once cleared, fits_ and countable_ stay false. The bit arrays
 * are filled only while fits_ holds, so setRun() and isSet() are called only then.
 */
#include "patterns/formats/cellbox.h"

#include <algorithm>

namespace quorl {

CellBox::CellBox(int maxSide) : maxSide_(maxSide) {}

void CellBox::addRun(std::int64_t x, std::int64_t y, std::int64_t length)
{
    if (length <= 0)
        return;
    const bool farLeft = x <= -kFar;
    const bool farUp = y <= -kFar;
    const bool farDown = y >= kFar;
    // A far left start is ruled out first, because kFar - x would overflow for it.
    const bool farRight = !farLeft && length >= kFar - x;
    if (farLeft || farUp || farDown || farRight) {
        countable_ = fits_ = false;
        rowStart_ = {};
        words_ = {};
        farLeft_ = farLeft_ || farLeft;
        farUp_ = farUp_ || farUp;
        farDown_ = farDown_ || farDown;
        farRight_ = farRight_ || farRight;
        // A run that reaches that far from within the box is as wide as that.
        spansFar_ = spansFar_ || (farRight && !farUp && !farDown && length >= maxSide_);
        return;
    }
    const std::int64_t last = x + length - 1;
    if (!any_) {
        any_ = true;
        left_ = x;
        right_ = last;
        top_ = bottom_ = y;
        if (fits_) {
            // Every box of maxSide that holds this cell lies in the square
            // of 2 * maxSide - 1 around it.
            const std::int64_t side = 2 * std::int64_t(maxSide_) - 1;
            // With maxSide 3 and a first cell at x = 10, the square starts at 8 and its five
            // columns cover 8 to 12.
            originX_ = x - (maxSide_ - 1);
            originY_ = y - (maxSide_ - 1);
            wordsPerRow_ = (side + 63) / 64;
            rowStart_.assign(std::size_t(side), -1);
        }
    } else {
        left_ = std::min(left_, x);
        right_ = std::max(right_, last);
        top_ = std::min(top_, y);
        bottom_ = std::max(bottom_, y);
    }
    // The ends are inclusive, so a difference of maxSide is already one cell too many. This must
    // precede setRun(), whose indexes stay inside the square only for a box that fits.
    if (fits_ && (right_ - left_ >= maxSide_ || bottom_ - top_ >= maxSide_)) {
        fits_ = false;
        rowStart_ = {};
        words_ = {};
    }
    if (fits_)
        setRun(x, y, length);
}

// A far cell's exact place is not kept, so one direction alone proves nothing: it takes the
// opposite direction too, or a counted cell at least maxSide short of kFar on the same axis.
bool CellBox::farApart() const
{
    // The box of the countable cells lies within kFar of the origin, so
    // these differences never overflow.
    return spansFar_ || (farLeft_ && farRight_) || (farUp_ && farDown_) ||
           (any_ && ((farRight_ && left_ <= kFar - maxSide_) || (farLeft_ && right_ >= maxSide_ - kFar) ||
                     (farDown_ && top_ <= kFar - maxSide_) || (farUp_ && bottom_ >= maxSide_ - kFar)));
}

void CellBox::setRun(std::int64_t x, std::int64_t y, std::int64_t length)
{
    std::int32_t& start = rowStart_[std::size_t(y - originY_)];
    if (start < 0) {
        start = std::int32_t(words_.size());
        words_.resize(words_.size() + std::size_t(wordsPerRow_));
    }
    std::uint64_t* row = words_.data() + start;
    std::int64_t first = x - originX_;
    const std::int64_t end = first + length;
    while (first < end) {
        const std::int64_t word = first / 64;
        const int from = int(first % 64);
        const int to = int(std::min<std::int64_t>(end - word * 64, 64));
        // A run of 10 from column 60 sets bits 60 to 63 of word 0, then bits 0 to 5 of word 1. A
        // full word is handled apart, as shifting by 64 is undefined.
        const std::uint64_t ones = to - from == 64 ? ~std::uint64_t(0) : ((std::uint64_t(1) << (to - from)) - 1) << from;
        row[word] |= ones;
        first = word * 64 + to;
    }
}

bool CellBox::isSet(std::int64_t x, std::int64_t y) const
{
    const std::int32_t start = rowStart_[std::size_t(y - originY_)];
    const std::int64_t column = x - originX_;
    return start >= 0 && (words_[std::size_t(start + column / 64)] >> (column % 64)) & 1;
}

TextPatternResult CellBox::finish() const
{
    TextPatternResult result;
    if (!countable_) {
        // Cells too far apart make a pattern too large; a cell that is only
        // far from the origin is told as that.
        result.problem = farApart() ? TextProblem::TooLargeToCount : TextProblem::CellTooFar;
        return result;
    }
    // A box that is too large is still reported with its position and size, but without cells.
    result.problem = fits_ ? TextProblem::None : TextProblem::TooLarge;
    if (!any_)
        return result;
    TextPattern& pattern = result.pattern;
    pattern.left = left_;
    pattern.top = top_;
    pattern.width = right_ - left_ + 1;
    pattern.height = bottom_ - top_ + 1;
    if (fits_)
        for (std::int64_t y = top_; y <= bottom_; ++y)
            for (std::int64_t x = left_; x <= right_; ++x)
                if (isSet(x, y))
                    pattern.cells.push_back({x, y});
    return result;
}

} // namespace quorl
