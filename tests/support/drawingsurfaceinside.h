#pragma once

#include "view/drawingsurface.h"

namespace quorl::test {

// What a test reaches inside the drawing surface: what was drawn and waits
// to be shown, and the window buffers it is shown through (null where Qt's
// backing store shows it); and the two steps of following the display,
// letting go of the buffers and taking them where they serve, as a window
// made anew takes them.
struct DrawingSurfaceInside {
    static const QRegion& drawnRegion(const DrawingSurface& surface) { return surface.drawn_; }
    static WindowBuffers* windowBuffers(const DrawingSurface& surface) { return surface.buffers_.get(); }
    static QWidget* screenWindow(const DrawingSurface& surface) { return surface.screenWindow_.get(); }
    static void letGoOfBuffers(DrawingSurface& surface) { surface.letGoOfBuffers(); }
    static void followDisplay(DrawingSurface& surface) { surface.followDisplay(); }
};

} // namespace quorl::test
