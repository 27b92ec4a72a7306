// What reaches the window: the areas marked as drawn, copied from the
// surface's picture to their places, in few enough rectangles that no
// window system chokes on them, and nothing besides.
#include "display/lastframe.h"
#include "tests/support/drawingsurfaceinside.h"
#include "tests/support/screen.h"
#include "view/drawingsurface.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QPaintEvent>
#include <QThread>
#include <QTest>

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <memory>
#include <cstring>
#include <vector>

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

// Holds back from the program every X server's word that it has done with a
// shared-memory image, as a server that is slow to get round to it, until
// it is handed back.
class ImageCompletionHolder : public QAbstractNativeEventFilter {
public:
    ImageCompletionHolder()
    {
        const auto* x11 = QGuiApplication::platformName() == QLatin1String("xcb")
                              ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                              : nullptr;
        connection_ = x11 ? x11->connection() : nullptr;
        const xcb_query_extension_reply_t* shm = connection_ ? xcb_get_extension_data(connection_, &xcb_shm_id) : nullptr;
        if (shm && shm->present)
            completion_ = shm->first_event + XCB_SHM_COMPLETION;
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~ImageCompletionHolder() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (!holding_ || eventType != "xcb_generic_event_t" || completion_ < 0)
            return false;
        const auto* event = static_cast<const xcb_shm_completion_event_t*>(message);
        if ((event->response_type & 0x7f) != completion_)
            return false;
        held_.push_back(*event);
        return true;
    }
    // Sends each word held back to the program again, through the server,
    // as the server's own would have come.
    void handBack()
    {
        holding_ = false;
        for (xcb_shm_completion_event_t& event : held_) {
            char bytes[32] = {};
            std::memcpy(bytes, &event, std::min(sizeof(event), sizeof(bytes)));
            xcb_send_event(connection_, false, event.drawable, 0, bytes);
        }
        xcb_flush(connection_);
        held_.clear();
    }
    int held() const { return int(held_.size()); }

private:
    xcb_connection_t* connection_ = nullptr;
    int completion_ = -1;
    bool holding_ = true;
    std::vector<xcb_shm_completion_event_t> held_;
};

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// A drawing surface inside a window and away from its corner, as in the main
// window under its menu bar, shown.
struct SurfaceInAWindow {
    QWidget window;
    DrawingSurface surface{&window};
    SurfaceInAWindow()
    {
        window.resize(340, 250);
        surface.setGeometry(7, 13, 300, 200);
        window.show();
    }
    ~SurfaceInAWindow()
    {
        // As the main window goes: nothing more shown, then closed, which
        // waits for the last frame's answer.
        surface.framePacer().finishShowing();
        window.close();
    }
};

// Whether all that was drawn on the surface has been shown.
bool allShown(const DrawingSurface& surface)
{
    return DrawingSurfaceInside::drawnRegion(surface).isEmpty() && surface.framesShown() > 0;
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
    void initTestCase() { installLastFrameWait(); }
    void coarsenedCoversTheRegionInFewRectangles_data();
    void coarsenedCoversTheRegionInFewRectangles();
    void handedOverJoinsOnlyNarrowGaps_data();
    void handedOverJoinsOnlyNarrowGaps();
    void theWindowShowsWhatWasMarked_data();
    void theWindowShowsWhatWasMarked();
    void aWholeScreenOfChangesEveryTickIsShown();
    void afterACostlyFrameTheNextGoesAtTheNextRefresh();
    void aPressOnAStoppedGridIsShownAtOnce();
    void aFrameTheWindowSystemNeverGrantsIsShownAllTheSame();
    void aFrameWaitingForABufferGoesWhenTheServerIsDone();
    void theSurfaceIsShownThroughItsOwnBuffersOnlyWhereTheyServe();
    void buffersLetGoOfAndTakenAgainShowThePicture();
    void aNativeWindowMadeAnewIsShownThroughBuffersOfItsOwn();
    void theBuffersFollowTheWindowBetweenScreensOfTwoScales();
    void buffersRestoreOnlyWhatAFrameShowed();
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

void DrawingSurfaceTest::handedOverJoinsOnlyNarrowGaps_data()
{
    QTest::addColumn<QRegion>("region");
    QTest::addColumn<QRegion>("expected"); // empty: anything within the rules
    // Gaps in a band 10 pixels tall: kJoinedGapArea / 10 pixels wide and less are joined.
    const int widest = kJoinedGapArea / 10;
    QTest::newRow("a narrow gap joined") << (QRegion(0, 0, 50, 10) + QRegion(50 + widest, 0, 8, 10))
                                         << QRegion(0, 0, 58 + widest, 10);
    QTest::newRow("a wide gap kept") << (QRegion(0, 0, 50, 10) + QRegion(51 + widest, 0, 8, 10))
                                     << (QRegion(0, 0, 50, 10) + QRegion(51 + widest, 0, 8, 10));
    QTest::newRow("rows apart kept apart") << (QRegion(0, 0, 8, 10) + QRegion(20, 11, 8, 10))
                                           << (QRegion(0, 0, 8, 10) + QRegion(20, 11, 8, 10));
    // Too many rectangles, each too far from the next to be joined at first.
    QRegion apart;
    for (int y = 0; y < 2160; y += 6)
        for (int x = 0; x < 3840; x += 10 + kJoinedGapArea / 5 + 20)
            apart += QRect(x, y, 10, 5);
    QTest::newRow("a 4K screen of rectangles apart") << apart << QRegion();
    QTest::newRow("more rows than rectangles") << checkerboard(QSize(40, 2 * kMostRectsHandedOver + 9), 1)
                                               << QRegion();
}

void DrawingSurfaceTest::handedOverJoinsOnlyNarrowGaps()
{
    QFETCH(QRegion, region);
    QFETCH(QRegion, expected);
    const QRegion handed = handedOver(region);
    QVERIFY(handed.rectCount() <= kMostRectsHandedOver);
    QCOMPARE(handed & region, region);
    QVERIFY(region.boundingRect().contains(handed.boundingRect()));
    if (!expected.isEmpty())
        QCOMPARE(handed, expected);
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
    SurfaceInAWindow shown;
    DrawingSurface& surface = shown.surface;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));

    paintPattern(surface, 0);
    surface.markDrawn(surface.rect());
    const QImage before = surface.picture().convertToFormat(QImage::Format_RGB32);
    QTRY_VERIFY2_WITH_TIMEOUT(pictureDifference(shownOnScreen(shown.window, surface), before).isEmpty(),
                              qPrintable(pictureDifference(shownOnScreen(shown.window, surface), before)), 5000);

    // The whole picture changes, but only the marked areas are shown anew;
    // the few rectangles they are made into, where they are many, may show
    // either picture between them.
    PaintWatcher paints;
    surface.installEventFilter(&paints);
    paintPattern(surface, 101);
    surface.markDrawn(marked);
    const QImage after = surface.picture().convertToFormat(QImage::Format_RGB32);
    const QRegion inMarked = marked & surface.rect();
    const auto expectedFrom = [&](const QImage& onScreen) {
        QImage expected = before;
        for (const QRect& area : handedOver(inMarked))
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (inMarked.contains(QPoint(x, y)) ||
                        (onScreen.size() == after.size() && onScreen.pixel(x, y) == after.pixel(x, y)))
                        expected.setPixel(x, y, after.pixel(x, y));
        return expected;
    };
    const auto shownDifference = [&] {
        const QImage onScreen = shownOnScreen(shown.window, surface);
        return pictureDifference(onScreen, expectedFrom(onScreen));
    };
    QTRY_VERIFY2_WITH_TIMEOUT(shownDifference().isEmpty(), qPrintable(shownDifference()), 5000);
    QVERIFY(paints.mostRects <= kMostRectsHandedOver);

    // Painted somewhere that is not the window's store, all of it still comes out.
    const QString grabbed = pictureDifference(atOnePixelEach(surface.grab().toImage()), after);
    QVERIFY2(grabbed.isEmpty(), qPrintable(QStringLiteral("painted elsewhere: ") + grabbed));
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
    // Where a window manager maximises the window in device pixels, its
    // size in pixels may be rounded up past the screen's edge.
    const QRect visible = QRect(surface.mapToGlobal(QPoint()), surface.size()) & surface.screen()->geometry();
    const QRect inSurface = visible.translated(-surface.mapToGlobal(QPoint()));
    const QImage last = surface.picture().convertToFormat(QImage::Format_RGB32).copy(inSurface);
    const auto shownDifference = [&] { return pictureDifference(shownOnScreen(surface, surface).copy(inSurface), last); };
    QTRY_VERIFY2_WITH_TIMEOUT(shownDifference().isEmpty(), qPrintable(shownDifference()), 10000);
    QVERIFY(paints.mostRects <= kMostRectsHandedOver);
    surface.framePacer().finishShowing();
    surface.close();
}

void DrawingSurfaceTest::afterACostlyFrameTheNextGoesAtTheNextRefresh()
{
    SurfaceInAWindow shown;
    DrawingSurface& surface = shown.surface;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    paintPattern(surface, 0);
    surface.markDrawn(surface.rect());
    QTRY_VERIFY_WITH_TIMEOUT(allShown(surface), 5000);

    // A frame that takes several refreshes to show does not hold back the
    // next one: a tick's drawing goes at the next refresh all the same.
    SlowPainting slow;
    surface.installEventFilter(&slow);
    if (QWidget* const screenWindow = DrawingSurfaceInside::screenWindow(surface))
        screenWindow->installEventFilter(&slow);
    const quint64 framesBefore = surface.framesShown();
    paintPattern(surface, 3);
    surface.markDrawn(surface.rect());
    QTRY_VERIFY_WITH_TIMEOUT(surface.framesShown() > framesBefore, 5000);
    surface.removeEventFilter(&slow);
    if (QWidget* const screenWindow = DrawingSurfaceInside::screenWindow(surface))
        screenWindow->removeEventFilter(&slow);
    const quint64 framesAfterCostlyOne = surface.framesShown();
    surface.horizontalLine(10, 20, 30, qRgb(200, 0, 0));
    // Well before the second that a wait for the window system lasts at most.
    QTRY_VERIFY_WITH_TIMEOUT(surface.framesShown() > framesAfterCostlyOne, 250);
}

void DrawingSurfaceTest::aPressOnAStoppedGridIsShownAtOnce()
{
    SurfaceInAWindow shown;
    DrawingSurface& surface = shown.surface;
    connect(&surface, &DrawingSurface::pressed, &surface, [&surface](QPointF at) {
        surface.verticalLine(int(at.x()), int(at.y()) - 5, int(at.y()) + 5, qRgb(255, 0, 0));
    });
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    surface.clear();
    QTRY_VERIFY_WITH_TIMEOUT(allShown(surface), 5000);
    // A user's press comes long after the last frame.
    QTest::qWait(50);

    const quint64 framesBefore = surface.framesShown();
    QTest::mouseClick(&surface, Qt::LeftButton, {}, QPoint(100, 50));
    QCOMPARE(surface.picture().pixel(100, 50), qRgb(255, 0, 0));
    QCOMPARE(surface.framePacer().state(),
             onWayland() ? FramePacer::State::AwaitingCompositor : FramePacer::State::AtEndOfEvent);
    if (!onWayland()) {
        // Before any timer or input that waits: the posted events come first.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(surface.framesShown(), framesBefore + 1);
        QCOMPARE(shownOnScreen(shown.window, surface).pixel(100, 50), qRgb(255, 0, 0));
    }
    // On Wayland, at the compositor's next frame: well before the second
    // that a frame it never asks for waits.
    QTRY_COMPARE_WITH_TIMEOUT(shownOnScreen(shown.window, surface).pixel(100, 50), qRgb(255, 0, 0), 250);
}

void DrawingSurfaceTest::aFrameTheWindowSystemNeverGrantsIsShownAllTheSame()
{
    SurfaceInAWindow shown;
    DrawingSurface& surface = shown.surface;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    surface.clear();
    QTRY_VERIFY_WITH_TIMEOUT(allShown(surface), 5000);

    UpdateRequestSwallower swallower;
    shown.window.windowHandle()->installEventFilter(&swallower);
    // Shown through images shared with the X server, the surface has two;
    // two frames whose completion never comes hold both.
    ImageCompletionHolder completions;
    const int framesWithheld = DrawingSurfaceInside::windowBuffers(surface) ? 2 : 0;
    for (int frame = 0; frame < framesWithheld; ++frame) {
        const quint64 framesBefore = surface.framesShown();
        paintPattern(surface, quint32(3 + frame));
        surface.markDrawn(surface.rect());
        QTRY_VERIFY_WITH_TIMEOUT(surface.framesShown() > framesBefore, 5000);
    }
    paintPattern(surface, 5);
    surface.markDrawn(surface.rect());
    const QImage drawn = surface.picture().convertToFormat(QImage::Format_RGB32);
    QTRY_VERIFY2_WITH_TIMEOUT(pictureDifference(shownOnScreen(shown.window, surface), drawn).isEmpty(),
                              qPrintable(pictureDifference(shownOnScreen(shown.window, surface), drawn)), 5000);
    shown.window.windowHandle()->removeEventFilter(&swallower);
}

void DrawingSurfaceTest::aFrameWaitingForABufferGoesWhenTheServerIsDone()
{
    SurfaceInAWindow shown;
    DrawingSurface& surface = shown.surface;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    if (!DrawingSurfaceInside::windowBuffers(surface))
        QSKIP("shown through Qt's backing store");
    surface.clear();
    QTRY_VERIFY_WITH_TIMEOUT(allShown(surface), 5000);

    // Both images go to the server, which is slow to say it has done with
    // them: the next frame waits.
    ImageCompletionHolder completions;
    for (int frame = 0; frame < 2; ++frame) {
        const quint64 framesBefore = surface.framesShown();
        paintPattern(surface, quint32(3 + frame));
        surface.markDrawn(surface.rect());
        QTRY_VERIFY_WITH_TIMEOUT(surface.framesShown() > framesBefore, 5000);
    }
    QTRY_VERIFY_WITH_TIMEOUT(completions.held() >= 2, 5000);
    paintPattern(surface, 5);
    surface.markDrawn(surface.rect());
    QTRY_COMPARE_WITH_TIMEOUT(surface.framePacer().state(), FramePacer::State::AwaitingBuffers, 250);
    // Its word ends the wait at once, not the second the wait lasts at most.
    const QImage drawn = surface.picture().convertToFormat(QImage::Format_RGB32);
    completions.handBack();
    QTRY_VERIFY2_WITH_TIMEOUT(pictureDifference(shownOnScreen(shown.window, surface), drawn).isEmpty(),
                              qPrintable(pictureDifference(shownOnScreen(shown.window, surface), drawn)), 250);
}

void DrawingSurfaceTest::theSurfaceIsShownThroughItsOwnBuffersOnlyWhereTheyServe()
{
    SurfaceInAWindow shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    QWindow* const window = shown.window.windowHandle();
    bool sharedMemory = false;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        xcb_connection_t* const connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        const xcb_query_extension_reply_t* const shm = xcb_get_extension_data(connection, &xcb_shm_id);
        sharedMemory = shm && shm->present;
    }
    // On an X server that shares memory, at one device pixel a pixel; Qt
    // paints it as any widget everywhere else, with no window of its own.
    const bool serve = sharedMemory && window->devicePixelRatio() == 1.0;
    QCOMPARE(shown.surface.showsThroughOwnBuffers(), serve);
    QCOMPARE(DrawingSurfaceInside::screenWindow(shown.surface) != nullptr, serve);
    QCOMPARE(shown.surface.testAttribute(Qt::WA_NativeWindow), false);
}

void DrawingSurfaceTest::buffersLetGoOfAndTakenAgainShowThePicture()
{
    SurfaceInAWindow shown;
    DrawingSurface& surface = shown.surface;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    if (!DrawingSurfaceInside::windowBuffers(surface))
        QSKIP("shown through Qt's backing store");
    paintPattern(surface, 0);
    surface.markDrawn(surface.rect());
    const QImage drawn = surface.picture().convertToFormat(QImage::Format_RGB32);
    const auto shownDifference = [&] { return pictureDifference(shownOnScreen(shown.window, surface), drawn); };
    QTRY_VERIFY2_WITH_TIMEOUT(shownDifference().isEmpty(), qPrintable(shownDifference()), 5000);

    // Qt's store never held the picture the buffers showed: all of it is painted anew.
    DrawingSurfaceInside::letGoOfBuffers(surface);
    QVERIFY(!surface.showsThroughOwnBuffers());
    QTRY_VERIFY2_WITH_TIMEOUT(shownDifference().isEmpty(), qPrintable(shownDifference()), 5000);
    // A new native window shows nothing until its first frame shows all of it.
    DrawingSurfaceInside::followDisplay(surface);
    QVERIFY(surface.showsThroughOwnBuffers());
    QCOMPARE(DrawingSurfaceInside::drawnRegion(surface), QRegion(surface.rect()));
    QTRY_VERIFY2_WITH_TIMEOUT(shownDifference().isEmpty(), qPrintable(shownDifference()), 5000);
}

void DrawingSurfaceTest::aNativeWindowMadeAnewIsShownThroughBuffersOfItsOwn()
{
    SurfaceInAWindow shown;
    DrawingSurface& surface = shown.surface;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    if (!DrawingSurfaceInside::windowBuffers(surface))
        QSKIP("shown through Qt's backing store");
    surface.clear();
    QTRY_VERIFY_WITH_TIMEOUT(allShown(surface), 5000);
    const WId before = DrawingSurfaceInside::screenWindow(surface)->winId();

    // Qt lets go of the window's native windows and makes them anew: the
    // surface's own gets another id.
    shown.window.hide();
    shown.window.windowHandle()->destroy();
    shown.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    QTRY_VERIFY_WITH_TIMEOUT(DrawingSurfaceInside::screenWindow(surface) &&
                                 DrawingSurfaceInside::screenWindow(surface)->winId() != before,
                             5000);
    paintPattern(surface, 4);
    surface.markDrawn(surface.rect());
    const QImage drawn = surface.picture().convertToFormat(QImage::Format_RGB32);
    const auto shownDifference = [&] { return pictureDifference(shownOnScreen(shown.window, surface), drawn); };
    QTRY_VERIFY2_WITH_TIMEOUT(shownDifference().isEmpty(), qPrintable(shownDifference()), 5000);
    QVERIFY(surface.showsThroughOwnBuffers());
}

void DrawingSurfaceTest::theBuffersFollowTheWindowBetweenScreensOfTwoScales()
{
    // Two monitors side by side, of scales 1 and 2; the X screen that holds
    // both may be listed too.
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto doubledAt = std::find_if(screens.begin(), screens.end(),
                                        [](const QScreen* screen) { return screen->devicePixelRatio() == 2.0; });
    QScreen* const doubled = doubledAt != screens.end() ? *doubledAt : nullptr;
    const auto singleAt = std::find_if(screens.begin(), screens.end(), [doubled](const QScreen* screen) {
        return doubled && screen->devicePixelRatio() == 1.0 && !screen->geometry().intersects(doubled->geometry());
    });
    QScreen* const single = singleAt != screens.end() ? *singleAt : nullptr;
    if (!single || !doubled)
        QSKIP("needs two screens, of scales 1 and 2");
    SurfaceInAWindow shown;
    DrawingSurface& surface = shown.surface;
    const auto moveTo = [&shown](QScreen* screen) {
        shown.window.move(screen->availableGeometry().topLeft() + QPoint(40, 40));
        return QTest::qWaitFor([&] { return shown.window.screen() == screen; }, 5000);
    };
    QVERIFY(moveTo(single));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    if (!DrawingSurfaceInside::windowBuffers(surface))
        QSKIP("shown through Qt's backing store");
    paintPattern(surface, 0);
    surface.markDrawn(surface.rect());
    const QImage drawn = surface.picture().convertToFormat(QImage::Format_RGB32);
    const auto shownDifference = [&] { return pictureDifference(shownOnScreen(shown.window, surface), drawn); };
    QTRY_VERIFY2_WITH_TIMEOUT(shownDifference().isEmpty(), qPrintable(shownDifference()), 5000);

    // Nothing is drawn meanwhile: the change of screen alone takes the
    // window from the buffers to Qt's store, and back.
    QVERIFY(moveTo(doubled));
    QTRY_VERIFY_WITH_TIMEOUT(!surface.showsThroughOwnBuffers(), 5000);
    QTRY_VERIFY2_WITH_TIMEOUT(shownDifference().isEmpty(), qPrintable(shownDifference()), 5000);
    QVERIFY(moveTo(single));
    QTRY_VERIFY_WITH_TIMEOUT(surface.showsThroughOwnBuffers(), 5000);
    QTRY_VERIFY2_WITH_TIMEOUT(shownDifference().isEmpty(), qPrintable(shownDifference()), 5000);
}

void DrawingSurfaceTest::buffersRestoreOnlyWhatAFrameShowed()
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const std::unique_ptr<WindowBuffers> buffers = WindowBuffers::create(*window.windowHandle());
    if (!buffers)
        QSKIP("no window buffers on this display");
    QImage picture(window.size(), QImage::Format_RGB32);
    picture.fill(qRgb(0, 120, 0));
    QVERIFY(!buffers->restore(QRect(0, 0, 10, 10)));
    QVERIFY(buffers->show(picture, QRect(0, 0, 50, 50)));
    QVERIFY(buffers->restore(QRect(10, 10, 20, 20)));
    // Partly outside what any frame showed: the picture must show it.
    QVERIFY(!buffers->restore(QRect(40, 40, 20, 20)));
    QVERIFY(!buffers->restore(QRect(120, 0, 10, 10)));
}

QTEST_MAIN(DrawingSurfaceTest)
#include "tst_drawingsurface.moc"
