/*
 * Gives tests the pixels a widget has on display, and describes in words how two pictures differ.
 * Where the pixels come from depends on the platform plugin and on how the widget is shown, but
 * each source ends as a picture that pictureDifference() can take. The description is meant for a
 * failure message, so it is built only when something differs.
 */
#include "tests/support/screen.h"

#include "platform/waylandwindowbuffers.h"
#include "view/drawingsurface.h"

#include <QBackingStore>
#include <QColor>
#include <QGuiApplication>
#include <QScreen>

namespace quorl::test {

QImage shownOnScreen(QWidget& window, const QWidget& part)
{
    // In window coordinates, which both the store's copy and grabWindow() below count in.
    const QRect area(part.mapTo(&window, QPoint(0, 0)), part.size());
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // A surface shown through buffers of its own is not in its window's store.
        const auto* surface = qobject_cast<const DrawingSurface*>(&part);
        if (surface && surface->windowBuffers())
            return lastPictureHandedOver(*surface->windowBuffers());
        // The store can be read only if it paints into a QImage; with any other device the result
        // is a null image, whose size matches no real picture.
        const auto* buffer = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
        return buffer ? buffer->copy(area).convertToFormat(QImage::Format_RGB32) : QImage();
    }
    return window.screen()
        ->grabWindow(window.winId(), area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QString pictureDifference(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("the picture is %1 x %2 pixels, not %3 x %4")
            .arg(actual.width()).arg(actual.height()).arg(expected.width()).arg(expected.height());
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage e = expected.convertToFormat(QImage::Format_RGB32);
    qsizetype differing = 0;
    QRect box;
    QPoint first(-1, -1);
    for (int y = 0; y < a.height(); ++y) {
        const auto* aRow = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* eRow = reinterpret_cast<const QRgb*>(e.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            // Rebuilding both colours with qRgb() gives them the same alpha, so the unused top
            // byte of RGB32 cannot count as a difference.
            if (qRgb(qRed(aRow[x]), qGreen(aRow[x]), qBlue(aRow[x])) == qRgb(qRed(eRow[x]), qGreen(eRow[x]), qBlue(eRow[x])))
                continue;
            // Rows are scanned from the top and each from the left, so this is the topmost
            // difference, and the leftmost in its row.
            if (differing++ == 0)
                first = QPoint(x, y);
            // Joining to the null box gives the pixel itself. Differences at (5, 1) and (2, 4) end
            // as 2,1 to 5,4, edges included.
            box |= QRect(x, y, 1, 1);
        }
    }
    if (differing == 0)
        return {};
    const auto colour = [](const QImage& image, QPoint at) { return QColor(image.pixel(at)).name(); };
    return QStringLiteral("%1 pixels differ, within %2,%3 to %4,%5; the first, at %6,%7, is %8, not %9")
        .arg(differing).arg(box.left()).arg(box.top()).arg(box.right()).arg(box.bottom())
        .arg(first.x()).arg(first.y()).arg(colour(a, first), colour(e, first));
}

} // namespace quorl::test
