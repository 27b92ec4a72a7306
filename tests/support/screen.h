#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace quorl::test {

// What the window shows of one of its widgets, in RGB32: read from the
// screen where the platform allows it; on Wayland, where no client may read
// the screen, from the buffer last handed to the compositor.
QImage shownOnScreen(QWidget& window, const QWidget& part);

// Empty when the two pictures are the same in RGB32; otherwise what
// differs: the sizes, or how many pixels, the box around them and the
// first one's colour in each.
QString pictureDifference(const QImage& actual, const QImage& expected);

} // namespace quorl::test
