#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRegion>

#include <memory>

class QWindow;

namespace quorl {

// Pixel buffers shared with the X server, through which a native window
// shows a picture of the program's own without Qt's backing store: a frame
// copies what changed into a buffer the server has done with and hands it
// over, and never waits for the server to take it.
class WindowBuffers : public QObject {
    Q_OBJECT
public:
    // Whether buffers of ours can show the window as it is now: on an X
    // server, at one device pixel per pixel of the picture, and no larger
    // than kLargestSide each way. Elsewhere Qt's backing store shows it.
    static bool canShow(const QWindow& window);
    // Buffers for the native window, or null where canShow says no or the
    // display server offers none that can be used (no shared memory, or
    // pixels not 32-bit TrueColor in a QImage's order). Made with the X
    // server's buffers, in x11windowbuffers.cpp.
    static std::unique_ptr<WindowBuffers> create(QWindow& window);
    ~WindowBuffers() override = default;

    // Whether a frame can be handed over at once: a buffer is free.
    // Otherwise ready() follows when it is.
    virtual bool isReady() const = 0;
    // Shows `region` of the picture, whose pixel (0, 0) is the window's top
    // left: what was drawn since the last frame, in as many rectangles as it
    // takes. Copies it, and whatever the buffer missed since it last went to
    // the server, into a free buffer, and hands just the region over. A
    // picture of a new size takes buffers of that size. Called when
    // isReady(), or after a second's wait for it, when a torn frame is
    // better than none. False when no buffer could be had (of that size):
    // Qt's backing store shows the window then.
    virtual bool show(const QImage& picture, const QRegion& region) = 0;
    // Puts `region` on the screen again as the last frames left it, where
    // the window system lost it (an expose): true when the buffers hold all
    // of it, false when it must be shown anew from the picture.
    virtual bool restore(const QRegion& region) = 0;
signals:
    void ready();

protected:
    WindowBuffers() = default;
};

// The largest side of a buffer: a window far beyond any screen is shown by Qt.
inline constexpr int kLargestSide = 16384;

// The most rectangles one screen update painted by Qt hands the window
// system: every one becomes a request, and a compositor that reads them too
// slowly fills the connection, which ends the program. 2048 damage requests
// take 48 KiB, about a quarter of what a local socket holds.
inline constexpr int kMostRectsHandedOver = 2048;

// Where neighbouring rectangles of a region handed to the window system are
// joined: a gap of at most this many pixels costs the program and the
// compositor less to copy and composite than one more rectangle to take
// apart, add to their regions and composite on its own. Measured on sway at
// 3840 x 2160: joining gaps of one tile at cell size 10 (two at 5) cut the
// compositor's time by an eighth to a third against the bare tiles at no
// cost of ours; joining wider ones cost us more than it saved the
// compositor.
inline constexpr int kJoinedGapArea = 1024;

// The region within at most maxRects rectangles, covering all of it: where
// it has more, the bounding box of its part in each of maxRects horizontal
// stripes of equal height.
/* maxRects >= 1 */
QRegion coarsened(const QRegion& region, int maxRects);

// What a screen update painted by Qt hands the window system for the
// region: in each band of the region (its rectangles of one height side by
// side), neighbours at most kJoinedGapArea pixels apart become one; where
// that leaves more than kMostRectsHandedOver rectangles, wider gaps are
// joined, and at the last the region is coarsened to that many.
QRegion handedOver(const QRegion& region);

// Copies the pixels of `region` of `from` into `to`, an image of the same
// format whose pixel (0, 0) stands for pixel `offset` of `from`, with rows
// `toStride` bytes apart and room for every pixel of the region. A large
// region is copied in bands of rows on a few threads at once.
void copyRegion(const QImage& from, const QRegion& region, uchar* to, qsizetype toStride, QPoint offset = {});

} // namespace quorl
