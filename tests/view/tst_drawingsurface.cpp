// What reaches the window: the areas marked as drawn, copied from the
// surface's picture to their places, in few enough rectangles that no
// window system chokes on them, and nothing besides.
#include "tests/support/screen.h"
#include "view/drawingsurface.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QPaintEvent>
#include <QTest>

#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <cmath>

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

// Takes long over every paint of the watched widget, as a busy display
// server or a toolkit that copies its whole last buffer does.
class SlowPainting : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QThread::msleep(60);
        return false;
    }
};

// Keeps every update request from the watched window, as a compositor that
// never asks for the next frame of a window it does not show.
class UpdateRequestSwallower : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

// Keeps from the program every X server's word that it has done with a
// shared-memory image, as a server that never gets round to it.
class ImageCompletionSwallower : public QAbstractNativeEventFilter {
public:
    ImageCompletionSwallower()
    {
        const auto* x11 = QGuiApplication::platformName() == QLatin1String("xcb")
                              ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                              : nullptr;
        xcb_connection_t* const connection = x11 ? x11->connection() : nullptr;
        const xcb_query_extension_reply_t* shm = connection ? xcb_get_extension_data(connection, &xcb_shm_id) : nullptr;
        if (shm && shm->present)
            completion_ = shm->first_event + XCB_SHM_COMPLETION;
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~ImageCompletionSwallower() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        return eventType == "xcb_generic_event_t" && completion_ >= 0 &&
               (static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f) == completion_;
    }

private:
    int completion_ = -1;
};

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// Keeps from the program every frame callback of a window's own Wayland
// surface asked for while it withholds, as a compositor that never asks for
// the next frame: they come on a queue of their own that nobody reads.
class FrameCallbackWithholder {
public:
    FrameCallbackWithholder() = default;
    FrameCallbackWithholder(const FrameCallbackWithholder&) = delete;
    FrameCallbackWithholder& operator=(const FrameCallbackWithholder&) = delete;
    // After the window and whatever asked for frames on it are gone.
    ~FrameCallbackWithholder()
    {
        if (queue_)
            wl_event_queue_destroy(queue_);
    }
    void withhold(QWindow& window)
    {
        QPlatformNativeInterface* const native = QGuiApplication::platformNativeInterface();
        auto* const display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
        surface_ = static_cast<wl_proxy*>(native->nativeResourceForWindow("surface", &window));
        QVERIFY(display && surface_);
        queue_ = wl_display_create_queue(display);
        wl_proxy_set_queue(surface_, queue_);
    }
    // Before the window goes: frame callbacks asked for from now on come.
    void stop()
    {
        if (surface_)
            wl_proxy_set_queue(surface_, nullptr);
        surface_ = nullptr;
    }

private:
    wl_event_queue* queue_ = nullptr;
    wl_proxy* surface_ = nullptr;
};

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
    void afterACostlyFrameTheNextGoesAtTheNextRefresh();
    void aPressOnAStoppedGridIsShownAtOnce();
    void aFrameTheWindowSystemNeverGrantsIsShownAllTheSame();
    void anXServerWithoutSharedMemoryShowsTheSurfaceThroughQt();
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
    QTRY_VERIFY2_WITH_TIMEOUT(pictureDifference(shownOnScreen(window, surface), before).isEmpty(),
                              qPrintable(pictureDifference(shownOnScreen(window, surface), before)), 5000);

    // The whole picture changes, but only the marked areas are shown anew;
    // the few rectangles they are made into, where they are many, may show
    // either picture between them.
    PaintWatcher paints;
    surface.installEventFilter(&paints);
    paintPattern(surface, 101);
    surface.markDrawn(marked);
    const QImage after = surface.picture().convertToFormat(QImage::Format_RGB32);
    const QRegion inMarked = marked & surface.rect();
    const auto expectedFrom = [&](const QImage& shown) {
        QImage expected = before;
        for (const QRect& area : coarsened(inMarked, kMostRectsHandedOver))
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (inMarked.contains(QPoint(x, y)) || (shown.size() == after.size() && shown.pixel(x, y) == after.pixel(x, y)))
                        expected.setPixel(x, y, after.pixel(x, y));
        return expected;
    };
    const auto shownDifference = [&] {
        const QImage shown = shownOnScreen(window, surface);
        return pictureDifference(shown, expectedFrom(shown));
    };
    QTRY_VERIFY2_WITH_TIMEOUT(shownDifference().isEmpty(), qPrintable(shownDifference()), 5000);
    QVERIFY(paints.mostRects <= kMostRectsHandedOver);

    // Painted somewhere that is not the window's store, all of it still comes out.
    const QString grabbed = pictureDifference(surface.grab().toImage(), after);
    QVERIFY2(grabbed.isEmpty(), qPrintable(QStringLiteral("painted elsewhere: ") + grabbed));
    surface.framePacer().finishShowing(); // before the window goes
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
    QTRY_VERIFY2_WITH_TIMEOUT(pictureDifference(shownOnScreen(surface, surface), last).isEmpty(),
                              qPrintable(pictureDifference(shownOnScreen(surface, surface), last)), 10000);
    QVERIFY(paints.mostRects <= kMostRectsHandedOver);
    surface.framePacer().finishShowing();
}

void DrawingSurfaceTest::afterACostlyFrameTheNextGoesAtTheNextRefresh()
{
    DrawingSurface surface;
    surface.resize(300, 200);
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    paintPattern(surface, 0);
    surface.markDrawn(surface.rect());
    QTRY_VERIFY_WITH_TIMEOUT(surface.msUntilShown() == -1 && surface.framesShown() > 0, 5000);

    // A frame that takes several refreshes to show does not hold back the
    // next one: a tick's drawing goes at the next refresh all the same.
    SlowPainting slow;
    surface.installEventFilter(&slow);
    const quint64 shown = surface.framesShown();
    paintPattern(surface, 3);
    surface.markDrawn(surface.rect());
    QTRY_VERIFY_WITH_TIMEOUT(surface.framesShown() > shown, 5000);
    surface.removeEventFilter(&slow);
    surface.horizontalLine(10, 20, 30, qRgb(200, 0, 0));
    const int refreshMs = int(std::ceil(1000.0 / surface.screen()->refreshRate()));
    QVERIFY2(surface.msUntilShown() >= 0 && surface.msUntilShown() <= refreshMs,
             qPrintable(QStringLiteral("the next frame goes in %1 ms, a refresh is %2 ms")
                            .arg(surface.msUntilShown()).arg(refreshMs)));
    surface.framePacer().finishShowing();
}

void DrawingSurfaceTest::aPressOnAStoppedGridIsShownAtOnce()
{
    QWidget window;
    window.resize(340, 250);
    DrawingSurface surface(&window);
    surface.setGeometry(7, 13, 300, 200);
    connect(&surface, &DrawingSurface::pressed, &surface, [&surface](QPointF at) {
        surface.verticalLine(int(at.x()), int(at.y()) - 5, int(at.y()) + 5, qRgb(255, 0, 0));
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    surface.clear();
    QTRY_VERIFY_WITH_TIMEOUT(surface.msUntilShown() == -1 && surface.framesShown() > 0, 5000);
    // A user's press comes long after the last frame.
    QTest::qWait(50);

    const quint64 shown = surface.framesShown();
    QTest::mouseClick(&surface, Qt::LeftButton, {}, QPoint(100, 50));
    QCOMPARE(surface.picture().pixel(100, 50), qRgb(255, 0, 0));
    QCOMPARE(surface.msUntilShown(), 0);
    if (!onWayland()) {
        // Before any timer or input that waits: the posted events come first.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(surface.framesShown(), shown + 1);
        QCOMPARE(shownOnScreen(window, surface).pixel(100, 50), qRgb(255, 0, 0));
    }
    // On Wayland, at the compositor's next frame.
    QTRY_COMPARE_WITH_TIMEOUT(shownOnScreen(window, surface).pixel(100, 50), qRgb(255, 0, 0), 5000);
    surface.framePacer().finishShowing();
}

void DrawingSurfaceTest::aFrameTheWindowSystemNeverGrantsIsShownAllTheSame()
{
    FrameCallbackWithholder frameCallbacks; // outlives the window
    QWidget window;
    window.resize(340, 250);
    DrawingSurface surface(&window);
    surface.setGeometry(7, 13, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    surface.clear();
    QTRY_VERIFY_WITH_TIMEOUT(surface.msUntilShown() == -1 && surface.framesShown() > 0, 5000);

    UpdateRequestSwallower swallower;
    window.windowHandle()->installEventFilter(&swallower);
    // Shown through images shared with the X server, the surface has two;
    // two frames whose completion never comes hold both. Shown through
    // Wayland buffers of its own, it waits after one frame for a frame
    // callback that never comes.
    ImageCompletionSwallower completions;
    int framesWithheld = 0;
    if (surface.windowBuffers()) {
        framesWithheld = onWayland() ? 1 : 2;
        if (onWayland())
            frameCallbacks.withhold(*surface.windowHandle());
    }
    for (int frame = 0; frame < framesWithheld; ++frame) {
        const quint64 shown = surface.framesShown();
        paintPattern(surface, quint32(3 + frame));
        surface.markDrawn(surface.rect());
        QTRY_VERIFY_WITH_TIMEOUT(surface.framesShown() > shown, 5000);
    }
    paintPattern(surface, 5);
    surface.markDrawn(surface.rect());
    const QImage drawn = surface.picture().convertToFormat(QImage::Format_RGB32);
    QTRY_VERIFY2_WITH_TIMEOUT(pictureDifference(shownOnScreen(window, surface), drawn).isEmpty(),
                              qPrintable(pictureDifference(shownOnScreen(window, surface), drawn)), 5000);
    window.windowHandle()->removeEventFilter(&swallower);
    frameCallbacks.stop();
    surface.framePacer().finishShowing();
}

void DrawingSurfaceTest::anXServerWithoutSharedMemoryShowsTheSurfaceThroughQt()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("an X server's extensions");
    QWidget window;
    window.resize(340, 250);
    DrawingSurface surface(&window);
    surface.setGeometry(7, 13, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    xcb_connection_t* const connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_query_extension_reply_t* const shm = xcb_get_extension_data(connection, &xcb_shm_id);
    QCOMPARE(surface.windowBuffers() != nullptr, shm && shm->present);
}

QTEST_MAIN(DrawingSurfaceTest)
#include "tst_drawingsurface.moc"
