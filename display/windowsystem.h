#pragma once

#include <QStringView>

namespace quorl {

// The window system the program's windows are shown on, as Qt's platform
// plugin names it.
enum class WindowSystem { X11, Wayland, Other };

// The window system of the Qt platform plugin of that name, and of this
// program's.
WindowSystem windowSystemOf(QStringView platformName);
WindowSystem windowSystem();

// Whether the display server says when a window's next frame is wanted (a
// Wayland compositor's frame callbacks); elsewhere the program keeps the
// pace itself, at the refresh of the screen.
bool compositorPacesFrames();

} // namespace quorl
