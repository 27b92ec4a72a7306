/*
 * Feeds texts as a user might type them to the number readers and to the functions that turn the
 * texts in Settings into values. One table checks the real and the whole reading of the same text;
 * the other tests put a text into one field of a fresh Settings and read it back through its
 * function. A text that gives no usable value must yield an empty optional, not a default. No
 * window or application object is involved.
 */
#include "platform/text.h"
#include "view/numbertext.h"
#include "view/settings.h"

#include <QTest>

using namespace quorl;

namespace {

// Lies outside the 16-bit range, so it cannot be mistaken for a size that was read; -1 would not
// do, since negative sizes are valid results.
constexpr int kNone = -99999; // the text gives no value

} // namespace

// The shape table stores this type in a test column, which requires it to be known to Qt's
// meta-type system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(std::optional<CellShape>)

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void numbers_data();
    void numbers();
    void cellSize_data();
    void cellSize();
    void shape_data();
    void shape();
    void fillThreshold_data();
    void fillThreshold();
};

// Where isNumber is false, the 0.0 under real is only a filler and is not compared. A text can be
// a number and still have no whole value, when it rounds to something outside -32768 to 32767.
void SettingsTest::numbers_data()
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
    // Halves go to the even neighbour, for negative numbers too: 2.5 gives 2, 3.5 gives 4 and -2.5
    // gives -2.
    QTest::newRow("2.5 to even") << "2.5" << true << 2.5 << 2;
    QTest::newRow("3.5 to even") << "3.5" << true << 3.5 << 4;
    QTest::newRow("-2.5 to even") << "-2.5" << true << -2.5 << -2;
    QTest::newRow("largest") << "32767.4" << true << 32767.4 << 32767;
    // The range is checked after rounding: 32767.5 goes to the even 32768, which no longer fits,
    // while 32767.4 above still gives 32767.
    QTest::newRow("rounds out of range") << "32767.5" << true << 32767.5 << -99999;
    QTest::newRow("smallest") << "-32768" << true << -32768.0 << -32768;
    QTest::newRow("empty") << "" << false << 0.0 << -99999;
    QTest::newRow("blanks only") << "   " << false << 0.0 << -99999;
    QTest::newRow("letters") << "abc" << false << 0.0 << -99999;
    QTest::newRow("exponent") << "1e5" << true << 1e5 << -99999;
    QTest::newRow("negative exponent") << "1e-1" << true << 0.1 << 0;
    QTest::newRow("exponent with a sign and a fraction") << "2.5E+1" << true << 25.0 << 25;
    QTest::newRow("decimal comma") << "0,5" << true << 0.5 << 0;
    // The text is slightly more than one half, but the nearest double is exactly 0.5. The whole
    // number is rounded from that double and so is 0, not 1.
    QTest::newRow("long, in range") << QStringLiteral("0.5") + QString(200, QLatin1Char('0')) + QStringLiteral("1") << true
                                    << 0.5 << 0;
    // Too large for a double still counts as a number and reads as infinity, though it has no
    // whole value. The word "inf" further down is refused.
    QTest::newRow("beyond a double") << "1e999" << true << qInf() << -99999;
    QTest::newRow("below a double") << "-1e-999" << true << 0.0 << 0;
    // Out of a double's range by their digits, not their exponent.
    QTest::newRow("below a double, in zeros") << QStringLiteral("0.") + QString(9990, QLatin1Char('0')) + QStringLiteral("1")
                                              << true << 0.0 << 0;
    // The digit 1 stands at decimal place 501, so the value is 1e-501 * 1e100 = 1e-401, still too
    // small for a double. Digits and exponent have to be weighed together.
    QTest::newRow("below a double, in zeros, raised") << QStringLiteral("0.") + QString(500, QLatin1Char('0')) +
                                                             QStringLiteral("1e100") << true << 0.0 << 0;
    QTest::newRow("beyond a double, in digits") << QStringLiteral("1") + QString(400, QLatin1Char('0')) << true << qInf()
                                                << -99999;
    // 1e500 lowered by 100 is 1e400, which remains beyond a double.
    QTest::newRow("beyond a double, in digits, lowered")
        << QStringLiteral("1") + QString(500, QLatin1Char('0')) + QStringLiteral("e-100") << true << qInf() << -99999;
    // Here the exponent decides against the digits: 0.0001e400 is 1e396 and overflows, and
    // 1000e-400 in the next row is 1e-397 and becomes zero.
    QTest::newRow("beyond a double, from a fraction") << "0.0001e400" << true << qInf() << -99999;
    QTest::newRow("below a double, from a whole number") << "1000e-400" << true << 0.0 << 0;
    // The exponent itself has 40 digits and fits no built-in integer, yet the text must read as
    // zero and not fail or wrap round.
    QTest::newRow("an exponent beyond any count") << QStringLiteral("1e-") + QString(40, QLatin1Char('9')) << true << 0.0
                                                  << 0;
    QTest::newRow("exponent alone") << "e5" << false << 0.0 << -99999;
    QTest::newRow("fractional exponent") << "1e5.5" << false << 0.0 << -99999;
    // Either a point or a comma may mark the decimals, but a text may hold only one such mark.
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

void SettingsTest::numbers()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, real);
    QFETCH(int, whole);

    // A string view owns no characters; the local text stays alive until both readers are done.
    const std::u16string_view view = textOf(text);
    const std::optional<double> r = realNumber(view);
    QCOMPARE(r.has_value(), isNumber);
    // Reading an empty optional is undefined, so the value is compared only when there is one; the
    // check above has already failed if presence and expectation differ.
    if (r)
        QCOMPARE(*r, real);
    const std::optional<std::int16_t> w = wholeNumber(view);
    QCOMPARE(w.has_value(), whole != -99999);
    if (w)
        QCOMPARE(int(*w), whole);
}

// The two readings differ for zero and negative sizes: the extent takes them as they are, but
// nothing can be drawn or pressed with them. A size of 40000 is missing from both because it does
// not fit 16 bits.
void SettingsTest::cellSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cellSize");  // as the extent takes it
    QTest::addColumn<int>("drawable"); // as cells are drawn and pressed with

    QTest::newRow("the start") << "10" << 10 << 10;
    QTest::newRow("7.5 acts as 8") << "7.5" << 8 << 8;
    QTest::newRow("8.5 acts as 8") << "8.5" << 8 << 8;
    QTest::newRow("one pixel") << "1" << 1 << 1;
    QTest::newRow("zero") << "0" << 0 << kNone;
    QTest::newRow("negative size") << "-10" << -10 << kNone;
    QTest::newRow("not a number") << "abc" << kNone << kNone;
    QTest::newRow("beyond 16 bits") << "40000" << kNone << kNone;
    QTest::newRow("empty text") << "" << kNone << kNone;
}

void SettingsTest::cellSize()
{
    QFETCH(QString, text);
    QFETCH(int, cellSize);
    QFETCH(int, drawable);
    Settings settings;
    settings.cellSize = text;
    // Maps a missing size to kNone, so one int column can describe both cases.
    const auto asInt = [](std::optional<std::int16_t> size) { return size ? int(*size) : kNone; };
    QCOMPARE(asInt(cellSizeOf(settings)), cellSize);
    QCOMPARE(asInt(drawableCellSizeOf(settings)), drawable);
}

// The text is read as a number and taken to the nearest code, so "1.0" is a square and "0.4" a
// circle. Codes other than 0 and 1 give no shape, and neither does the word "square".
void SettingsTest::shape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<CellShape>>("shape");

    QTest::newRow("circle") << "0" << std::optional(CellShape::Circle);
    QTest::newRow("square") << "1" << std::optional(CellShape::Square);
    QTest::newRow("square, written as a real number") << "1.0" << std::optional(CellShape::Square);
    QTest::newRow("nearest to circle") << "0.4" << std::optional(CellShape::Circle);
    QTest::newRow("another code") << "2" << std::optional<CellShape>();
    QTest::newRow("negative") << "-1" << std::optional<CellShape>();
    QTest::newRow("not a number") << "square" << std::optional<CellShape>();
    QTest::newRow("empty text") << "" << std::optional<CellShape>();
}

void SettingsTest::shape()
{
    QFETCH(QString, text);
    QFETCH(std::optional<CellShape>, shape);
    Settings settings;
    settings.shape = text;
    QCOMPARE(shapeOf(settings), shape);
}

// Unlike size and shape, the threshold keeps its fraction. It is not limited to 1 either: "2" must
// come back as 2.0.
void SettingsTest::fillThreshold_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("threshold");

    QTest::newRow("the start") << "0.5" << true << 0.5;
    QTest::newRow("decimal comma") << "0,25" << true << 0.25;
    QTest::newRow("beyond 1, unbounded") << "2" << true << 2.0;
    QTest::newRow("not a number") << "half" << false << 0.0;
}

void SettingsTest::fillThreshold()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, threshold);
    Settings settings;
    settings.fillThreshold = text;
    const std::optional<double> read = fillThresholdOf(settings);
    QCOMPARE(read.has_value(), isNumber);
    if (read)
        QCOMPARE(*read, threshold);
}

// Runs the slots without creating an application object, which reading texts does not need.
QTEST_APPLESS_MAIN(SettingsTest)
#include "tst_settings.moc"
