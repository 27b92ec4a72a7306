#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <vector>

namespace quorl {

inline constexpr QRgb kBackground = qRgb(255, 255, 255);

// Offsets from the centre of the pixels of a one-pixel circle outline,
// top row first and left to right within a row. Radius 0 is the centre
// pixel alone; a negative radius has no pixels.
std::vector<QPoint> circleOutline(int radius);

// The region within at most maxRects rectangles, covering all of it: where
// it has more, the bounding box of its part in each of maxRects horizontal
// stripes of equal height.
/* maxRects >= 1 */
QRegion coarsened(const QRegion& region, int maxRects);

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
// marks what changed and the window shows it once the current event is done,
// on screen at most once for each frame of the screen, and only when the
// window system is ready for the next frame. Showing never holds up the
// drawing for long: a costly frame waits longer, or goes out in slices.
class DrawingSurface : public QWidget {
    Q_OBJECT
public:
    explicit DrawingSurface(QWidget* parent = nullptr);

    // The most rectangles one screen update hands the window system.
    static constexpr int kMaxShownRects = 64;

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

    // Before its window is hidden or destroyed: shows nothing more and, on
    // Wayland, waits (at most timeoutMs) until the compositor has answered
    // the window's last frame. Qt 6.4 crashes when a window goes away while
    // that answer is on its way to it. Elsewhere it returns at once.
    void finishShowing(int timeoutMs = 500);

    const QImage& picture();
    // Counts the times the whole picture changed at once: cleared, or cut or
    // grown to a new size. Whoever remembers what it drew forgets it then.
    quint64 revision() const { return revision_; }
    // What has been drawn and waits to be shown.
    const QRegion& drawnRegion() const { return drawn_; }
    // Counts the frames handed to the window system whole.
    quint64 framesShown() const { return framesShown_; }

signals:
    void pressed(QPointF position);
    void resized();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void matchPictureToSize();
    // Waits for the next frame's time, unless something is on its way.
    void scheduleShow();
    // Asks the window for its next frame; showDrawn follows when it comes.
    void requestShow();
    // Shows what was drawn, or the next slice of the frame being shown.
    void showDrawn();
    // Copies the region of the picture into the image the painter paints
    // on, when that is plain; false, copying nothing, otherwise.
    bool copyRows(const QPainter& painter, QImage& store, const QRegion& region) const;

    QImage picture_;
    QRegion drawn_;
    quint64 revision_ = 0;
    QTimer showTimer_;          // runs while something drawn waits for its frame's time, or for the frame
    QElapsedTimer shownClock_;  // since the last screen update
    QPointer<QWindow> frameSource_; // the window whose frames we wait for
    bool waitingForFrame_ = false;
    qint64 showMs_ = 0;         // how long the last frame took to show
    std::vector<QRect> slices_; // what is left to show of this frame
    int rectsPerSlice_ = 1;
    qint64 frameShowNs_ = 0;
    quint64 framesShown_ = 0;
};

} // namespace quorl
