// libFuzzer target: any bytes as a pattern text, read by the one reader that
// QUORL_READER names, and by the reader that tells the kinds apart.
#include "patterns/formats/readpatterntext.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// A pattern read keeps each cell once, in row order, inside a box that fits:
// so never more cells than its box holds. Any other result keeps none.
bool isSound(const quorl::TextPatternResult& result, int maxSide)
{
    const quorl::TextPattern& pattern = result.pattern;
    if (!result.read())
        return pattern.cells.empty() &&
               (result.problem != quorl::TextProblem::TooLarge || pattern.width > maxSide || pattern.height > maxSide);
    if (pattern.width > maxSide || pattern.height > maxSide || pattern.cells.size() > std::size_t(pattern.width * pattern.height))
        return false;
    const quorl::LiveCell* previous = nullptr;
    for (const quorl::LiveCell& cell : pattern.cells) {
        if (cell.x < pattern.left || cell.x >= pattern.left + pattern.width || cell.y < pattern.top ||
            cell.y >= pattern.top + pattern.height)
            return false;
        if (previous && (cell.y < previous->y || (cell.y == previous->y && cell.x <= previous->x)))
            return false;
        previous = &cell;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // A small box as well as the grid's, so that short inputs reach "too large".
    for (const int maxSide : {999, 5})
        for (const quorl::TextPatternResult& result : {quorl::QUORL_READER(text, maxSide), quorl::readPatternText(text, maxSide)})
            if (!isSound(result, maxSide))
                std::abort();
    return 0;
}
