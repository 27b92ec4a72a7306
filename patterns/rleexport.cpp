#include "patterns/rleexport.h"

#include "patterns/patternfile.h"
#include "patterns/formats/rletext.h"
#include "platform/language.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace quorl {

namespace {

void tellError(const QString& text) { std::fprintf(stderr, "quorl: %s\n", text.toLocal8Bit().constData()); }

// Open places a text inside the border (rows and columns 0 and 1000), which
// no generation changes: live cells there would give RLE that Open refuses as
// too large. They are emptied, and their number returned.
int emptyTheBorder(World& world)
{
    int emptied = 0;
    for (int y = 0; y < kGridSide; ++y)
        for (int x = 0; x < kGridSide; ++x) {
            const bool border = x == 0 || y == 0 || x == kGridSide - 1 || y == kGridSide - 1;
            if (border && isLive(world.at(x, y))) {
                world.at(x, y) = Empty;
                ++emptied;
            }
        }
    return emptied;
}

} // namespace

int exportPatternAsRle(const QString& path)
{
    auto world = std::make_unique<World>();
    // The largest extent: a surface of 1000 cells each way gives 999, so that
    // every text Open could read in some window is read here.
    constexpr int kCellSize = 5;
    world->setExtent((kMaxExtent + 1) * kCellSize, (kMaxExtent + 1) * kCellSize, kCellSize);
    if (const PatternReading reading = readPatternFile(path, *world); !reading.read) {
        tellError(reading.refusal);
        return 1;
    }
    if (const int leftOut = emptyTheBorder(*world); leftOut > 0)
        tellError(QCoreApplication::translate("RleExport", "Live cells of \"%1\" left out of its RLE, in the grid's "
                                                           "border (row or column 0 or %2), where Open places no "
                                                           "pattern: %3.")
                      .arg(path, localCount(kGridSide - 1), localCount(leftOut)));
    const std::string text = rleText(world->bytes());
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (!written || std::fflush(stdout) != 0) {
        const int error = errno;
        tellError(QCoreApplication::translate("RleExport", "The RLE of \"%1\" could not be written to standard "
                                                           "output: %2.")
                      .arg(path, QString::fromLocal8Bit(std::strerror(error))));
        return 1;
    }
    return 0;
}

} // namespace quorl
