#include "patterns/patterntext.h"

#include <QTest>

#include <algorithm>
#include <string>

using namespace quorl;

namespace {

// The live cells as a picture of their bounding box: rows separated by '/',
// '.' dead, 'o' alive.
std::string pictureOf(const TextPattern& pattern)
{
    std::string rows(std::size_t(pattern.height * (pattern.width + 1)), '.');
    for (std::int64_t y = 0; y < pattern.height; ++y)
        rows[std::size_t(y * (pattern.width + 1) + pattern.width)] = '/';
    for (const LiveCell& cell : pattern.cells)
        rows[std::size_t((cell.y - pattern.top) * (pattern.width + 1) + (cell.x - pattern.left))] = 'o';
    if (!rows.empty())
        rows.pop_back();
    return rows;
}

const char* const kGlider = ".o./..o/ooo";

} // namespace

class PatternTextTest : public QObject {
    Q_OBJECT
private slots:
    void reads_data();
    void reads();
    void refuses_data();
    void refuses();
    void rules_data();
    void rules();
    void hugeCountsStoreNothing();
};

void PatternTextTest::reads_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QPoint>("topLeft");

    QTest::newRow("RLE glider") << QByteArray("#N Glider\n#C a comment\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n")
                                << kGlider << QPoint(0, 0);
    QTest::newRow("RLE without a rule, spaced header") << QByteArray("x=3,y=3\nbo$2bo$3o!") << kGlider << QPoint(0, 0);
    QTest::newRow("RLE across lines and blanks") << QByteArray("x = 3, y = 3\nb o\n$2b\no$\n 3o\n!") << kGlider << QPoint(0, 0);
    QTest::newRow("RLE with CR LF and no final !") << QByteArray("x = 3, y = 3\r\nbo$2bo$3o\r\n") << kGlider << QPoint(0, 0);
    QTest::newRow("RLE dots and As") << QByteArray("x = 3, y = 3\n.A$2.A$3A!") << kGlider << QPoint(0, 0);
    QTest::newRow("RLE $ with a count") << QByteArray("x = 1, y = 4\no3$o!") << "o/././o" << QPoint(0, 0);
    QTest::newRow("RLE runs") << QByteArray("x = 12, y = 1\n3o5b4o!") << "ooo.....oooo" << QPoint(0, 0);
    QTest::newRow("RLE text after the end") << QByteArray("x = 1, y = 1\no!\nanything at all") << "o" << QPoint(0, 0);
    QTest::newRow("RLE empty") << QByteArray("x = 0, y = 0\n!") << "" << QPoint(0, 0);

    QTest::newRow("plain text glider") << QByteArray("!Name: Glider\n!\n.O.\n..O\nOOO\n") << kGlider << QPoint(0, 0);
    QTest::newRow("plain text stars, short lines") << QByteArray("*\n\n..*\r\n") << "o../.../..o" << QPoint(0, 0);

    QTest::newRow("Life 1.05 glider") << QByteArray("#Life 1.05\n#D a glider\n#N\n#P -1 -1\n.*.\n..*\n***\n")
                                      << kGlider << QPoint(-1, -1);
    QTest::newRow("Life 1.05 blocks") << QByteArray("#Life 1.05\n#R 23/3\n#P 0 0\n**\n#P 4 1\n*\n#P\n.\n")
                                      << "oo.../....o" << QPoint(0, 0);
    QTest::newRow("Life 1.06 glider") << QByteArray("#Life 1.06\n0 -1\n1 0\n-1 1\n0 1\n1 1\n") << kGlider << QPoint(-1, -1);
    QTest::newRow("Life 1.06 CR LF, blanks") << QByteArray("#Life 1.06\r\n\r\n 5  7 \r\n6 7\r\n") << "oo" << QPoint(5, 7);
}

void PatternTextTest::reads()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, picture);
    QFETCH(QPoint, topLeft);
    const TextPatternResult result = readPatternText(std::string_view(text.constData(), std::size_t(text.size())), 999);
    QCOMPARE(int(result.outcome), int(TextPatternResult::Outcome::Read));
    QCOMPARE(QString::fromStdString(pictureOf(result.pattern)), picture);
    if (result.pattern.width > 0)
        QCOMPARE(QPoint(int(result.pattern.left), int(result.pattern.top)), topLeft);
}

void PatternTextTest::refuses_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("problem");
    using O = TextPatternResult::Outcome;
    QTest::newRow("binary") << QByteArray("\x01\x02\x00\x05", 4) << int(O::NotText) << 0 << "";
    QTest::newRow("prose") << QByteArray("Hello, this is a letter.\n") << int(O::NotText) << 0 << "";
    QTest::newRow("RLE bad header") << QByteArray("#C x\nx = 3, z = 3\nbo!") << int(O::NotText) << 0 << "";
    QTest::newRow("RLE unknown letter") << QByteArray("x = 3, y = 3\nbo$\n2bq$3o!") << int(O::Malformed) << 3
                                        << "unknown letter 'q'";
    QTest::newRow("RLE count overflows") << QByteArray("x = 3, y = 3\n99999999999999999999o!") << int(O::Malformed) << 2
                                         << "a run count is too large";
    QTest::newRow("RLE count at the end") << QByteArray("x = 3, y = 3\nbo12") << int(O::Malformed) << 2
                                          << "a run count with no cell after it";
    QTest::newRow("RLE wider than any extent") << QByteArray("x = 1000, y = 1\n1000o!") << int(O::TooLarge) << 0 << "";
    QTest::newRow("plain text unknown cell") << QByteArray("!x\n.O.\n.#.\n") << int(O::NotText) << 0 << "";
    QTest::newRow("Life 1.05 unknown cell") << QByteArray("#Life 1.05\n#P 0 0\n.*x\n") << int(O::Malformed) << 3
                                            << "unknown cell 'x'";
    QTest::newRow("Life 1.05 bad #P") << QByteArray("#Life 1.05\n#P 1\n*\n") << int(O::Malformed) << 2
                                      << "\"#P\" needs two whole numbers";
    QTest::newRow("Life 1.06 bad pair") << QByteArray("#Life 1.06\n1 2\n3\n") << int(O::Malformed) << 3
                                        << "a cell needs two whole numbers, \"x y\"";
    QTest::newRow("Life 1.06 number too long") << QByteArray("#Life 1.06\n1234567890123456 0\n") << int(O::Malformed)
                                               << 2 << "a cell needs two whole numbers, \"x y\"";
    QTest::newRow("Life 1.06 far apart") << QByteArray("#Life 1.06\n0 0\n-500 1200\n") << int(O::TooLarge) << 0 << "";
    QTest::newRow("RLE other rule") << QByteArray("x = 1, y = 1, rule = B36/S23\no!") << int(O::OtherRule) << 0 << "";
    QTest::newRow("Life 1.05 other rule") << QByteArray("#Life 1.05\n#R 125/36\n*\n") << int(O::OtherRule) << 0 << "";
}

void PatternTextTest::refuses()
{
    QFETCH(QByteArray, text);
    QFETCH(int, outcome);
    QFETCH(int, line);
    QFETCH(QString, problem);
    const TextPatternResult result = readPatternText(std::string_view(text.constData(), std::size_t(text.size())), 999);
    QCOMPARE(int(result.outcome), outcome);
    if (outcome == int(TextPatternResult::Outcome::Malformed)) {
        QCOMPARE(result.line, line);
        QCOMPARE(QString::fromStdString(result.problem), problem);
    }
}

void PatternTextTest::rules_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<bool>("accepted");
    for (const char* rule : {"B3/S23", "b3/s23", "23/3", "B3S23", "B3/S23:P40,30", "b3/s23:T100,100", " B3 / S23 "})
        QTest::newRow(rule) << rule << true;
    for (const char* rule : {"B36/S23", "23/36", "B3/S2", "S23", "Life", ""})
        QTest::newRow(rule) << rule << false;
}

void PatternTextTest::rules()
{
    QFETCH(QString, rule);
    QFETCH(bool, accepted);
    QCOMPARE(isB3S23(rule.toStdString()), accepted);
}

void PatternTextTest::hugeCountsStoreNothing()
{
    // A few bytes that name a vast pattern: read at once, with nothing stored.
    const std::string text = "x = 1, y = 1\n999999999999999o$999999999999999o!";
    const TextPatternResult result = readPatternText(text, 999);
    QCOMPARE(int(result.outcome), int(TextPatternResult::Outcome::TooLarge));
    QVERIFY(result.pattern.cells.empty());
    QCOMPARE(result.pattern.width, std::int64_t(999999999999999));
}

QTEST_APPLESS_MAIN(PatternTextTest)
#include "tst_patterntext.moc"
