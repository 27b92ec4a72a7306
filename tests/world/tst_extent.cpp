#include "platform/randomnumbers.h"
#include "tests/support/board.h"
#include "world/numbertext.h"
#include "world/world.h"

#include <QTest>

#include <cmath>
#include <memory>

using namespace quorl;
using namespace quorl::test;

class ExtentTest : public QObject {
    Q_OBJECT
private slots:
    void extent_data();
    void extent();
    void numbers_data();
    void numbers();
    void clearingKeepsCellsBeyondTheExtent();
    void fillWithThresholdOneMakesEveryVisibleCellAlive();
    void fillTakesOneNumberPerCellColumnByColumn();
    void fillComparesInSinglePrecision();
    void fillHalfAlive();
    void emptyExtentChangesNothing();
};

void ExtentTest::extent_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("cellSize");
    QTest::addColumn<int>("maxX");
    QTest::addColumn<int>("maxY");

    QTest::newRow("start window") << 382 << 332 << "10" << 37 << 32;
    QTest::newRow("38.5 goes to 38") << 385 << 332 << "10" << 37 << 32;
    QTest::newRow("39.5 goes to 40") << 395 << 332 << "10" << 39 << 32;
    QTest::newRow("half a cell") << 5 << 332 << "10" << -1 << 32;
    QTest::newRow("1.5 cells") << 15 << 15 << "10" << 1 << 1;
    QTest::newRow("2.5 cells") << 25 << 25 << "10" << 1 << 1;
    QTest::newRow("zero width") << 0 << 332 << "10" << -1 << 32;
    QTest::newRow("7.5 acts as 8") << 100 << 100 << "7.5" << 11 << 11;
    QTest::newRow("8.5 acts as 8") << 100 << 100 << "8.5" << 11 << 11;
    QTest::newRow("size 20 on the start window") << 382 << 332 << "20" << 18 << 16;
    QTest::newRow("negative size") << 382 << 332 << "-10" << -39 << -34;
    QTest::newRow("limited at 999") << 6000 << 5100 << "5" << 999 << 999;
    QTest::newRow("not a number") << 382 << 332 << "abc" << 0 << 0;
    QTest::newRow("zero") << 382 << 332 << "0" << 0 << 0;
    QTest::newRow("beyond 16 bits") << 382 << 332 << "40000" << 0 << 0;
    QTest::newRow("empty text") << 382 << 332 << "" << 0 << 0;
}

void ExtentTest::extent()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, cellSize);
    QFETCH(int, maxX);
    QFETCH(int, maxY);

    auto world = std::make_unique<World>();
    world->setExtent(width, height, wholeNumber(std::u16string_view(reinterpret_cast<const char16_t*>(cellSize.utf16()), cellSize.size())));
    QCOMPARE(world->maxX(), maxX);
    QCOMPARE(world->maxY(), maxY);
}

void ExtentTest::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("real");
    QTest::addColumn<int>("whole"); // -99999: no 16-bit whole number

    QTest::newRow("whole") << "10" << true << 10.0 << 10;
    QTest::newRow("blanks around") << "  20\t" << true << 20.0 << 20;
    QTest::newRow("plus sign") << "+5" << true << 5.0 << 5;
    QTest::newRow("fraction") << "0.5" << true << 0.5 << 0;
    QTest::newRow("no leading digit") << ".5" << true << 0.5 << 0;
    QTest::newRow("2.5 to even") << "2.5" << true << 2.5 << 2;
    QTest::newRow("3.5 to even") << "3.5" << true << 3.5 << 4;
    QTest::newRow("-2.5 to even") << "-2.5" << true << -2.5 << -2;
    QTest::newRow("largest") << "32767.4" << true << 32767.4 << 32767;
    QTest::newRow("rounds out of range") << "32767.5" << true << 32767.5 << -99999;
    QTest::newRow("smallest") << "-32768" << true << -32768.0 << -32768;
    QTest::newRow("empty") << "" << false << 0.0 << -99999;
    QTest::newRow("blanks only") << "   " << false << 0.0 << -99999;
    QTest::newRow("letters") << "abc" << false << 0.0 << -99999;
    QTest::newRow("exponent") << "1e5" << true << 1e5 << -99999;
    QTest::newRow("negative exponent") << "1e-1" << true << 0.1 << 0;
    QTest::newRow("exponent with a sign and a fraction") << "2.5E+1" << true << 25.0 << 25;
    QTest::newRow("decimal comma") << "0,5" << true << 0.5 << 0;
    QTest::newRow("long, in range") << QStringLiteral("0.5") + QString(200, QLatin1Char('0')) + QStringLiteral("1") << true
                                    << 0.5 << 0;
    QTest::newRow("beyond a double") << "1e999" << true << qInf() << -99999;
    QTest::newRow("below a double") << "-1e-999" << true << 0.0 << 0;
    // Out of a double's range by their digits, not their exponent.
    QTest::newRow("below a double, in zeros") << QStringLiteral("0.") + QString(9990, QLatin1Char('0')) + QStringLiteral("1")
                                              << true << 0.0 << 0;
    QTest::newRow("below a double, in zeros, raised") << QStringLiteral("0.") + QString(500, QLatin1Char('0')) +
                                                             QStringLiteral("1e100") << true << 0.0 << 0;
    QTest::newRow("beyond a double, in digits") << QStringLiteral("1") + QString(400, QLatin1Char('0')) << true << qInf()
                                                << -99999;
    QTest::newRow("beyond a double, in digits, lowered")
        << QStringLiteral("1") + QString(500, QLatin1Char('0')) + QStringLiteral("e-100") << true << qInf() << -99999;
    QTest::newRow("beyond a double, from a fraction") << "0.0001e400" << true << qInf() << -99999;
    QTest::newRow("below a double, from a whole number") << "1000e-400" << true << 0.0 << 0;
    QTest::newRow("an exponent beyond any count") << QStringLiteral("1e-") + QString(40, QLatin1Char('9')) << true << 0.0
                                                  << 0;
    QTest::newRow("exponent alone") << "e5" << false << 0.0 << -99999;
    QTest::newRow("fractional exponent") << "1e5.5" << false << 0.0 << -99999;
    QTest::newRow("point and comma") << "1.2,3" << false << 0.0 << -99999;
    QTest::newRow("hexadecimal") << "0x10" << false << 0.0 << -99999;
    QTest::newRow("half an exponent") << "1e" << false << 0.0 << -99999;
    QTest::newRow("comma to even") << "2,5" << true << 2.5 << 2;
    QTest::newRow("two points") << "1.2.3" << false << 0.0 << -99999;
    QTest::newRow("infinity") << "inf" << false << 0.0 << -99999;
    QTest::newRow("not a number") << "nan" << false << 0.0 << -99999;
    QTest::newRow("sign alone") << "-" << false << 0.0 << -99999;
    QTest::newRow("point alone") << "." << false << 0.0 << -99999;
    QTest::newRow("inner blank") << "1 0" << false << 0.0 << -99999;
    QTest::newRow("a hundred digits") << QString(100, QLatin1Char('1')) << true << 1.1111111111111111e99 << -99999;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0 << -99999;
}

void ExtentTest::numbers()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, real);
    QFETCH(int, whole);

    const std::u16string_view view(reinterpret_cast<const char16_t*>(text.utf16()), text.size());
    const std::optional<double> r = realNumber(view);
    QCOMPARE(r.has_value(), isNumber);
    if (r)
        QCOMPARE(*r, real);
    const std::optional<std::int16_t> w = wholeNumber(view);
    QCOMPARE(w.has_value(), whole != -99999);
    if (w)
        QCOMPARE(int(*w), whole);
}

void ExtentTest::clearingKeepsCellsBeyondTheExtent()
{
    auto world = std::make_unique<World>();
    setExtentTo(*world, 20, 20);
    place(*world, 0, 0, "oooooo/oooooo/oooooo/oooooo");
    place(*world, 9, 9, "ooo/ooo/ooo");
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
    QVERIFY2(std::abs(share - 0.5) < 0.005, qPrintable(QString::number(share)));
}

void ExtentTest::emptyExtentChangesNothing()
{
    auto world = std::make_unique<World>();
    std::fill(world->bytes().begin(), world->bytes().end(), Alive);
    setExtentTo(*world, 0, 30);
    world->clearExtent();
    world->fillExtentAtRandom(1.0f, [] { return 0.0f; });
    QVERIFY(std::all_of(world->bytes().begin(), world->bytes().end(), [](CellState b) { return b == Alive; }));
}

QTEST_APPLESS_MAIN(ExtentTest)
#include "tst_extent.moc"
