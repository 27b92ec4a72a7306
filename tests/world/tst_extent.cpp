/*
 * Checks how a window size and a cell size become the extent, the block of cells from (1, 1) to
 * (maxX, maxY), and that clearing, random filling and counting stay within it. Row 0, column 0 and
 * the cells past the extent keep their bytes. The tests work on a World directly, choose the
 * extent first and then compare single cells or small pictures. Random numbers come in through a
 * callable, so a test can supply chosen numbers and count how many are taken.
 */
#include "platform/randomnumbers.h"
#include "tests/support/board.h"
#include "world/world.h"

#include <QTest>

#include <cmath>
#include <memory>
#include <random>

using namespace quorl;
using namespace quorl::test;

namespace {

// Outside the 16-bit range, so it cannot collide with a real size in the table; the test turns it
// into an empty optional.
constexpr int kNoCellSize = -99999; // a text that gives no whole number

} // namespace

class ExtentTest : public QObject {
    Q_OBJECT
private slots:
    void extent_data();
    void extent();
    void clearingKeepsCellsBeyondTheExtent();
    void fillWithThresholdOneMakesEveryVisibleCellAlive();
    void fillTakesOneNumberPerCellColumnByColumn();
    void fillComparesInSinglePrecision();
    void fillHalfAlive();
    void emptyExtentChangesNothing();
    void liveCellsAreCountedInTheExtentOnly_data();
    void liveCellsAreCountedInTheExtentOnly();
};

// Each limit is the length divided by the cell size, rounded with halves to even, minus 1, and at
// most 999. So 382 / 10 = 38.2 gives 37, 385 / 10 = 38.5 also gives 37, and 395 / 10 = 39.5 gives
// 39. Half a cell rounds to 0 and gives -1, an extent without cells. A size of -10 gives -38 - 1 =
// -39. Zero or a missing size gives 0 for both limits.
void ExtentTest::extent_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("cellSize"); // kNoCellSize: none
    QTest::addColumn<int>("maxX");
    QTest::addColumn<int>("maxY");

    QTest::newRow("start window") << 382 << 332 << 10 << 37 << 32;
    QTest::newRow("38.5 goes to 38") << 385 << 332 << 10 << 37 << 32;
    QTest::newRow("39.5 goes to 40") << 395 << 332 << 10 << 39 << 32;
    QTest::newRow("half a cell") << 5 << 332 << 10 << -1 << 32;
    QTest::newRow("1.5 cells") << 15 << 15 << 10 << 1 << 1;
    QTest::newRow("2.5 cells") << 25 << 25 << 10 << 1 << 1;
    QTest::newRow("zero width") << 0 << 332 << 10 << -1 << 32;
    QTest::newRow("size 8") << 100 << 100 << 8 << 11 << 11;
    QTest::newRow("size 20 on the start window") << 382 << 332 << 20 << 18 << 16;
    QTest::newRow("negative size") << 382 << 332 << -10 << -39 << -34;
    QTest::newRow("limited at 999") << 6000 << 5100 << 5 << 999 << 999;
    QTest::newRow("zero") << 382 << 332 << 0 << 0 << 0;
    QTest::newRow("no cell size") << 382 << 332 << kNoCellSize << 0 << 0;
}

void ExtentTest::extent()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, cellSize);
    QFETCH(int, maxX);
    QFETCH(int, maxY);

    auto world = std::make_unique<World>();
    world->setExtent(width, height,
                     cellSize == kNoCellSize ? std::nullopt : std::optional<std::int16_t>(std::int16_t(cellSize)));
    QCOMPARE(world->maxX(), maxX);
    QCOMPARE(world->maxY(), maxY);
}

void ExtentTest::clearingKeepsCellsBeyondTheExtent()
{
    auto world = std::make_unique<World>();
    setExtentTo(*world, 20, 20);
    place(*world, 0, 0, "oooooo/oooooo/oooooo/oooooo");
    place(*world, 9, 9, "ooo/ooo/ooo");
    // Now only columns 1 to 9 of rows 1 and 2 are visible. Clearing must leave row 0, column 0 and
    // row 3 of the first block, and the whole block at (9, 9).
    setExtentTo(*world, 9, 2);
    world->clearExtent();
    QCOMPARE(QString::fromStdString(pictureOf(*world, 0, 0, 6, 4)), QStringLiteral("oooooo/o...../o...../oooooo"));
    QCOMPARE(QString::fromStdString(pictureOf(*world, 9, 9, 3, 3)), QStringLiteral("ooo/ooo/ooo"));
    setExtentTo(*world, 20, 20); // the window grows again: the cells are back with their states
    QCOMPARE(world->at(10, 10), Alive);
}

void ExtentTest::fillWithThresholdOneMakesEveryVisibleCellAlive()
{
    auto world = std::make_unique<World>();
    // The value 7 is neither Alive nor Empty, so a byte that the fill writes by mistake, with
    // either result, shows up in the check over the whole array.
    std::fill(world->bytes().begin(), world->bytes().end(), CellState(7));
    setExtentTo(*world, 37, 32);
    ClockSeededRandom random;
    world->fillExtentAtRandom(1.0f, [&] { return random.next(); });
    for (int x = 0; x <= 1000; ++x)
        for (int y = 0; y <= 1000; ++y) {
            const bool visible = x >= 1 && x <= 37 && y >= 1 && y <= 32;
            QCOMPARE(world->at(x, y), visible ? Alive : CellState(7));
        }
}

void ExtentTest::fillTakesOneNumberPerCellColumnByColumn()
{
    auto world = std::make_unique<World>();
    setExtentTo(*world, 5, 4);
    int taken = 0;
    // Only the fifth number falls under the threshold: the first cell of the second column.
    world->fillExtentAtRandom(0.5f, [&] { return ++taken == 5 ? 0.25f : 0.75f; });
    QCOMPARE(taken, 5 * 4);
    QCOMPARE(QString::fromStdString(pictureOf(*world, 1, 1, 5, 4)), QStringLiteral(".o.../...../...../....."));
}

void ExtentTest::fillComparesInSinglePrecision()
{
    auto world = std::make_unique<World>();
    setExtentTo(*world, 1, 2);
    // This float is slightly larger than the double 0.1. Compared against the double, a number
    // equal to the float would lie above the threshold and leave the first cell empty.
    const float threshold = float(0.1); // the double 0.1 taken to the nearest float
    const float numbers[] = {threshold, std::nextafter(threshold, 1.0f)};
    int i = 0;
    world->fillExtentAtRandom(threshold, [&] { return numbers[i++]; });
    QCOMPARE(world->at(1, 1), Alive); // equal to the threshold: alive
    QCOMPARE(world->at(1, 2), Empty);
}

void ExtentTest::fillHalfAlive()
{
    auto world = std::make_unique<World>();
    setExtentTo(*world, 999, 999);
    ClockSeededRandom random;
    random.reseed(12345);
    world->fillExtentAtRandom(0.5f, [&] { return random.next(); });
    long alive = 0;
    for (const CellState b : world->bytes())
        alive += b == Alive;
    const double share = double(alive) / (999.0 * 999.0);
    // For 998001 independent cells the share typically strays from one half by about 0.0005, so
    // the tolerance is some ten times that.
    QVERIFY2(std::abs(share - 0.5) < 0.005, qPrintable(QString::number(share)));
}

void ExtentTest::emptyExtentChangesNothing()
{
    auto world = std::make_unique<World>();
    std::fill(world->bytes().begin(), world->bytes().end(), Alive);
    // With maxX at 0 there are no columns to visit, although 30 rows remain; clearing must not
    // touch column 0.
    setExtentTo(*world, 0, 30);
    world->clearExtent();
    world->fillExtentAtRandom(1.0f, [] { return 0.0f; });
    QVERIFY(std::all_of(world->bytes().begin(), world->bytes().end(), [](CellState b) { return b == Alive; }));
}

void ExtentTest::liveCellsAreCountedInTheExtentOnly_data()
{
    QTest::addColumn<int>("maxX");
    QTest::addColumn<int>("maxY");
    QTest::addColumn<bool>("allAlive");

    // Rows longer than a byte's count of cells, and every byte a cell may hold.
    QTest::newRow("the full extent, every cell alive") << 999 << 999 << true;
    QTest::newRow("the full extent, any bytes") << 999 << 999 << false;
    // A count kept in one byte holds at most 255, so these two rows stand on either side of the
    // point where it would wrap to 0.
    QTest::newRow("255 columns") << 255 << 40 << true;
    QTest::newRow("256 columns") << 256 << 40 << true;
    QTest::newRow("one column") << 1 << 999 << false;
    QTest::newRow("no columns") << 0 << 999 << true;
}

void ExtentTest::liveCellsAreCountedInTheExtentOnly()
{
    QFETCH(int, maxX);
    QFETCH(int, maxY);
    QFETCH(bool, allAlive);

    auto world = std::make_unique<World>();
    // The fixed seed gives the same bytes on each run, so a failing row can be repeated.
    std::mt19937 random(7);
    for (CellState& b : world->bytes())
        b = allAlive ? Alive : CellState(random());
    setExtentTo(*world, maxX, maxY);
    // The expected number comes from a plain walk over the cells, asking isLive about each, so
    // that liveCellsInExtent is checked against a count made in a separate way.
    long long expected = 0;
    for (int y = 1; y <= maxY; ++y)
        for (int x = 1; x <= maxX; ++x)
            expected += isLive(world->at(x, y));
    QCOMPARE(world->liveCellsInExtent(), expected);
}

QTEST_APPLESS_MAIN(ExtentTest)
#include "tst_extent.moc"
