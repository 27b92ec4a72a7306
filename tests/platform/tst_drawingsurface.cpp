// What reaches the window: the areas marked as drawn, copied from the
// surface's picture to their places, in few enough rectangles that no
// window system chokes on them, and nothing besides.
#include "platform/drawingsurface.h"
#include "tests/support/screen.h"

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTest>

using namespace quorl;
using namespace quorl::test;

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

// A checkerboard of side x side areas, many rectangles in one region.
QRegion checkerboard(QSize size, int side = 16)
{
    QRegion region;
    for (int y = 0; y < size.height(); y += side)
        for (int x = (y / side) % 2 * side; x < size.width(); x += 2 * side)
            region += QRect(x, y, side, side);
    return region;
}

// Remembers the most rectangles a paint event of the watched widget had.
class PaintWatcher : public QObject {
public:
    int mostRects = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            mostRects = std::max(mostRects, int(static_cast<QPaintEvent*>(event)->region().rectCount()));
        return false;
    }
};

} // namespace

class DrawingSurfaceTest : public QObject {
    Q_OBJECT
private slots:
    void coarsenedCoversTheRegionInFewRectangles_data();
    void coarsenedCoversTheRegionInFewRectangles();
    void theWindowShowsWhatWasMarked_data();
    void theWindowShowsWhatWasMarked();
    void aWholeScreenOfChangesEveryTickIsShown();
};

void DrawingSurfaceTest::coarsenedCoversTheRegionInFewRectangles_data()
{
    QTest::addColumn<QRegion>("region");
    QTest::addColumn<int>("maxRects");
    QTest::newRow("few rectangles stay as they are") << (QRegion(0, 0, 5, 5) + QRegion(50, 40, 3, 9)) << 2;
    QTest::newRow("a checkerboard") << checkerboard(QSize(300, 200)) << 8;
    QTest::newRow("fewer rows than stripes") << checkerboard(QSize(3000, 6), 3) << 64;
    QTest::newRow("apart, off the origin") << (QRegion(-40, 1000, 2, 2) + QRegion(900, 1001, 1, 700) +
                                               QRegion(3, 1700, 8, 1)) << 2;
    QTest::newRow("one rectangle allowed") << checkerboard(QSize(77, 51), 4) << 1;
}

void DrawingSurfaceTest::coarsenedCoversTheRegionInFewRectangles()
{
    QFETCH(QRegion, region);
    QFETCH(int, maxRects);
    const QRegion coarse = coarsened(region, maxRects);
    QVERIFY(coarse.rectCount() <= maxRects);
    QCOMPARE(coarse & region, region);
    QVERIFY(region.boundingRect().contains(coarse.boundingRect()));
    if (region.rectCount() <= maxRects)
        QCOMPARE(coarse, region);
}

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
    QTRY_COMPARE_WITH_TIMEOUT(shownOnScreen(window, surface), before, 5000);

    // The whole picture changes, but only the marked areas are shown anew,
    // made into a few rectangles where they are many.
    PaintWatcher paints;
    surface.installEventFilter(&paints);
    paintPattern(surface, 101);
    surface.markDrawn(marked);
    const QImage after = surface.picture().convertToFormat(QImage::Format_RGB32);
    QImage expected = before;
    for (const QRect& area : coarsened(marked & surface.rect(), DrawingSurface::kMaxShownRects))
        for (int y = area.top(); y <= area.bottom(); ++y)
            std::copy_n(after.constScanLine(y) + area.left() * 4, area.width() * 4, expected.scanLine(y) + area.left() * 4);
    QTRY_COMPARE_WITH_TIMEOUT(shownOnScreen(window, surface), expected, 5000);
    QVERIFY(paints.mostRects <= DrawingSurface::kMaxShownRects);

    // Painted somewhere that is not the window's store, all of it still comes out.
    QCOMPARE(surface.grab().toImage().convertToFormat(QImage::Format_RGB32), after);
    surface.finishShowing(); // before the window goes
}

void DrawingSurfaceTest::aWholeScreenOfChangesEveryTickIsShown()
{
    // A fresh soup on the largest screen changes cells all over it at every
    // generation. Handed to a compositor as tens of thousands of
    // rectangles, 100 times a second, that would fill the connection, and a
    // full connection ends the program.
    DrawingSurface surface;
    surface.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    PaintWatcher paints;
    surface.installEventFilter(&paints);
    const QRegion changes = checkerboard(surface.size(), 4);
    QElapsedTimer running;
    running.start();
    for (quint32 tick = 0; running.elapsed() < 2000; ++tick) {
        const PixelRows pixels = surface.pixels();
        pixels.row(int(tick) % pixels.height)[int(tick) % pixels.width] = qRgb(0, 0, 200);
        surface.markDrawn(changes);
        QTest::qWait(10);
    }
    paintPattern(surface, 7);
    surface.markDrawn(surface.rect());
    const QImage last = surface.picture().convertToFormat(QImage::Format_RGB32);
    QTRY_COMPARE_WITH_TIMEOUT(shownOnScreen(surface, surface), last, 10000);
    QVERIFY(paints.mostRects <= DrawingSurface::kMaxShownRects);
    surface.finishShowing();
}

QTEST_MAIN(DrawingSurfaceTest)
#include "tst_drawingsurface.moc"
