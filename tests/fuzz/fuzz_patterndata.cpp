// libFuzzer target: any bytes as the contents of a file that Open reads, or
// a dropped text: grid images, pattern texts in UTF-8 or UTF-16, and gzip.
#include "patterns/patternfile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::unique_ptr<quorl::World> world = [] {
        auto made = std::make_unique<quorl::World>();
        made->setExtent(1000, 1000, 1); // the largest extent, 999 x 999
        return made;
    }();
    static const std::vector<quorl::CellState> before(quorl::kCellCount, quorl::CellState(7));
    std::copy(before.begin(), before.end(), world->bytes().begin());
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const quorl::PatternReading reading = quorl::readPatternData(bytes, QStringLiteral("fuzz"), *world);
    // A refusal leaves every cell as it was, and says why.
    if (!reading.read &&
        (reading.refusal.isEmpty() || std::memcmp(before.data(), world->bytes().data(), before.size()) != 0))
        std::abort();
    return 0;
}
