#pragma once

#include "display/windowbuffers.h"

namespace quorl {

// Buffers for a native window on an X server with shared memory (MIT-SHM),
// or null where the server has none or the window's pixels are not 32-bit
// TrueColor in the order of a QImage's. Called where
// WindowBuffers::canShow(window).
std::unique_ptr<WindowBuffers> createX11WindowBuffers(QWindow& window);

} // namespace quorl
