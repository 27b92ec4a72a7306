#pragma once

#include "platform/windowbuffers.h"

namespace quorl {

// Buffers for a native child window on a Wayland compositor: shared-memory
// buffers attached to the window's own surface (a desynchronised subsurface
// of its top-level), paced by the compositor's frame callbacks. Null where
// the compositor offers no shared memory, the window's surface is not there
// yet or the window is scaled.
std::unique_ptr<WindowBuffers> createWaylandWindowBuffers(QWindow& window);

// The pixels of the buffer last handed to the compositor, as a picture of
// its own; null when none was, or when the buffers are not Wayland's. What
// the compositor shows of the window, for the tests.
QImage lastPictureHandedOver(const WindowBuffers& buffers);

} // namespace quorl
