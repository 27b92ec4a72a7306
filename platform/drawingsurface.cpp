#include "platform/drawingsurface.h"

#include "platform/lastframe.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cstring>

namespace quorl {

namespace {

// Longer than any compositor takes for a frame of a window it shows.
constexpr qint64 kFrameWaitLimitMs = 1000;
// Showing takes at most about this share of the time: where a frame costs
// much (a busy display server, or a toolkit that copies its whole last
// buffer), fewer frames reach the screen and the generations keep their rate.
constexpr qint64 kShowTimeShare = 5;
// Yet the screen follows at least this often.
constexpr qint64 kLongestFrameMs = 500;
// On X11 a frame that takes longer to show goes to the screen in slices of
// about this long, one after each generation, so that none holds up the
// next; between two slices a generation has this long.
constexpr qint64 kSliceMs = 3;
constexpr int kSliceGapMs = 5;

} // namespace

std::vector<QPoint> circleOutline(int radius)
{
    std::vector<QPoint> points;
    if (radius < 0)
        return points;
    // Midpoint circle: walk one octant and mirror it into the other seven.
    int x = radius;
    int y = 0;
    int error = 1 - radius;
    while (x >= y) {
        for (const QPoint p : {QPoint(x, y), QPoint(y, x), QPoint(-y, x), QPoint(-x, y), QPoint(-x, -y),
                               QPoint(-y, -x), QPoint(y, -x), QPoint(x, -y)})
            points.push_back(p);
        ++y;
        if (error < 0) {
            error += 2 * y + 1;
        } else {
            --x;
            error += 2 * (y - x) + 1;
        }
    }
    std::sort(points.begin(), points.end(), [](QPoint a, QPoint b) {
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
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

void DrawingSurface::finishShowing(int timeoutMs)
{
    showTimer_.stop();
    slices_.clear();
    waitingForFrame_ = false;
    waitForLastFrame(*window(), timeoutMs);
}

DrawingSurface::DrawingSurface(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    // A grid of coordinates, not text: cell (0, 0) stays top left in a
    // right-to-left language, and so does what is kept on a resize.
    setLayoutDirection(Qt::LeftToRight);
    showTimer_.setSingleShot(true);
    showTimer_.setTimerType(Qt::PreciseTimer);
    connect(&showTimer_, &QTimer::timeout, this, &DrawingSurface::requestShow);
}

void DrawingSurface::matchPictureToSize()
{
    if (picture_.size() == size())
        return;
    ++revision_;
    // Enlarging keeps what was drawn and shows the background in the new area.
    QImage resized(size(), picture_.isNull() ? QImage::Format_RGB32 : picture_.format());
    resized.fill(kBackground);
    if (!picture_.isNull()) {
        const int rows = std::min(picture_.height(), resized.height());
        const int bytes = std::min(picture_.width(), resized.width()) * int(sizeof(QRgb));
        for (int y = 0; y < rows; ++y)
            std::copy_n(picture_.constScanLine(y), bytes, resized.scanLine(y));
    }
    picture_ = std::move(resized);
}

const QImage& DrawingSurface::picture()
{
    matchPictureToSize();
    return picture_;
}

PixelRows DrawingSurface::pixels()
{
    matchPictureToSize();
    return {reinterpret_cast<QRgb*>(picture_.bits()), picture_.bytesPerLine() / qsizetype(sizeof(QRgb)),
            picture_.width(), picture_.height()};
}

void DrawingSurface::clear()
{
    matchPictureToSize();
    picture_.fill(kBackground);
    ++revision_;
    markDrawn(rect());
}

void DrawingSurface::horizontalLine(int x1, int x2, int y, QRgb colour)
{
    const PixelRows p = pixels();
    if (x1 > x2)
        std::swap(x1, x2);
    x1 = std::max(x1, 0);
    x2 = std::min(x2, p.width - 1);
    if (y < 0 || y >= p.height || x1 > x2)
        return;
    std::fill(p.row(y) + x1, p.row(y) + x2 + 1, colour);
    markDrawn(QRect(QPoint(x1, y), QPoint(x2, y)));
}

void DrawingSurface::verticalLine(int x, int y1, int y2, QRgb colour)
{
    const PixelRows p = pixels();
    if (y1 > y2)
        std::swap(y1, y2);
    y1 = std::max(y1, 0);
    y2 = std::min(y2, p.height - 1);
    if (x < 0 || x >= p.width || y1 > y2)
        return;
    for (int y = y1; y <= y2; ++y)
        p.row(y)[x] = colour;
    markDrawn(QRect(QPoint(x, y1), QPoint(x, y2)));
}

void DrawingSurface::circle(int cx, int cy, int radius, QRgb colour)
{
    const PixelRows p = pixels();
    for (const QPoint offset : circleOutline(radius)) {
        const int x = cx + offset.x();
        const int y = cy + offset.y();
        if (x >= 0 && x < p.width && y >= 0 && y < p.height)
            p.row(y)[x] = colour;
    }
    if (radius >= 0)
        markDrawn(QRect(cx - radius, cy - radius, 2 * radius + 1, 2 * radius + 1));
}

void DrawingSurface::markDrawn(const QRect& area) { markDrawn(QRegion(area)); }

void DrawingSurface::markDrawn(const QRegion& area)
{
    // A region, not one bounding rectangle: a glider in one corner and a
    // blinker in the other repaint a few hundred pixels, not the screen.
    drawn_ += area & rect();
    scheduleShow();
}

void DrawingSurface::scheduleShow()
{
    if (showTimer_.isActive() || waitingForFrame_ || !slices_.empty() || drawn_.isEmpty())
        return;
    // One screen update once the current event is done, however many shapes
    // it drew, and on screen no more than one for each frame of the screen:
    // what is drawn between two frames could never be seen alone.
    qint64 wait = 0;
    if (isVisible() && shownClock_.isValid()) {
        const qreal rate = screen() ? screen()->refreshRate() : 0;
        const qint64 refresh = rate > 0 ? qint64(1000.0 / rate) : 16;
        const qint64 frame = std::clamp(kShowTimeShare * showMs_, refresh, std::max(refresh, kLongestFrameMs));
        wait = std::clamp<qint64>(frame - shownClock_.elapsed(), 0, frame);
    }
    showTimer_.start(int(wait));
}

void DrawingSurface::requestShow()
{
    // A Wayland compositor tells when it has taken the last frame; updating
    // before that makes Qt wait for it, and the generations with it. The
    // window's next update request comes then (on other platforms, soon).
    QWindow* const frames = isVisible() ? window()->windowHandle() : nullptr;
    // A frame that never came (the window gone, or its request lost) does
    // not keep the drawing from the screen for good.
    if (!frames || waitingForFrame_) {
        waitingForFrame_ = false;
        showDrawn();
        return;
    }
    if (frames != frameSource_) {
        if (frameSource_)
            frameSource_->removeEventFilter(this);
        frameSource_ = frames;
        frames->installEventFilter(this);
    }
    waitingForFrame_ = true;
    frames->requestUpdate();
    showTimer_.start(int(kFrameWaitLimitMs));
}

bool DrawingSurface::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != frameSource_ || event->type() != QEvent::UpdateRequest || !waitingForFrame_)
        return QWidget::eventFilter(watched, event);
    waitingForFrame_ = false;
    showTimer_.stop();
    showDrawn();
    // The widget window would answer the request by repainting all of
    // itself; what it asked for is painted already.
    return true;
}

void DrawingSurface::showDrawn()
{
    if (slices_.empty()) {
        shownClock_.start();
        // Every rectangle becomes a request to the window system: a
        // compositor that reads them too slowly fills the connection, which
        // ends the program. A few larger ones cost less than a thousand
        // small ones.
        const QRegion shown = coarsened(drawn_, kMaxShownRects);
        drawn_ = QRegion();
        if (!isVisible())
            return; // showing it again will paint all of it
        slices_.assign(shown.begin(), shown.end());
        // Each Wayland commit costs a copy of the whole last buffer (Qt's
        // shared-memory store), so there a frame goes in one piece.
        const bool sliced = QGuiApplication::platformName() == QLatin1String("xcb") && showMs_ > kSliceMs;
        const qint64 slices = sliced ? std::min<qint64>((showMs_ + kSliceMs - 1) / kSliceMs, qint64(slices_.size())) : 1;
        rectsPerSlice_ = int((qint64(slices_.size()) + slices - 1) / slices);
        frameShowNs_ = 0;
    }
    // The next slice, top to bottom; the rectangles are apart and in order,
    // the form a region is made of.
    const auto end = slices_.begin() + std::min<std::ptrdiff_t>(rectsPerSlice_, std::ssize(slices_));
    QRegion slice;
    slice.setRects(&*slices_.begin(), int(end - slices_.begin()));
    slices_.erase(slices_.begin(), end);
    // Painted now, and handed to the window system at once: all that the
    // screen costs this program is in this one call, which is what the
    // next frame's wait is made from.
    QElapsedTimer showing;
    showing.start();
    repaint(slice);
    frameShowNs_ += showing.nsecsElapsed();
    if (!slices_.empty()) {
        QTimer::singleShot(kSliceGapMs, Qt::PreciseTimer, this, &DrawingSurface::showDrawn);
        return;
    }
    showMs_ = frameShowNs_ / 1000000;
    ++framesShown_;
    scheduleShow(); // what was drawn meanwhile
}

void DrawingSurface::paintEvent(QPaintEvent* event)
{
    matchPictureToSize();
    QPainter painter(this);
    QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    QImage* store = device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
    // Kept in the backing store's own format, the picture is copied to it as
    // it is, with no conversion of its pixels at every frame. Both formats
    // hold an opaque pixel in the same bytes.
    if (store && store->format() != picture_.format() &&
        (store->format() == QImage::Format_RGB32 || store->format() == QImage::Format_ARGB32_Premultiplied))
        picture_.reinterpretAsFormat(store->format());
    if (store && copyRows(painter, *store, event->region()))
        return;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // On a high-density screen each pixel of the picture becomes a block of
    // device pixels; no smoothing, so the outlines stay crisp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect& area : event->region())
        painter.drawImage(area, picture_, area);
}

bool DrawingSurface::copyRows(const QPainter& painter, QImage& store, const QRegion& region) const
{
    // Where a pixel of the picture is one pixel of the store, its rows are
    // copied straight in: what drawImage does for each rectangle, without
    // clipping each one against the whole region, which grows with the
    // square of the rectangles' number.
    const QTransform toStore = painter.deviceTransform();
    const QPoint offset(int(toStore.dx()), int(toStore.dy()));
    if (toStore.type() > QTransform::TxTranslate || QPointF(offset) != QPointF(toStore.dx(), toStore.dy()) ||
        store.format() != picture_.format() || !store.isDetached())
        return false;
    const QRect inStore = store.rect().translated(-offset) & picture_.rect();
    uchar* const storeBits = store.bits();
    const qsizetype storeStride = store.bytesPerLine();
    constexpr int kPixel = int(sizeof(QRgb));
    for (const QRect& rect : region) {
        const QRect area = rect & inStore;
        if (area.isEmpty())
            continue;
        uchar* to = storeBits + (area.top() + offset.y()) * storeStride + (area.left() + offset.x()) * kPixel;
        for (int y = area.top(); y <= area.bottom(); ++y, to += storeStride)
            std::memcpy(to, picture_.constScanLine(y) + area.left() * kPixel, std::size_t(area.width()) * kPixel);
    }
    return true;
}

void DrawingSurface::resizeEvent(QResizeEvent* event)
{
    matchPictureToSize();
    QWidget::resizeEvent(event);
    emit resized();
}

void DrawingSurface::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event->position());
}

} // namespace quorl
