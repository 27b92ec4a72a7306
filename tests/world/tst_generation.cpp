/*
 * Runs the world's generation step on small drawn boards and compares the result with a drawn
 * picture, then runs it on random boards beside a plain reference step. In both cases a step is
 * markGeneration followed by commitGeneration, with a sink that only counts the cells it is told
 * to draw. Each test builds its own World, so no state passes from one test or data row to the
 * next. The extent matters throughout: cells outside it, row 0 and column 0 included, stay frozen
 * but still count as neighbours.
 */
#include "tests/support/board.h"
#include "tests/support/referencestep.h"
#include "world/world.h"

#include <QTest>

#include <memory>
#include <random>

using namespace quorl;
using namespace quorl::test;

namespace {

class CountingSink final : public CellRowSink {
public:
    // Both ends are inclusive, hence the + 1: a row drawn from 1 to 37 adds 37 cells.
    void drawCellRow(int, int firstX, int lastX) override { cells += lastX - firstX + 1; }
    long cells = 0;
};

// Marking has to come first, since the commit carries out what the marking decided. The count in
// the sink is dropped here.
void generation(World& world)
{
    CountingSink sink;
    world.markGeneration();
    world.commitGeneration(sink);
}

} // namespace

class GenerationTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls the slot with the _data suffix first, then runs its partner once for each row.
    void patterns_data();
    void patterns();
    void liveNeighboursNeverCountsTheCell();
    void commitDrawsEveryVisibleCellOnce();
    void agreesWithPlainStep_data();
    void agreesWithPlainStep();
};

// In a picture, "/" ends a board row, "o" is alive and "." is empty. A digit stands for a cell
// byte of that value.
void GenerationTest::patterns_data()
{
    QTest::addColumn<int>("maxX");
    QTest::addColumn<int>("maxY");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("generations");
    QTest::addColumn<QString>("expected");

    QTest::newRow("block is still") << 10 << 10 << 2 << 2 << "..../.oo./.oo./...." << 5 << "..../.oo./.oo./....";
    QTest::newRow("blinker, one step") << 10 << 10 << 4 << 4 << ".o./.o./.o." << 1 << ".../ooo/...";
    QTest::newRow("blinker, two steps") << 10 << 10 << 4 << 4 << ".o./.o./.o." << 2 << ".o./.o./.o.";
    QTest::newRow("glider moves one cell down and right")
        << 10 << 10 << 0 << 0 << "....../..o.../...o../.ooo../....../......" << 4
        << "....../....../...o../....o./..ooo./......";
    QTest::newRow("lone cell dies") << 10 << 10 << 1 << 1 << ".../.o./..." << 1 << ".../.../...";
    QTest::newRow("two neighbours survive") << 10 << 10 << 1 << 1 << "o../.o./..o" << 1 << ".../.o./...";
    QTest::newRow("three neighbours give birth") << 10 << 10 << 1 << 1 << "o.o/.../o.." << 1 << ".../.o./...";
    QTest::newRow("two neighbours give no birth") << 10 << 10 << 1 << 1 << "o.o/.../..." << 1 << ".../.../...";
    QTest::newRow("four neighbours give no birth") << 10 << 10 << 1 << 1 << "o.o/.../o.o" << 1 << ".../.../...";
    // The centre has four neighbours and dies, and each corner has only the centre and dies. Each
    // cell between two corners has those two and the centre, three in all, and is born.
    QTest::newRow("four neighbours kill") << 10 << 10 << 1 << 1 << "o.o/.o./o.o" << 1 << ".o./o.o/.o.";
    // The picture starts at 0, 0, so its three live cells lie in the frozen row and column. Cell
    // 1, 1 sees all three and is born, while they survive with no neighbours of their own.
    QTest::newRow("frozen corner cells count") << 10 << 10 << 0 << 0 << "o.o/.../o.." << 1 << "o.o/.o./o..";
    QTest::newRow("frozen cell beyond maxX stays alive") << 10 << 12 << 11 << 10 << "o" << 3 << "o";
    // The picture's right column is column 11, past maxX. Its two frozen cells are the only
    // neighbours of the live cell at 10, 5 and keep it alive.
    QTest::newRow("frozen cells keep an edge cell alive") << 10 << 10 << 10 << 4 << ".o/o./.o" << 2 << ".o/o./.o";
    QTest::newRow("newborn at the start is dead to neighbours, alive after") << 10 << 10 << 1 << 1 << "2../.../..." << 1 << "o../.../...";
    // The 3 is needed as the third neighbour for the birth at the lower right, so it counts during
    // the step that empties it.
    QTest::newRow("dying at the start counts, then is empty") << 10 << 10 << 1 << 1 << "3o/o." << 1 << ".o/oo";
    QTest::newRow("other bytes never count or change") << 10 << 10 << 1 << 1 << "7o/oo" << 1 << "7o/oo";
    // Were X counted, both live cells would have two neighbours and survive, and the middle cell
    // would have three and be born.
    QTest::newRow("byte 255 never counts or changes") << 10 << 10 << 1 << 1 << "Xo./o../..." << 1 << "X../.../...";
    QTest::newRow("no column visible") << -1 << 10 << 1 << 1 << ".o./.o./.o." << 1 << ".o./.o./.o.";
    QTest::newRow("no row visible") << 10 << 0 << 1 << 1 << "..../.oo./.o.." << 1 << "..../.oo./.o..";
}

void GenerationTest::patterns()
{
    QFETCH(int, maxX);
    QFETCH(int, maxY);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(QString, start);
    QFETCH(int, generations);
    QFETCH(QString, expected);

    auto world = std::make_unique<World>();
    setExtentTo(*world, maxX, maxY);
    QCOMPARE(world->maxX(), maxX);
    QCOMPARE(world->maxY(), maxY);
    place(*world, left, top, start.toStdString());
    for (int i = 0; i < generations; ++i)
        generation(*world);
    // The rectangle read back has the size of the expected picture, so a birth outside that
    // rectangle goes unnoticed unless the row draws a margin.
    const std::string picture = expected.toStdString();
    QCOMPARE(QString::fromStdString(pictureOf(*world, left, top, pictureWidth(picture), pictureHeight(picture))), expected);
}

void GenerationTest::liveNeighboursNeverCountsTheCell()
{
    auto world = std::make_unique<World>();
    place(*world, 4, 4, "ooo/ooo/ooo");
    QCOMPARE(test::liveNeighbours(*world, 5, 5), 8);
    // Five neighbours are "o", and the 3 makes six. The 2 and the 4 add nothing.
    place(*world, 4, 4, "3o2/o.o/4oo");
    QCOMPARE(test::liveNeighbours(*world, 5, 5), 6);
}

void GenerationTest::commitDrawsEveryVisibleCellOnce()
{
    auto world = std::make_unique<World>();
    setExtentTo(*world, 37, 32);
    CountingSink sink;
    world->markGeneration();
    world->commitGeneration(sink);
    // 37 columns by 32 rows give 1184. The L suffixes match the sink's long, as QCOMPARE wants
    // both sides of one type.
    QCOMPARE(sink.cells, 37L * 32L);
}

void GenerationTest::agreesWithPlainStep_data()
{
    QTest::addColumn<int>("maxX");
    QTest::addColumn<int>("maxY");
    QTest::addColumn<unsigned>("seed");

    // The u suffix is required: Qt Test checks each value against its column's type, and a plain 1
    // would be an int.
    QTest::newRow("1 x 1") << 1 << 1 << 1u;
    QTest::newRow("1 x 40") << 1 << 40 << 2u;
    QTest::newRow("40 x 1") << 40 << 1 << 3u;
    QTest::newRow("start window") << 37 << 32 << 4u;
    QTest::newRow("odd widths") << 33 << 65 << 5u;
    QTest::newRow("touching 999 across") << 999 << 20 << 6u;
    QTest::newRow("touching 999 down") << 20 << 999 << 7u;
    QTest::newRow("whole array") << 999 << 999 << 8u;
}

void GenerationTest::agreesWithPlainStep()
{
    QFETCH(int, maxX);
    QFETCH(int, maxY);
    QFETCH(unsigned, seed);

    // Mostly 0 and 1, with every other byte value sprinkled in, over the
    // whole array so the frozen border is exercised too.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> kind(0, 99);
    std::uniform_int_distribution<int> anyByte(0, 255);
    auto fast = std::make_unique<World>();
    for (CellState& b : fast->bytes()) {
        const int k = kind(random);
        // 45 in 100 cells are empty, 45 alive, and the other 10 take a byte from 0 to 255, which
        // may again be 0 or 1.
        b = k < 45 ? Empty : k < 90 ? Alive : CellState(anyByte(random));
    }
    setExtentTo(*fast, maxX, maxY);
    // Copied after the extent is set, so both worlds start with the same bytes and the same
    // extent.
    auto plain = std::make_unique<World>(*fast);

    for (int i = 0; i < 3; ++i) {
        // The comparison covers the whole array, so a change to a frozen cell fails too. Later
        // rounds start from the bytes the step itself left behind.
        generation(*fast);
        referenceGeneration(*plain);
        QVERIFY2(std::equal(fast->bytes().begin(), fast->bytes().end(), plain->bytes().begin()),
                 qPrintable(QStringLiteral("differs after generation %1").arg(i + 1)));
    }
}

QTEST_APPLESS_MAIN(GenerationTest)
#include "tst_generation.moc"
