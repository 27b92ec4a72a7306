#include "display/windowbuffers.h"

#include "display/windowsystem.h"

#include <QThread>
#include <QThreadPool>
#include <QWindow>

#include <algorithm>
#include <cstring>
#include <latch>
#include <vector>

namespace quorl {

namespace {

// A copy of fewer pixels (a whole 1920 x 1080 screen's) stays on one
// thread: waking others costs more processor time than the copy saves.
constexpr qsizetype kPixelsForOneBand = qsizetype(1) << 22;
constexpr int kMostBands = 4;

QThreadPool& copyThreads()
{
    static QThreadPool* const threads = [] {
        auto* pool = new QThreadPool;
        pool->setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, kMostBands - 1));
        // Kept for the program's life: a frame that starts threads anew
        // spends more on them than on its copy.
        pool->setExpiryTimeout(-1);
        return pool;
    }();
    return *threads;
}

} // namespace

bool WindowBuffers::canShow(const QWindow& window)
{
    // At another scale the picture would have to be scaled on its way: Qt's
    // backing store does that.
    const QSize size = window.size();
    return windowSystem() == WindowSystem::X11 && window.devicePixelRatio() == 1.0 && size.width() <= kLargestSide &&
           size.height() <= kLargestSide;
}

QRegion coarsened(const QRegion& region, int maxRects)
{
    if (region.rectCount() <= maxRects)
        return region;
    const QRect bounds = region.boundingRect();
    const int stripeHeight = (bounds.height() + maxRects - 1) / maxRects;
    std::vector<QRect> stripes(static_cast<std::size_t>(maxRects));
    for (const QRect& rect : region) {
        const int first = (rect.top() - bounds.top()) / stripeHeight;
        const int last = (rect.bottom() - bounds.top()) / stripeHeight;
        for (int stripe = first; stripe <= last; ++stripe) {
            const QRect band(bounds.left(), bounds.top() + stripe * stripeHeight, bounds.width(), stripeHeight);
            stripes[std::size_t(stripe)] |= rect & band;
        }
    }
    // One rectangle to a stripe, top to bottom and apart: already the form
    // a region is made of.
    stripes.erase(std::remove_if(stripes.begin(), stripes.end(), [](const QRect& r) { return r.isEmpty(); }),
                  stripes.end());
    QRegion result;
    result.setRects(stripes.data(), int(stripes.size()));
    return result;
}

namespace {

// The region with the neighbours of each band joined where the gap between
// them holds at most gapArea pixels.
QRegion joinedAcrossGaps(const QRegion& region, qint64 gapArea)
{
    std::vector<QRect> rects;
    rects.reserve(std::size_t(region.rectCount()));
    for (const QRect& rect : region) {
        if (!rects.empty()) {
            QRect& last = rects.back();
            if (last.top() == rect.top() && last.bottom() == rect.bottom() &&
                (qint64(rect.left()) - last.right() - 1) * rect.height() <= gapArea) {
                last.setRight(rect.right());
                continue;
            }
        }
        rects.push_back(rect);
    }
    // Still the bands, top to bottom, and left to right within each: the
    // form a region is made of.
    QRegion joined;
    joined.setRects(rects.data(), int(rects.size()));
    return joined;
}

} // namespace

QRegion handedOver(const QRegion& region)
{
    QRegion joined = joinedAcrossGaps(region, kJoinedGapArea);
    // Gaps four times as large at each pass, until few enough rectangles are
    // left or each band is one (no gap holds more pixels than the bounding
    // box); a region of more bands than that is coarsened further.
    const qint64 bounds = qint64(region.boundingRect().width()) * region.boundingRect().height();
    for (qint64 gapArea = 4 * qint64(kJoinedGapArea); joined.rectCount() > kMostRectsHandedOver; gapArea *= 4) {
        joined = joinedAcrossGaps(joined, gapArea);
        if (gapArea >= bounds)
            break;
    }
    return coarsened(joined, kMostRectsHandedOver);
}

void copyRegion(const QImage& from, const QRegion& region, uchar* to, qsizetype toStride, QPoint offset)
{
    constexpr int kPixel = int(sizeof(QRgb));
    const QRect bounds = region.boundingRect() & from.rect();
    const auto copyBand = [&](int top, int bottom) {
        for (const QRect& rect : region) {
            const QRect area = rect & from.rect() & QRect(bounds.left(), top, bounds.width(), bottom - top + 1);
            if (area.isEmpty())
                continue;
            uchar* row = to + qsizetype(area.top() - offset.y()) * toStride + qsizetype(area.left() - offset.x()) * kPixel;
            for (int y = area.top(); y <= area.bottom(); ++y, row += toStride)
                std::memcpy(row, from.constScanLine(y) + area.left() * kPixel, std::size_t(area.width()) * kPixel);
        }
    };
    qsizetype pixels = 0;
    for (const QRect& rect : region)
        pixels += qsizetype((rect & bounds).width()) * (rect & bounds).height();
    QThreadPool& threads = copyThreads();
    const int bands = pixels < kPixelsForOneBand ? 1 : std::min(threads.maxThreadCount() + 1, kMostBands);
    const int height = bounds.height();
    std::latch finished(bands - 1);
    for (int band = 1; band < bands; ++band)
        threads.start([&, band] {
            copyBand(bounds.top() + height * band / bands, bounds.top() + height * (band + 1) / bands - 1);
            finished.count_down();
        });
    copyBand(bounds.top(), bounds.top() + height / bands - 1);
    finished.wait();
}

} // namespace quorl
