#include "view/drawingsurface.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QWindow>

#include <algorithm>
#include <cstring>
#include <utility>

namespace quorl {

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

DrawingSurface::DrawingSurface(QWidget* parent) : QWidget(parent), framePacer_(new FramePacer(*this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    // A grid of coordinates, not text: cell (0, 0) stays top left in a
    // right-to-left language, and so does what is kept on a resize.
    setLayoutDirection(Qt::LeftToRight);
    if (WindowBuffers::supported()) {
        // A window of its own, whose pixels only the surface puts there; the
        // widgets beside it (a menu bar) stay in their window's.
        QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
        setAttribute(Qt::WA_NativeWindow);
        setAttribute(Qt::WA_DontCreateNativeAncestors);
        setAttribute(Qt::WA_PaintOnScreen);
    }
    connect(framePacer_, &FramePacer::frameDue, this, &DrawingSurface::showDrawn);
}

QPaintEngine* DrawingSurface::paintEngine() const
{
    // Painting on the screen is done by the window buffers; every other
    // painter (a grab, the backing store) brings its own device.
    return nullptr;
}

void DrawingSurface::takeBuffers()
{
    if (buffers_ || !testAttribute(Qt::WA_PaintOnScreen))
        return;
    if (QWindow* const window = windowHandle())
        buffers_ = WindowBuffers::create(*window);
    if (!buffers_) {
        useBackingStore();
        return;
    }
    framePacer_->setBuffers(buffers_.get());
}

void DrawingSurface::useBackingStore()
{
    framePacer_->setBuffers(nullptr);
    buffers_.reset();
    setAttribute(Qt::WA_PaintOnScreen, false);
    // Qt's store holds nothing of the picture yet.
    update();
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
    if (!drawn_.isEmpty())
        framePacer_->scheduleShow();
}

int DrawingSurface::msUntilShown() const
{
    return drawn_.isEmpty() ? -1 : framePacer_->msUntilShown();
}

void DrawingSurface::showDrawn()
{
    const QRegion drawn = std::exchange(drawn_, QRegion());
    if (!isVisible() || framePacer_->finished())
        return; // showing it again will paint all of it
    takeBuffers();
    if (buffers_ && !buffers_->show(picture(), drawn))
        useBackingStore();
    else if (!buffers_)
        repaint(coarsened(drawn, kMostRectsHandedOver)); // painted now, and handed to the window system at once
    ++framesShown_;
    if (!drawn_.isEmpty())
        framePacer_->scheduleShow(); // what was drawn meanwhile
}

bool DrawingSurface::event(QEvent* event)
{
    // A window made anew (taken to another screen's kind of window, say)
    // needs buffers of its own.
    if (event->type() == QEvent::WinIdChange && buffers_) {
        framePacer_->setBuffers(nullptr);
        buffers_.reset();
        if (isVisible())
            takeBuffers();
    }
    return QWidget::event(event);
}

void DrawingSurface::paintEvent(QPaintEvent* event)
{
    matchPictureToSize();
    if (testAttribute(Qt::WA_PaintOnScreen) && !redirected(nullptr)) {
        // The window system lost this part of the window, or never had it:
        // the buffers put back what the last frames showed there, or it goes
        // with the next frame.
        if (!buffers_ || !buffers_->restore(event->region() & rect()))
            markDrawn(event->region());
        return;
    }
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
    copyRegion(picture_, region & inStore, store.bits(), store.bytesPerLine(), -offset);
    return true;
}

void DrawingSurface::showEvent(QShowEvent* event)
{
    framePacer_->resume();
    QWidget::showEvent(event);
    takeBuffers();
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
