#include "view/drawingsurface.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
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

// The native window that window buffers show the surface in. It covers the
// surface; what the window system asks it to paint again, the surface puts
// back, and presses go on to the surface, which it leaves them to.
class ScreenWindow : public QWidget {
public:
    explicit ScreenWindow(DrawingSurface& surface) : QWidget(&surface), surface_(surface)
    {
        // A window of its own, whose pixels only the buffers put there; the
        // widgets beside it (a menu bar) stay in their window's.
        QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
        setAttribute(Qt::WA_NativeWindow);
        setAttribute(Qt::WA_DontCreateNativeAncestors);
        setAttribute(Qt::WA_PaintOnScreen);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(surface.rect());
    }

    // Painting on the screen is done by the window buffers; every other
    // painter (a grab) brings its own device.
    QPaintEngine* paintEngine() const override { return nullptr; }

    // The native window that the buffers were made for.
    void takenBy(WId window) { bufferedWindow_ = window; }

protected:
    bool event(QEvent* event) override
    {
        // A window made anew needs buffers of its own.
        if (event->type() == QEvent::WinIdChange && bufferedWindow_ && internalWinId() != bufferedWindow_)
            QMetaObject::invokeMethod(&surface_, [surface = &surface_] {
                surface->letGoOfBuffers();
                surface->followDisplay();
            }, Qt::QueuedConnection);
        return QWidget::event(event);
    }

    void paintEvent(QPaintEvent* event) override
    {
        if (redirected(nullptr))
            surface_.paintPicture(*this, event->region());
        else
            surface_.restoreLost(event->region() & rect());
    }

private:
    DrawingSurface& surface_;
    WId bufferedWindow_ = 0;
};

DrawingSurface::DrawingSurface(QWidget* parent) : QWidget(parent), framePacer_(new FramePacer(*this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    // A grid of coordinates, not text: cell (0, 0) stays top left in a
    // right-to-left language, and so does what is kept on a resize.
    setLayoutDirection(Qt::LeftToRight);
    connect(framePacer_, &FramePacer::frameDue, this, &DrawingSurface::showDrawn);
}

// Out of line: ScreenWindow is complete here.
DrawingSurface::~DrawingSurface() = default;

void DrawingSurface::followDisplay()
{
    const QWindow* const shownIn = window()->windowHandle();
    const bool buffersServe = isVisible() && shownIn && WindowBuffers::canShow(*shownIn) && !buffersRefused_;
    if (buffersServe && !buffers_)
        takeBuffers();
    else if (!buffersServe && buffers_)
        letGoOfBuffers();
}

void DrawingSurface::takeBuffers()
{
    auto screenWindow = std::make_unique<ScreenWindow>(*this);
    screenWindow->show();
    if (QWindow* const native = screenWindow->windowHandle())
        buffers_ = WindowBuffers::create(*native);
    if (!buffers_) {
        buffersRefused_ = true;
        return;
    }
    screenWindow->takenBy(screenWindow->winId());
    screenWindow_ = std::move(screenWindow);
    framePacer_->setBuffers(buffers_.get());
    // The new window shows nothing yet.
    markDrawn(rect());
}

void DrawingSurface::letGoOfBuffers()
{
    framePacer_->setBuffers(nullptr);
    buffers_.reset();
    screenWindow_.reset();
    // Qt's store holds nothing of the picture where the window was.
    update();
}

void DrawingSurface::restoreLost(const QRegion& region)
{
    if (!buffers_ || !buffers_->restore(region))
        markDrawn(region);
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

void DrawingSurface::showDrawn()
{
    if (!isVisible() || framePacer_->state() == FramePacer::State::Finished) {
        drawn_ = QRegion(); // showing it again will paint all of it
        return;
    }
    // The window may have gone to a screen of another scale since the last
    // frame: the buffers follow it before this one.
    followDisplay();
    const QRegion drawn = std::exchange(drawn_, QRegion());
    if (drawn.isEmpty())
        return;
    if (buffers_ && !buffers_->show(picture(), drawn)) {
        buffersRefused_ = true;
        letGoOfBuffers();
    } else if (!buffers_) {
        repaint(handedOver(drawn)); // painted now, and handed to the window system at once
    }
    ++framesShown_;
    if (!drawn_.isEmpty())
        framePacer_->scheduleShow(); // what was drawn meanwhile
}

bool DrawingSurface::event(QEvent* event)
{
    // On another screen the buffers may serve where they did not, or no
    // longer serve: after Qt has moved the window there, the display path
    // follows. Qt workaround (seen in 6.4): a widget hears of its window's
    // new screen only through this internal event (QWidget has no signal of
    // it, and the window handle's is lost whenever Qt makes the handle anew);
    // on a Qt upgrade, look for a public one.
    if (event->type() == QEvent::ScreenChangeInternal) {
        buffersRefused_ = false;
        QMetaObject::invokeMethod(this, &DrawingSurface::followDisplay, Qt::QueuedConnection);
    }
    return QWidget::event(event);
}

void DrawingSurface::paintEvent(QPaintEvent* event) { paintPicture(*this, event->region()); }

void DrawingSurface::paintPicture(QWidget& widget, const QRegion& region)
{
    matchPictureToSize();
    QPainter painter(&widget);
    QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    QImage* store = device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
    // Kept in the backing store's own format, the picture is copied to it as
    // it is, with no conversion of its pixels at every frame. Both formats
    // hold an opaque pixel in the same bytes.
    if (store && store->format() != picture_.format() &&
        (store->format() == QImage::Format_RGB32 || store->format() == QImage::Format_ARGB32_Premultiplied))
        picture_.reinterpretAsFormat(store->format());
    if (store && copyRows(painter, *store, region))
        return;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // On a high-density screen each pixel of the picture becomes a block of
    // device pixels; no smoothing, so the outlines stay crisp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect& area : region)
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
    followDisplay();
}

void DrawingSurface::resizeEvent(QResizeEvent* event)
{
    matchPictureToSize();
    if (screenWindow_)
        screenWindow_->setGeometry(rect());
    QWidget::resizeEvent(event);
    followDisplay();
    emit resized();
}

void DrawingSurface::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event->position());
}

} // namespace quorl
