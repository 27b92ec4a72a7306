#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace quorl::test {

// What the window shows of one of its widgets, in RGB32, one pixel to a pixel
// of the widget however many device pixels the screen gives it: read from
// the screen where the platform allows it; on Wayland, where no client may
// read the screen, from the window's backing store.
QImage shownOnScreen(QWidget& window, const QWidget& part);

// The picture of `area`, in pixels of a widget, from an image of it in
// device pixels, `ratio` of them to a pixel each way: each pixel read at
// the centre of the device pixels it covers. Without an area, the whole
// image at its own device pixel ratio.
QImage atOnePixelEach(const QImage& device, QRect area, qreal ratio);
QImage atOnePixelEach(const QImage& device);

// Empty when the two pictures are the same in RGB32; otherwise what
// differs: the sizes, or how many pixels, the box around them and the
// first one's colour in each.
QString pictureDifference(const QImage& actual, const QImage& expected);

} // namespace quorl::test
