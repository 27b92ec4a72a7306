#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRegion>

#include <memory>

class QWindow;

namespace quorl {

// Pixel buffers shared with the display server, through which a native
// window shows a picture of the program's own without Qt's backing store:
// a frame copies what changed into a buffer the server has done with and
// hands it over, and never waits for the server to take it. On X11 that is
// a shared-memory image put into the window; on Wayland, shared-memory
// buffers attached to the window's own surface.
class WindowBuffers : public QObject {
    Q_OBJECT
public:
    // Whether this window system can show a window through buffers of ours;
    // where it cannot, Qt's backing store shows it.
    static bool supported();
    // Buffers for the native window, or null where the display server offers
    // none that can be used (no shared memory, a scaled screen): then Qt's
    // backing store shows the window.
    static std::unique_ptr<WindowBuffers> create(QWindow& window);
    ~WindowBuffers() override = default;

    // Whether a frame can be handed over at once: a buffer is free and, where
    // the compositor paces the frames, it has asked for the next one.
    // Otherwise ready() follows when it is.
    virtual bool isReady() const = 0;
    // Whether the display server says when the next frame is wanted (Wayland);
    // otherwise the program shows a frame at each refresh of the screen.
    virtual bool pacesFrames() const = 0;
    // Shows `region` of the picture, whose pixel (0, 0) is the window's top
    // left: what was drawn since the last frame, in as many rectangles as it
    // takes. Copies it, and whatever the buffer missed since it last went to
    // the server, into a free buffer, and hands that over in at most
    // kMostRectsHandedOver rectangles. A picture of a new
    // size takes buffers of that size. Called when isReady(), or after a
    // second's wait for it, when a torn frame is better than none. False when
    // no buffer could be had (of that size): Qt's backing store shows the
    // window from then on.
    virtual bool show(const QImage& picture, const QRegion& region) = 0;
    // Puts `region` on the screen again as the last frames left it, where
    // the window system lost it (an expose): true when the buffers hold all
    // of it, false when it must be shown anew from the picture.
    virtual bool restore(const QRegion& region) = 0;
    // Counts the frames handed to the display server.
    quint64 framesShown() const { return framesShown_; }

signals:
    void ready();

protected:
    WindowBuffers() = default;
    quint64 framesShown_ = 0;
};

// The most rectangles one screen update hands the window system: every one
// becomes a request, and a compositor that reads them too slowly fills the
// connection, which ends the program. A few larger ones cost less than a
// thousand small ones.
inline constexpr int kMostRectsHandedOver = 64;

// The region within at most maxRects rectangles, covering all of it: where
// it has more, the bounding box of its part in each of maxRects horizontal
// stripes of equal height.
/* maxRects >= 1 */
QRegion coarsened(const QRegion& region, int maxRects);

// Copies the pixels of `region` of `from` into `to`, an image of the same
// format whose pixel (0, 0) stands for pixel `offset` of `from`, with rows
// `toStride` bytes apart and room for every pixel of the region. A large
// region is copied in bands of rows on a few threads at once.
void copyRegion(const QImage& from, const QRegion& region, uchar* to, qsizetype toStride, QPoint offset = {});

} // namespace quorl
