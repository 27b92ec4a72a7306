// The grid's run on a surface of its own, with no window: the timers, the
// generations, presses, New and Clear, and what it says of itself.
#include "run/gridrun.h"
#include "tests/support/board.h"
#include "tests/support/runonsurface.h"
#include "view/drawingsurface.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace quorl;
using namespace quorl::test;

namespace {

// Both colours are looked for at a corner of a cell's outline: red where the cell is alive, grey
// where it is empty. The inside of an empty cell keeps the background, so a pixel there could not
// tell a drawn empty cell from one never drawn.
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kGrey = qRgb(240, 240, 240);

// The designated initializer sets one field and leaves the others at their defaults, so the cell
// size, and with it the extent, stays as it was for tests that only want another threshold.
Settings withFillThreshold(const char* threshold) { return {.fillThreshold = QString::fromLatin1(threshold)}; }

} // namespace

// Each test makes its own RunOnSurface, so no cells, settings or running timer pass from one to
// the next. Generations are stepped by calling tick() directly instead of waiting for the timer,
// which makes their number exact. Results are read from two places, the world's cells and the
// surface's picture, since either could change without the other.
class GridRunTest : public QObject {
    Q_OBJECT
private slots:
    void startsStoppedWithAnEmptyGridDrawn();
    void timerTicksEveryTenMillisecondsOnlyWhileRunning_data();
    void timerTicksEveryTenMillisecondsOnlyWhileRunning();
    void tickWhileStoppedDrawsNothing();
    void tickStepsAndRedrawsWhileRunning();
    void pressWhileRunningIsSeenByTheNextTick();
    void cellsPressedBeyondTheExtentStayFrozen();
    void newFillsTheExtent();
    void newWithUnreadableThresholdChangesNoCell();
    void clearEmptiesTheExtentOnly();
    void clearLeavesOnlyTheExtentsOutlines();
    void fillsInQuickSuccessionDiffer();
    void blankSurfaceLeavesTheBackground();
    void unusableCellSizeEmptiesTheExtent();
    void saysWhatChangedOnlyWhenItDid();
};

void GridRunTest::startsStoppedWithAnEmptyGridDrawn()
{
    RunOnSurface s;
    QCOMPARE(s.run->world().maxX(), 37);
    QCOMPARE(s.run->world().maxY(), 32);
    QVERIFY(!s.run->isRunning());
    QCOMPARE(s.run->settings().cellSize, QStringLiteral("10"));
    QCOMPARE(s.run->settings().shape, QStringLiteral("1"));
    QCOMPARE(s.run->settings().fillThreshold, QStringLiteral("0.5"));
    QCOMPARE(s.run->description(), QStringLiteral("37 by 32 cells shown, 0 of them alive; stopped."));

    const QImage& picture = s.surface.picture();
    // Column x is centred on pixel 10 * x and rows likewise, with the outline four pixels out.
    // Cell (1, 1) is centred on (10, 10) and has its upper left corner at (6, 6); cell (37, 32),
    // centred on (370, 320), has its lower right corner at (374, 324).
    QCOMPARE(picture.pixel(6, 6), kGrey);         // cell (1, 1)
    QCOMPARE(picture.pixel(374, 324), kGrey);     // cell (37, 32)
    QCOMPARE(picture.pixel(376, 6), kBackground); // column 38 is not drawn
    QCOMPARE(picture.pixel(6, 326), kBackground); // nor row 33
    QCOMPARE(picture.pixel(10, 10), kBackground); // inside an outline
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void GridRunTest::timerTicksEveryTenMillisecondsOnlyWhileRunning_data()
{
    QTest::addColumn<QString>("stopping"); // the command that ends the run
    QTest::newRow("Stop") << "Stop";
    QTest::newRow("New") << "New";
    QTest::newRow("Clear") << "Clear";
}

void GridRunTest::timerTicksEveryTenMillisecondsOnlyWhileRunning()
{
    QFETCH(QString, stopping);
    RunOnSurface s;
    const QTimer& timer = s.run->generationTimer();
    QVERIFY(!timer.isActive()); // stopped: no periodic work at all
    s.run->go();
    QVERIFY(timer.isActive());
    QCOMPARE(timer.interval(), 10);
    QCOMPARE(timer.timerType(), Qt::PreciseTimer);
    // Starting an active QTimer again stops it first and gives it a new id, and also puts off the
    // next timeout. An unchanged id therefore shows that the second go() left the timer alone.
    const int timerId = timer.timerId();
    s.run->go(); // Go while running keeps the rhythm
    QCOMPARE(timer.timerId(), timerId);
    // Clear is the fallback: a new data row with any other text would test Clear without saying
    // so.
    if (stopping == QLatin1String("Stop"))
        s.run->stop();
    else if (stopping == QLatin1String("New"))
        s.run->newRandomGrid();
    else
        s.run->clearGrid();
    QVERIFY(!timer.isActive());
    QVERIFY(!s.run->isRunning());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void GridRunTest::tickWhileStoppedDrawsNothing()
{
    RunOnSurface s;
    // Three cells in a column turn into a row at the next generation, so a step taken by mistake
    // would show. A still pattern or an empty grid would look the same either way.
    place(s.run->world(), 4, 4, ".o./.o./.o.");
    const QImage before = s.surface.picture();
    s.run->tick();
    QCOMPARE(QString::fromStdString(pictureOf(s.run->world(), 4, 4, 3, 3)), QStringLiteral(".o./.o./.o."));
    QCOMPARE(s.surface.picture(), before);
}

void GridRunTest::tickStepsAndRedrawsWhileRunning()
{
    RunOnSurface s;
    place(s.run->world(), 4, 4, ".o./.o./.o.");
    s.run->go();
    s.run->tick();
    QCOMPARE(QString::fromStdString(pictureOf(s.run->world(), 4, 4, 3, 3)), QStringLiteral(".../ooo/..."));
    const QImage& picture = s.surface.picture();
    // The column at x = 5, y = 4 to 6 becomes the row y = 5, x = 4 to 6. Cell (4, 5) is centred on
    // (40, 50), which puts its corner at (36, 46); cell (5, 4) has its corner at (46, 36).
    QCOMPARE(picture.pixel(36, 46), kRed);  // cell (4, 5) born
    QCOMPARE(picture.pixel(46, 36), kGrey); // cell (5, 4) died
    QVERIFY(s.run->isRunning());
}

// The surface's presses reach the cells while the grid runs, and the next
// generation steps what they made.
void GridRunTest::pressWhileRunningIsSeenByTheNextTick()
{
    RunOnSurface s;
    s.run->go();
    // Centres of cells (5, 4), (5, 5) and (5, 6), the same column of three that other tests place
    // directly in the world.
    for (const QPoint p : {QPoint(50, 40), QPoint(50, 50), QPoint(50, 60)})
        QTest::mousePress(&s.surface, Qt::LeftButton, {}, p);
    QCOMPARE(QString::fromStdString(pictureOf(s.run->world(), 4, 4, 3, 3)), QStringLiteral(".o./.o./.o."));
    s.run->tick();
    QCOMPARE(QString::fromStdString(pictureOf(s.run->world(), 4, 4, 3, 3)), QStringLiteral(".../ooo/..."));
}

void GridRunTest::cellsPressedBeyondTheExtentStayFrozen()
{
    RunOnSurface s;
    // A press goes to the nearest cell centre, so these land just past the extent: x = 375,
    // halfway between columns 37 and 38, counts as 38, and y = 326 is nearer to row 33 at 330 than
    // to row 32 at 320.
    QTest::mousePress(&s.surface, Qt::LeftButton, {}, QPoint(375, 20));
    QTest::mousePress(&s.surface, Qt::LeftButton, {}, QPoint(100, 326));
    QCOMPARE(s.run->world().at(38, 2), Alive);
    QCOMPARE(s.run->world().at(10, 33), Alive);
    s.run->go();
    for (int i = 0; i < 3; ++i)
        s.run->tick();
    // Lone cells, yet alive: outside the extent nothing is stepped.
    QCOMPARE(s.run->world().at(38, 2), Alive);
    QCOMPARE(s.run->world().at(10, 33), Alive);
}

void GridRunTest::newFillsTheExtent()
{
    RunOnSurface s;
    s.run->setSettings(withFillThreshold("1"));
    s.run->newRandomGrid();
    // The loops go beyond the extent on all four sides, to columns 0, 38 and 39 and rows 0, 33 and
    // 34, so a fill that spills over an edge is caught as well as one that falls short.
    for (int x = 0; x <= 39; ++x)
        for (int y = 0; y <= 34; ++y) {
            const bool visible = x >= 1 && x <= 37 && y >= 1 && y <= 32;
            QCOMPARE(s.run->world().at(x, y), visible ? Alive : Empty);
        }
    QCOMPARE(s.surface.picture().pixel(374, 324), kRed);
}

void GridRunTest::newWithUnreadableThresholdChangesNoCell()
{
    RunOnSurface s;
    place(s.run->world(), 1, 1, "o.o/.o.");
    // The text is no number. New must then keep the cells as they are, not fall back to some other
    // threshold.
    s.run->setSettings(withFillThreshold("half"));
    s.run->newRandomGrid();
    QCOMPARE(QString::fromStdString(pictureOf(s.run->world(), 1, 1, 3, 2)), QStringLiteral("o.o/.o."));
    QVERIFY(!s.run->isRunning());
}

void GridRunTest::clearEmptiesTheExtentOnly()
{
    RunOnSurface s;
    // Written straight into the world's bytes, so cells outside the extent are alive too and can
    // show that Clear stops at the edge.
    std::fill(s.run->world().bytes().begin(), s.run->world().bytes().end(), Alive);
    s.run->clearGrid();
    QCOMPARE(s.run->world().at(1, 1), Empty);
    QCOMPARE(s.run->world().at(37, 32), Empty);
    QCOMPARE(s.run->world().at(0, 5), Alive);
    QCOMPARE(s.run->world().at(38, 5), Alive);
    QCOMPARE(s.run->world().at(5, 33), Alive);
    QCOMPARE(s.surface.picture().pixel(374, 324), kGrey);
}

void GridRunTest::clearLeavesOnlyTheExtentsOutlines()
{
    RunOnSurface s;
    s.run->setSettings(withFillThreshold("1"));
    s.run->newRandomGrid();
    s.surface.horizontalLine(0, 381, 10, qRgb(0, 255, 0));
    QTest::mousePress(&s.surface, Qt::LeftButton, {}, QPoint(2, 60)); // column 0, outside the extent
    // Shrinking leaves live cells from the former extent outside the new one. Clear has to remove
    // their drawing as well, though they are no longer among the cells it empties.
    s.surface.resize(203, 151); // the extent shrinks to 19 x 14
    s.run->clearGrid();

    // What a blank surface of that size shows with the extent's empty cells drawn on it.
    DrawingSurface expected;
    expected.resize(203, 151);
    expected.clear();
    auto world = std::make_unique<World>();
    world->setExtent(203, 151, 10);
    // The painter takes the run's own settings, so both pictures use the same shape and cell size
    // and can differ only in what Clear left behind.
    CellPainter painter(*world, expected, s.run->settings());
    painter.drawAllCells();
    QCOMPARE(s.run->world().maxX(), 19);
    QCOMPARE(s.surface.picture(), expected.picture());
}

void GridRunTest::fillsInQuickSuccessionDiffer()
{
    RunOnSurface s;
    std::vector<std::string> fills;
    for (int i = 0; i < 5; ++i) {
        s.run->newRandomGrid();
        fills.push_back(pictureOf(s.run->world(), 1, 1, 37, 32));
    }
    // Sorting brings equal fills together, so comparing neighbours finds a repeat between any two
    // of the five, not just between consecutive ones. With 37 * 32 = 1184 cells a chance repeat is
    // out of the question.
    std::sort(fills.begin(), fills.end());
    QVERIFY2(std::adjacent_find(fills.begin(), fills.end()) == fills.end(), "two fills gave the same grid");
}

void GridRunTest::blankSurfaceLeavesTheBackground()
{
    RunOnSurface s;
    s.surface.clear();
    const QImage& picture = s.surface.picture();
    // QImages of different size or format are never equal, so the white picture takes both from
    // the surface's.
    QImage white(picture.size(), picture.format());
    white.fill(kBackground);
    QCOMPARE(picture, white);
}

void GridRunTest::unusableCellSizeEmptiesTheExtent()
{
    RunOnSurface s;
    // A zero, a text that is no number, and a size far larger than the surface: each has to leave
    // no cells at all.
    for (const char* text : {"0", "abc", "99999"}) {
        s.run->setSettings({.cellSize = QString::fromLatin1(text)});
        QVERIFY(s.run->world().extentIsEmpty());
        // Nothing is compared after these calls; the point is that New, Go and a generation get
        // through an extent with no cells in it.
        s.run->newRandomGrid();
        s.run->go();
        s.run->tick();
    }
}

// The window shows the run through its signals: the check marks after
// every Go and Stop, the description only when its text changes.
void GridRunTest::saysWhatChangedOnlyWhenItDid()
{
    RunOnSurface s;
    // The spies are attached after the run is set up, so they count only what the commands below
    // cause.
    QSignalSpy running(s.run.get(), &GridRun::runningChanged);
    QSignalSpy described(s.run.get(), &GridRun::descriptionChanged);
    s.run->go();
    s.run->go();
    // Every go() announces the running state, even when it was running already, while the
    // description's text changed only at the first.
    QCOMPARE(running.size(), 2);
    QCOMPARE(running.last().first().toBool(), true);
    QCOMPARE(described.size(), 1);
    QCOMPARE(described.last().first().toString(), QStringLiteral("37 by 32 cells shown, 0 of them alive; running."));
    place(s.run->world(), 4, 4, ".o./.o./.o.");
    s.run->tick(); // a generation alone says nothing: the description timer does, once a second
    QCOMPARE(described.size(), 1);
    // The press adds cell (1, 1) to the three from the tick, which makes four, and the description
    // follows at once without waiting for its timer.
    QTest::mousePress(&s.surface, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(described.size(), 2);
    QCOMPARE(described.last().first().toString(), QStringLiteral("37 by 32 cells shown, 4 of them alive; running."));
    s.run->stop();
    QCOMPARE(running.last().first().toBool(), false);
    QCOMPARE(described.last().first().toString(), QStringLiteral("37 by 32 cells shown, 4 of them alive; stopped."));
}

QTEST_MAIN(GridRunTest)
#include "tst_gridrun.moc"
