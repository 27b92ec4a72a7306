#include "patterns/rleexport.h"

#include "patterns/patternfile.h"
#include "patterns/rletext.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace quorl {

namespace {

void tellError(const QString& text) { std::fprintf(stderr, "quorl: %s\n", text.toLocal8Bit().constData()); }

} // namespace

int exportPatternAsRle(const QString& path)
{
    auto world = std::make_unique<World>();
    // The largest extent: a surface of 1000 cells each way gives 999, so that
    // every text Open could read in some window is read here.
    constexpr int kCellSize = 5;
    world->setExtent((kMaxExtent + 1) * kCellSize, (kMaxExtent + 1) * kCellSize, kCellSize);
    if (const std::optional<QString> failure = readPatternFile(path, *world)) {
        tellError(*failure);
        return 1;
    }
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
