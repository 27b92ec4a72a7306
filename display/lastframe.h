#pragma once

class QWidget;

namespace quorl {

// Qt workaround (seen in 6.4, on Wayland): a window destroyed while the
// compositor's answer to its last frame is on its way crashes in Qt's frame
// thread, or complains of a locked mutex destroyed. On a Qt upgrade, try the
// end-to-end runs on weston and sway without it.

// How long the wait lasts at most: far longer than a compositor takes to
// answer a frame of a window it shows.
inline constexpr int kLastFrameLimitMs = 500;

// Before a window is hidden or destroyed: on Wayland, waits (at most
// timeoutMs) until the compositor has answered the window's last frame, and
// keeps the window from painting another. Elsewhere, or for a window not on
// the screen, it returns at once.
void waitForLastFrame(QWidget& window, int timeoutMs = kLastFrameLimitMs);

// Makes every top-level widget that closes (close(), a dialog's done(), the
// frame's close box) wait for its last frame before Qt hides it: before it
// answers the close, and again after, if it took the close and still shows.
// Call it once the application exists; a second call does nothing.
void installLastFrameWait();

} // namespace quorl
