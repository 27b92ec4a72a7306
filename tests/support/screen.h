#pragma once

#include <QImage>
#include <QWidget>

namespace quorl::test {

// What the window shows of one of its widgets, in RGB32: read from the
// screen where the platform allows it; on Wayland, where no client may read
// the screen, from the buffer last handed to the compositor.
QImage shownOnScreen(QWidget& window, const QWidget& part);

} // namespace quorl::test
