#include "display/windowsystem.h"

#include <QGuiApplication>

namespace quorl {

WindowSystem windowSystem()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        return WindowSystem::X11;
    // "wayland", and the variants of it one may ask for ("wayland-egl").
    if (platform.startsWith(QLatin1String("wayland")))
        return WindowSystem::Wayland;
    return WindowSystem::Other;
}

bool compositorPacesFrames() { return windowSystem() == WindowSystem::Wayland; }

} // namespace quorl
