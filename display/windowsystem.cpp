#include "display/windowsystem.h"

#include <QGuiApplication>

namespace quorl {

WindowSystem windowSystemOf(QStringView platformName)
{
    if (platformName == u"xcb")
        return WindowSystem::X11;
    // "wayland", and the variants of it one may ask for ("wayland-egl").
    if (platformName.startsWith(u"wayland"))
        return WindowSystem::Wayland;
    return WindowSystem::Other;
}

WindowSystem windowSystem() { return windowSystemOf(QGuiApplication::platformName()); }

bool compositorPacesFrames() { return windowSystem() == WindowSystem::Wayland; }

} // namespace quorl
