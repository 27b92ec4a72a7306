#include "tests/support/screen.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QScreen>

namespace quorl::test {

QImage shownOnScreen(QWidget& window, const QWidget& part)
{
    const QRect area(part.mapTo(&window, QPoint(0, 0)), part.size());
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        const auto* buffer = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
        return buffer ? buffer->copy(area).convertToFormat(QImage::Format_RGB32) : QImage();
    }
    return window.screen()
        ->grabWindow(window.winId(), area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace quorl::test
