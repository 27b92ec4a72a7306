/*
 * Takes pictures of widgets as shown and compares them with expected ones. shownOnScreen() chooses
 * where the device pixels come from, and atOnePixelEach() brings them down to one pixel for each
 * widget pixel, so that pictureDifference() can compare pictures whatever the screen's scale.
 */
#include "tests/support/screen.h"

#include <QBackingStore>
#include <QColor>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace quorl::test {

QImage atOnePixelEach(const QImage& device, QRect area, qreal ratio)
{
    if (device.isNull())
        return {};
    QImage picture(area.size(), QImage::Format_RGB32);
    // The half added is the pixel's centre: at ratio 1.5, x 0 reads device column 0 (0.75) and x 1
    // reads column 2 (2.25).
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            // A window whose size in device pixels was rounded down shows its
            // last row or column only in part.
            const QPoint at(std::min(int((area.x() + x + 0.5) * ratio), device.width() - 1),
                            std::min(int((area.y() + y + 0.5) * ratio), device.height() - 1));
            picture.setPixel(x, y, device.pixel(at));
        }
    return picture;
}

QImage atOnePixelEach(const QImage& device)
{
    const qreal ratio = device.devicePixelRatio();
    // Rounded to the nearest size: 3 device pixels at ratio 2 make 2 pixels, and the second,
    // falling on column 3, is held to column 2.
    const QSize size = (QSizeF(device.size()) / ratio).toSize();
    return atOnePixelEach(device, QRect(QPoint(), size), ratio);
}

QImage shownOnScreen(QWidget& window, const QWidget& part)
{
    const QRect area(part.mapTo(&window, QPoint(0, 0)), part.size());
    const qreal ratio = window.devicePixelRatioF();
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // A backing store that paints on something other than a QImage gives a null picture, which
        // the caller has to expect.
        const auto* buffer = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
        return buffer ? atOnePixelEach(*buffer, area, ratio) : QImage();
    }
    const QImage grabbed =
        window.screen()->grabWindow(window.winId(), area.x(), area.y(), area.width(), area.height()).toImage();
    // The grab already starts at the part's corner, so the area moves to the origin; the backing
    // store holds the whole window and needs the offset.
    return atOnePixelEach(grabbed, QRect(QPoint(), area.size()), ratio);
}

QString pictureDifference(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("the picture is %1 x %2 pixels, not %3 x %4")
            .arg(actual.width()).arg(actual.height()).arg(expected.width()).arg(expected.height());
    // In this format each pixel is 32 bits wide, which reading the scan lines as QRgb relies on.
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage e = expected.convertToFormat(QImage::Format_RGB32);
    qsizetype differing = 0;
    QRect box;
    QPoint first(-1, -1);
    for (int y = 0; y < a.height(); ++y) {
        const auto* aRow = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* eRow = reinterpret_cast<const QRgb*>(e.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            // Rebuilding both colours with qRgb() sets the same alpha, so the format's unused byte
            // cannot count as a difference.
            if (qRgb(qRed(aRow[x]), qGreen(aRow[x]), qBlue(aRow[x])) == qRgb(qRed(eRow[x]), qGreen(eRow[x]), qBlue(eRow[x])))
                continue;
            // Rows are scanned from the top, each from the left, so this is the topmost differing
            // pixel and the leftmost in its row.
            if (differing++ == 0)
                first = QPoint(x, y);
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
