// What reaches the window: the areas marked as drawn, copied from the
// surface's picture to their places and nothing besides.
#include "platform/drawingsurface.h"

#include <QScreen>
#include <QTest>

using namespace quorl;

namespace {

// A picture of this size whose every pixel differs from its neighbours and
// from the same place in a picture made from another seed.
void paintPattern(DrawingSurface& surface, quint32 seed)
{
    const PixelRows pixels = surface.pixels();
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            pixels.row(y)[x] = qRgb(int((x * 7 + seed) % 256), int((y * 11 + seed) % 256), int((x ^ y) % 256));
}

// What the window shows at the surface's place.
QImage shown(const QWidget& window, const DrawingSurface& surface)
{
    const QPoint at = surface.mapTo(&window, QPoint(0, 0));
    return window.screen()
        ->grabWindow(window.winId(), at.x(), at.y(), surface.width(), surface.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// A checkerboard of 16 x 16 areas, many rectangles in one region.
QRegion checkerboard(QSize size)
{
    QRegion region;
    for (int y = 0; y < size.height(); y += 16)
        for (int x = (y / 16) % 2 * 16; x < size.width(); x += 32)
            region += QRect(x, y, 16, 16);
    return region;
}

} // namespace

class DrawingSurfaceTest : public QObject {
    Q_OBJECT
private slots:
    void theWindowShowsWhatWasMarked_data();
    void theWindowShowsWhatWasMarked();
};

void DrawingSurfaceTest::theWindowShowsWhatWasMarked_data()
{
    QTest::addColumn<QRegion>("marked");
    QTest::newRow("one area") << QRegion(40, 30, 100, 50);
    QTest::newRow("a checkerboard") << checkerboard(QSize(300, 200));
    QTest::newRow("areas reaching past the edges") << (QRegion(-20, -20, 60, 60) + QRegion(280, 150, 60, 90));
}

void DrawingSurfaceTest::theWindowShowsWhatWasMarked()
{
    QFETCH(QRegion, marked);
    // Inside a window and away from its corner, as in the main window under
    // its menu bar.
    QWidget window;
    window.resize(340, 250);
    DrawingSurface surface(&window);
    surface.setGeometry(7, 13, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    paintPattern(surface, 0);
    surface.markDrawn(surface.rect());
    const QImage before = surface.picture().convertToFormat(QImage::Format_RGB32);
    QTRY_COMPARE_WITH_TIMEOUT(shown(window, surface), before, 5000);

    // The whole picture changes, but only the marked areas are shown anew.
    paintPattern(surface, 101);
    surface.markDrawn(marked);
    const QImage after = surface.picture().convertToFormat(QImage::Format_RGB32);
    QImage expected = before;
    for (const QRect& area : marked & surface.rect())
        for (int y = area.top(); y <= area.bottom(); ++y)
            std::copy_n(after.constScanLine(y) + area.left() * 4, area.width() * 4, expected.scanLine(y) + area.left() * 4);
    QTRY_COMPARE_WITH_TIMEOUT(shown(window, surface), expected, 5000);

    // Painted somewhere that is not the window's store, all of it still comes out.
    QCOMPARE(surface.grab().toImage().convertToFormat(QImage::Format_RGB32), after);
}

QTEST_MAIN(DrawingSurfaceTest)
#include "tst_drawingsurface.moc"
