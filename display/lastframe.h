#pragma once

class QWidget;

namespace quorl {

// Before a window is hidden or destroyed: on Wayland, waits (at most
// timeoutMs) until the compositor has answered the window's last frame, and
// keeps the window from painting another. Qt 6.4 crashes, or complains of a
// locked mutex destroyed, when a window goes away while that answer is on
// its way to it. Elsewhere, or for a window not on the screen, it returns at once.
void waitForLastFrame(QWidget& window, int timeoutMs = 500);

} // namespace quorl
