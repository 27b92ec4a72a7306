// libFuzzer target: any bytes as a pattern text, read by the one reader that
// QUORL_READER names, and by the reader that tells the kinds apart.
#include "patterns/patterntext.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const quorl::TextPatternResult& result : {quorl::QUORL_READER(text, 999), quorl::readPatternText(text, 999)}) {
        const quorl::TextPattern& pattern = result.pattern;
        if (result.outcome != quorl::TextPatternResult::Outcome::Read)
            continue;
        // Every cell read lies in its bounding box, and the box fits.
        if (pattern.width > 999 || pattern.height > 999)
            std::abort();
        for (const quorl::LiveCell& cell : pattern.cells)
            if (cell.x < pattern.left || cell.x >= pattern.left + pattern.width || cell.y < pattern.top ||
                cell.y >= pattern.top + pattern.height)
                std::abort();
    }
    return 0;
}
