#pragma once

#include "display/windowbuffers.h"
#include "view/framepacer.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

namespace quorl {

namespace test {
struct DrawingSurfaceInside;
}

inline constexpr QRgb kBackground = qRgb(255, 255, 255);

// Offsets from the centre of the pixels of a one-pixel circle outline,
// top row first and left to right within a row. Radius 0 is the centre
// pixel alone; a negative radius has no pixels.
std::vector<QPoint> circleOutline(int radius);

// The rows of pixels that whole-grid passes write straight into.
struct PixelRows {
    QRgb* bits = nullptr;
    qsizetype stride = 0; // in pixels
    int width = 0;
    int height = 0;
    QRgb* row(int y) const { return bits + stride * y; }
};

// The main window's drawing surface: pixels with the origin top-left and y
// downwards, one pixel per logical pixel of the window. It keeps a picture of
// everything drawn, so that uncovering the window shows it again; drawing
// marks what changed, and the window shows it when its frame pacer says the
// frame is due, with the picture as it stands then.
//
// Where window buffers can show it (WindowBuffers::canShow), a native window
// of its own covers the surface, shown through buffers shared with the
// display server: a frame copies what changed into one and hands it over,
// with no wait for the server to take it. Elsewhere, and as soon as the
// window goes to a screen where they cannot, that window goes and the
// surface is painted through Qt's backing store as any widget is.
class DrawingSurface : public QWidget {
    Q_OBJECT
public:
    explicit DrawingSurface(QWidget* parent = nullptr);
    ~DrawingSurface() override;

    // The whole surface in the background colour.
    void clear();
    // Solid one-pixel lines and outlines, clipped to the surface; both end points are drawn.
    void horizontalLine(int x1, int x2, int y, QRgb colour);
    void verticalLine(int x, int y1, int y2, QRgb colour);
    void circle(int cx, int cy, int radius, QRgb colour);

    // Direct access for drawing many shapes at once; report what was changed
    // with markDrawn.
    PixelRows pixels();
    void markDrawn(const QRect& area);
    void markDrawn(const QRegion& area);

    // When what was drawn is shown; before the window goes, its
    // finishShowing ends the showing.
    FramePacer& framePacer() { return *framePacer_; }

    const QImage& picture();
    // Counts the times the whole picture changed at once: cleared, or cut or
    // grown to a new size. Whoever remembers what it drew forgets it then.
    quint64 revision() const { return revision_; }
    // Counts the frames handed to the window system.
    quint64 framesShown() const { return framesShown_; }
    // Whether the surface is shown through window buffers of its own now;
    // otherwise Qt's backing store shows it.
    bool showsThroughOwnBuffers() const { return buffers_ != nullptr; }

signals:
    void pressed(QPointF position);
    void resized();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    friend class ScreenWindow;
    friend struct test::DrawingSurfaceInside;

    void matchPictureToSize();
    // Shows what was drawn.
    void showDrawn();
    // Takes window buffers where they can show the window as it is now, and
    // lets go of them where they cannot.
    void followDisplay();
    void takeBuffers();
    void letGoOfBuffers();
    // The window system lost this part of the screen window: the buffers
    // put it back, or it goes with the next frame.
    void restoreLost(const QRegion& region);
    // Paints the region of the picture on the widget (the surface, or its
    // screen window when it is painted elsewhere than on the screen).
    void paintPicture(QWidget& widget, const QRegion& region);
    // Copies the region of the picture into the image the painter paints
    // on, when that is plain; false, copying nothing, otherwise.
    bool copyRows(const QPainter& painter, QImage& store, const QRegion& region) const;

    QImage picture_;
    QRegion drawn_;
    quint64 revision_ = 0;
    FramePacer* framePacer_; // a child: when what was drawn is shown
    quint64 framesShown_ = 0;
    // Where the buffers could not be had on the window's screen, they are
    // not asked for again until it goes to another.
    bool buffersRefused_ = false;
    std::unique_ptr<QWidget> screenWindow_;  // the native window the buffers show
    std::unique_ptr<WindowBuffers> buffers_; // goes before the window it shows
};

} // namespace quorl
