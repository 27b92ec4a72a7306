/*
 * Checks how pattern texts are read into live cells, how gzip data is inflated and how much memory
 * opening a pattern takes. All checks but one are driven by tables: a function ending in _data
 * lists inputs with their expected outcomes, and its partner runs once for each row. Pattern texts
 * go to readPatternText with a largest extent of 999, and the cells that come back are drawn as a
 * picture, so one string comparison covers size and shape. The memory checks run the work in a
 * forked child and read its peak from /proc, so they need Linux.
 */
#include "patterns/formats/gzip.h"
#include "patterns/formats/patternsource.h"
#include "patterns/patternfile.h"
#include "patterns/formats/readpatterntext.h"
#include "tests/support/files.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

using namespace quorl;
using quorl::test::gzipped;

Q_DECLARE_METATYPE(quorl::TextProblem)
Q_DECLARE_METATYPE(quorl::GzipReader::Status)
Q_DECLARE_METATYPE(quorl::SourceProblem)

namespace {

// The view points into the array's own bytes, so the array must outlive it. The length is passed
// along because some texts hold zero bytes, at which a view made from the pointer alone would end.
std::string_view viewOf(const QByteArray& text) { return {text.constData(), std::size_t(text.size())}; }

// The live cells as a picture of their bounding box: rows separated by '/',
// '.' dead, 'o' alive.
std::string pictureOf(const TextPattern& pattern)
{
    // Each row takes width + 1 characters, the last one its separator. A 3 x 3 box gives 12
    // characters with '/' at 3, 7 and 11; the one at 11 is taken off at the end.
    std::string rows(std::size_t(pattern.height * (pattern.width + 1)), '.');
    for (std::int64_t y = 0; y < pattern.height; ++y)
        rows[std::size_t(y * (pattern.width + 1) + pattern.width)] = '/';
    // Cells hold absolute places, which may be negative, so the box's corner is subtracted first.
    // With the corner at (-1, -1) and a width of 3, the cell (1, 0) lands at 1 * 4 + 2 = 6.
    for (const LiveCell& cell : pattern.cells)
        rows[std::size_t((cell.y - pattern.top) * (pattern.width + 1) + (cell.x - pattern.left))] = 'o';
    // A box of no height gives an empty string, on which pop_back would be undefined.
    if (!rows.empty())
        rows.pop_back();
    return rows;
}

// Each cell once, in row order, inside the box.
bool eachCellOnceInItsBox(const TextPattern& pattern)
{
    const auto before = [](const LiveCell& a, const LiveCell& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); };
    // Looks for a neighbouring pair that is not strictly ascending; two equal cells are such a
    // pair, as neither comes before the other. Finding none proves the whole list sorted and free
    // of repeats. An empty list passes.
    return std::adjacent_find(pattern.cells.begin(), pattern.cells.end(),
                              [&](const LiveCell& a, const LiveCell& b) { return !before(a, b); }) == pattern.cells.end() &&
           std::all_of(pattern.cells.begin(), pattern.cells.end(), [&](const LiveCell& c) {
               return c.x >= pattern.left && c.x < pattern.left + pattern.width && c.y >= pattern.top &&
                      c.y < pattern.top + pattern.height;
           });
}

QByteArray repeated(const char* piece, qsizetype times) { return QByteArray(piece).repeated(times); }

const char* const kGlider = ".o./..o/ooo";

// The peak of the resident memory of this process, in KiB.
long peakResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The line looks like "VmHWM:   1234 kB": the six characters of the label are cut, the blanks
    // trimmed, and the first word is the number.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// How many MiB `work` adds to the peak memory of the whole process,
// measured in a child process, so that a reader that runs away does not take
// this one with it; 255 when the child fails. The child's peak starts from
// what it holds, not from what this process once held.
int extraPeakMegabytes(const std::function<bool()>& work)
{
    const pid_t child = fork();
    if (child == 0) {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        // Writing 5 to clear_refs makes Linux set the recorded peak back to the memory now
        // resident. The byte may sit in QFile's buffer until close, so close has to come before
        // the first measurement.
        const bool reset = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
        clear.close();
        const long before = peakResidentKilobytes();
        const bool done = work();
        const long after = peakResidentKilobytes();
        // An exit status has eight bits, so the result is capped at 254 and 255 stays free for
        // failure: a rise of 20,480 KiB gives 20, one of 400 MiB gives 254. _exit leaves without
        // running the exit handlers and static destructors the child inherited from the test
        // program.
        _exit(reset && done && before >= 0 && after >= 0 ? int(std::min<long>((after - before) / 1024, 254)) : 255);
    }
    int status = 0;
    // A child killed by a signal did not exit normally and also counts as 255. The callers demand
    // a result far below that, so a failed measurement fails the test instead of passing
    // unnoticed.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return 255;
    return WEXITSTATUS(status);
}

// A sanitizer's allocator keeps freed memory a while, so peaks under it say
// nothing about the program's.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

} // namespace

// Qt Test runs the private slots in the order declared here, and each _data slot right before its
// partner. The pairing goes by name, so the two must be renamed together.
class PatternTextTest : public QObject {
    Q_OBJECT
private slots:
    void readsWithEveryLineEnd_data();
    void readsWithEveryLineEnd();
    void reads_data();
    void reads();
    void refuses_data();
    void refuses();
    void rules_data();
    void rules();
    void positionsNeverOverflow_data();
    void positionsNeverOverflow();
    void cellsNamedAgainAreKeptOnce();
    void inflatesWithinItsLimit_data();
    void inflatesWithinItsLimit();
    void openTakesBoundedMemory_data();
    void openTakesBoundedMemory();
};

void PatternTextTest::readsWithEveryLineEnd_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QPoint>("topLeft");
    // The two Life formats place the pattern themselves: #P -1 -1 starts the block there, and the
    // smallest x and y in the Life 1.06 list are both -1. The other texts carry no place and start
    // at (0, 0).
    const struct {
        const char* name;
        const char* text;
        QPoint topLeft;
    } formats[] = {
        {"RLE, header first", "x = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n", {0, 0}},
        {"RLE, comments first", "#N Glider\n#C a comment\nx = 3, y = 3\nbo$\n2bo$3o!\n", {0, 0}},
        {"plain text", "!Name: Glider\n!\n.O.\n..O\nOOO\n", {0, 0}},
        {"Life 1.05", "#Life 1.05\n#D a glider\n#N\n#P -1 -1\n.*.\n..*\n***\n", {-1, -1}},
        {"Life 1.06", "#Life 1.06\n0 -1\n1 0\n-1 1\n0 1\n1 1\n", {-1, -1}},
    };
    const struct {
        const char* name;
        const char* end;
    } lineEnds[] = {{"LF", "\n"}, {"CR LF", "\r\n"}, {"CR", "\r"}};
    // Crosses both tables, 5 formats by 3 line ends, into 15 rows. The texts are written with LF,
    // and each LF is replaced by the line end under test.
    for (const auto& format : formats)
        for (const auto& lineEnd : lineEnds)
            QTest::addRow("%s, %s", format.name, lineEnd.name)
                << QByteArray(format.text).replace("\n", lineEnd.end) << format.topLeft;
}

void PatternTextTest::readsWithEveryLineEnd()
{
    QFETCH(QByteArray, text);
    QFETCH(QPoint, topLeft);
    const TextPatternResult result = readPatternText(viewOf(text), 999);
    QCOMPARE(result.problem, TextProblem::None);
    QCOMPARE(QString::fromStdString(pictureOf(result.pattern)), QString::fromLatin1(kGlider));
    QCOMPARE(QPoint(int(result.pattern.left), int(result.pattern.top)), topLeft);
}

void PatternTextTest::reads_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QPoint>("topLeft");

    QTest::newRow("RLE without a rule, spaced header") << QByteArray("x=3,y=3\nbo$2bo$3o!") << kGlider << QPoint(0, 0);
    QTest::newRow("RLE on a bounded plane") << QByteArray("x = 3, y = 3, rule = B3/S23:P37,32\nbo$2bo$3o!") << kGlider
                                            << QPoint(0, 0);
    QTest::newRow("RLE with keys of no use") << QByteArray("x = 3, y = 3, gen = 0, rule = B3/S23\nbo$2bo$3o!") << kGlider
                                             << QPoint(0, 0);
    QTest::newRow("RLE without a header") << QByteArray("bo$2bo$3o!") << kGlider << QPoint(0, 0);
    QTest::newRow("RLE without a header, after comments") << QByteArray("#N Glider\r#O someone\rbo$2bo$3o!\r") << kGlider
                                                          << QPoint(0, 0);
    // Blanks and line ends between the runs are skipped, even inside one row of cells: "$2b" on
    // one line and "o$" on the next read as "$2bo$".
    QTest::newRow("RLE across lines and blanks") << QByteArray("x = 3, y = 3\nb o\n$2b\no$\n 3o\n!") << kGlider << QPoint(0, 0);
    QTest::newRow("RLE with mixed line ends, no final !") << QByteArray("x = 3, y = 3\r\nbo$\r2bo$\n3o\r\n") << kGlider
                                                          << QPoint(0, 0);
    QTest::newRow("RLE after a byte-order mark") << QByteArray("\xEF\xBB\xBFx = 3, y = 3\nbo$2bo$3o!") << kGlider << QPoint(0, 0);
    QTest::newRow("RLE dots and As") << QByteArray("x = 3, y = 3\n.A$2.A$3A!") << kGlider << QPoint(0, 0);
    QTest::newRow("RLE $ with a count") << QByteArray("x = 1, y = 4\no3$o!") << "o/././o" << QPoint(0, 0);
    QTest::newRow("RLE runs") << QByteArray("x = 12, y = 1\n3o5b4o!") << "ooo.....oooo" << QPoint(0, 0);
    // No live cell follows the dead run in its row, so the run takes no room: the box holds just
    // the cell at (0, 1), however long the run is.
    QTest::newRow("RLE vast dead run at a row's end") << QByteArray("x = 1, y = 2\n999999999999999b$o!") << "o" << QPoint(0, 1);
    QTest::newRow("RLE text after the end") << QByteArray("x = 1, y = 1\no!\nanything at all") << "o" << QPoint(0, 0);
    QTest::newRow("RLE empty") << QByteArray("x = 0, y = 0\n!") << "" << QPoint(0, 0);

    QTest::newRow("plain text stars, short lines") << QByteArray("*\n\n..*\r\n") << "o../.../..o" << QPoint(0, 0);

    // Each #P starts a block at its own place: ** covers (0, 0) and (1, 0), and the single star
    // lies at (4, 1), so the box is 5 x 2. The last #P has no numbers and its block no live cell;
    // it is accepted and adds nothing.
    QTest::newRow("Life 1.05 blocks") << QByteArray("#Life 1.05\n#R 23/3\n#P 0 0\n**\n#P 4 1\n*\n#P\n.\n")
                                      << "oo.../....o" << QPoint(0, 0);
    QTest::newRow("Life 1.05 on a bounded plane") << QByteArray("#Life 1.05\r#R B3/S23:P10,10\r**\r") << "oo" << QPoint(0, 0);
    QTest::newRow("Life 1.05 with a DOS end-of-file mark") << QByteArray("#Life 1.05\r\n#P 0 0\r\n*.*\r\n\x1A") << "o.o"
                                                           << QPoint(0, 0);
    QTest::newRow("Life 1.06 blanks, a cell twice") << QByteArray("#Life 1.06\r\n\r\n 5  7 \r\n6 7\r\n5 7\r\n") << "oo"
                                                    << QPoint(5, 7);
}

void PatternTextTest::reads()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, picture);
    QFETCH(QPoint, topLeft);
    const TextPatternResult result = readPatternText(viewOf(text), 999);
    QCOMPARE(result.problem, TextProblem::None);
    QCOMPARE(QString::fromStdString(pictureOf(result.pattern)), picture);
    QVERIFY(eachCellOnceInItsBox(result.pattern));
    if (result.pattern.width > 0)
        QCOMPARE(QPoint(int(result.pattern.left), int(result.pattern.top)), topLeft);
}

void PatternTextTest::refuses_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<TextProblem>("problem");
    QTest::addColumn<qint64>("line");
    QTest::addColumn<QByteArray>("found");
    using P = TextProblem;
    QTest::newRow("no bytes") << QByteArray() << P::NoBytes << 0LL << QByteArray();
    QTest::newRow("a byte-order mark alone") << QByteArray("\xEF\xBB\xBF") << P::NoBytes << 0LL << QByteArray();
    QTest::newRow("blank") << QByteArray(" \r\n\t\n\r") << P::OnlyBlanks << 0LL << QByteArray();
    // The length is given because the bytes include zeros; without it QByteArray would stop at the
    // first one.
    QTest::newRow("cell states") << QByteArray("\x00\x01\x01\x03\x00", 5) << P::CellStates << 0LL << QByteArray();
    QTest::newRow("binary") << QByteArray("\x01\x02\x00\x05", 4) << P::Binary << 0LL << QByteArray();
    QTest::newRow("prose") << QByteArray("Hello, this is a letter.\n") << P::UnknownFormat << 0LL << QByteArray();
    // Plain text's rows after RLE's comment: dots alone are no RLE.
    QTest::newRow("RLE comment, then rows of dots") << QByteArray("#C a note\n...\n...\n") << P::UnknownFormat << 0LL
                                                    << QByteArray();
    QTest::newRow("RLE header without y") << QByteArray("#C x\nx = 3, z = 3\nbo!") << P::MalformedHeader << 2LL << QByteArray();
    QTest::newRow("RLE header with a word for x") << QByteArray("x = three, y = 3\no!") << P::MalformedHeader << 1LL
                                                  << QByteArray();
    QTest::newRow("RLE unknown letter") << QByteArray("x = 3, y = 3\nbo$\n2bq$3o!") << P::UnknownLetter << 3LL
                                        << QByteArray("q");
    QTest::newRow("RLE unknown letter after CR LF, CR") << QByteArray("x = 1, y = 1\r\n\r\rq!") << P::UnknownLetter << 4LL
                                                        << QByteArray("q");
    // The quoted piece is the whole UTF-8 character, not just its first byte. In the next row 0xFF
    // cannot begin a character, so that byte is quoted alone.
    QTest::newRow("RLE unknown letter of two bytes") << QByteArray("x = 1, y = 1\n\xC3\xA9!") << P::UnknownLetter << 2LL
                                                     << QByteArray("\xC3\xA9");
    QTest::newRow("RLE unknown byte") << QByteArray("x = 1, y = 1\n\xFF\xA9!") << P::UnknownLetter << 2LL
                                      << QByteArray("\xFF");
    // A count may have 15 digits, as the vast dead run among the readable texts does; one of 16 is
    // refused.
    QTest::newRow("RLE count of 16 digits") << QByteArray("x = 3, y = 3\n1234567890123456o!") << P::CountTooLarge << 2LL
                                            << QByteArray();
    QTest::newRow("plain text unknown cell") << QByteArray("!x\n.O.\n.#.\n") << P::UnknownCell << 3LL << QByteArray("#");
    QTest::newRow("Life 1.05 unknown cell") << QByteArray("#Life 1.05\n#P 0 0\n.*x\n") << P::UnknownCell << 3LL
                                            << QByteArray("x");
    QTest::newRow("Life 1.05 bad #P") << QByteArray("#Life 1.05\n#P 1\n*\n") << P::PlaceNeedsTwoNumbers << 2LL << QByteArray();
    QTest::newRow("Life 1.05 #P of 16 digits") << QByteArray("#Life 1.05\r#P 0 -1234567890123456\r*\r") << P::NumberTooLarge
                                               << 2LL << QByteArray("-1234567890123456");
    QTest::newRow("Life 1.06 bad pair") << QByteArray("#Life 1.06\n1 2\n3\n") << P::CellNeedsTwoNumbers << 3LL << QByteArray();
    QTest::newRow("Life 1.06 three numbers") << QByteArray("#Life 1.06\n1 2 3\n") << P::CellNeedsTwoNumbers << 2LL
                                             << QByteArray();
    QTest::newRow("Life 1.06 number of 16 digits") << QByteArray("#Life 1.06\n1234567890123456 0\n") << P::NumberTooLarge
                                                   << 2LL << QByteArray("1234567890123456");
    // The line breaks two rules, with a word where a number belongs and a number of 17 digits; the
    // word decides which problem is reported.
    QTest::newRow("Life 1.06 a word and a long number") << QByteArray("#Life 1.06\nx 12345678901234567\n")
                                                        << P::CellNeedsTwoNumbers << 2LL << QByteArray();
    QTest::newRow("RLE wider than any extent") << QByteArray("x = 1000, y = 1\n1000o!") << P::TooLarge << 0LL << QByteArray();
    QTest::newRow("RLE of a size no screen shows") << QByteArray("x = 1, y = 1\n999999999999999o!") << P::TooLarge << 0LL
                                                   << QByteArray();
    // x runs from -500 to 0 and y from 0 to 1200, a box of 501 x 1201 cells, so the height alone
    // is past 999.
    QTest::newRow("Life 1.06 far apart") << QByteArray("#Life 1.06\n0 0\n-500 1200\n") << P::TooLarge << 0LL << QByteArray();
    QTest::newRow("RLE other rule") << QByteArray("x = 1, y = 1, rule = B36/S23\no!") << P::OtherRule << 1LL
                                    << QByteArray("B36/S23");
    QTest::newRow("Life 1.05 other rule") << QByteArray("#Life 1.05\n#R 125/36\n*\n") << P::OtherRule << 2LL
                                          << QByteArray("125/36");
    QTest::newRow("RLE on a torus") << QByteArray("x = 1, y = 1, rule = B3/S23:T72,48\no!") << P::Torus << 1LL
                                    << QByteArray("B3/S23:T72,48");
    QTest::newRow("RLE on a tube") << QByteArray("x = 1, y = 1, rule = B3/S23:T0,68\no!") << P::Torus << 1LL
                                   << QByteArray("B3/S23:T0,68");
    QTest::newRow("RLE on a Klein bottle") << QByteArray("x = 1, y = 1, rule = B3/S23:K10*,10\ro!") << P::KleinBottle << 1LL
                                           << QByteArray("B3/S23:K10*,10");
    QTest::newRow("RLE on a cross-surface") << QByteArray("x = 1, y = 1, rule = B3/S23:C10,10\no!") << P::CrossSurface << 1LL
                                            << QByteArray("B3/S23:C10,10");
    QTest::newRow("Life 1.05 on a sphere") << QByteArray("#Life 1.05\n#R B3/S23:S10\n*\n") << P::Sphere << 2LL
                                           << QByteArray("B3/S23:S10");
}

void PatternTextTest::refuses()
{
    QFETCH(QByteArray, text);
    QFETCH(TextProblem, problem);
    QFETCH(qint64, line);
    QFETCH(QByteArray, found);
    const TextPatternResult result = readPatternText(viewOf(text), 999);
    QCOMPARE(result.problem, problem);
    if (line > 0)
        QCOMPARE(result.line, line);
    QCOMPARE(QByteArray::fromStdString(result.found), found);
    // A refusal hands out no cells, not even those read before the problem was met.
    QVERIFY(result.pattern.cells.empty());
    if (problem == TextProblem::TooLarge)
        QVERIFY(result.pattern.width > 999 || result.pattern.height > 999);
}

void PatternTextTest::rules_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<TextProblem>("problem");
    // Digits alone mean survival before birth, so 23/3 is B3/S23 while 3/23, in the next list, is
    // another rule. Letter case, blanks, doubled digits and the order of digits or of lettered
    // halves make no difference.
    for (const char* rule : {"B3/S23", "b3/s23", "23/3", "B3S23", "S23/B3", " B3 / S23 ", "B3/S23:P40,30", "b3/s23:p0,0",
                             "B3/S23:", "B3/S32", "b3s32", "S32B3", "32/3", "B33/S223", "B3/S23:P", "B3/S23:P5",
                             "B3/S23:P,5"})
        QTest::newRow(rule) << rule << TextProblem::None;
    for (const char* rule : {"B36/S23", "23/36", "B3/S2", "S23", "Life", "", "B3/S23/extra", "3/23", "B3/S", "/3",
                             "B03/S23", "B3/S23V", "B3/S23/", "B9/S23", "B3B3/S23"})
        QTest::newRow(rule) << rule << TextProblem::OtherRule;
    for (const char* rule : {"B3/S23:X5", "B3/S23:X", "B3/S23:P5,5,5", "B3/S23:P5*,5", "B3/S23:Pa,5"})
        QTest::newRow(rule) << rule << TextProblem::UnknownSurface;
    for (const char* rule : {"B3/S23:P-5,5", "B3/S23:P5+1,5", "B3/S23:P5,5-2"})
        QTest::newRow(rule) << rule << TextProblem::ShiftedPlane;
    QTest::newRow("torus") << "B3/S23:T100,100" << TextProblem::Torus;
    QTest::newRow("Klein bottle") << "b3/s23:k5,5*" << TextProblem::KleinBottle;
    QTest::newRow("cross-surface") << "B3/S23:C5,5" << TextProblem::CrossSurface;
    QTest::newRow("sphere") << "23/3:S5" << TextProblem::Sphere;
    // The rule is judged before the surface, so a wrong rule on a torus is reported as the wrong
    // rule.
    QTest::newRow("other rule on a torus") << "B36/S23:T5,5" << TextProblem::OtherRule;
}

void PatternTextTest::rules()
{
    QFETCH(QString, rule);
    QFETCH(TextProblem, problem);
    QCOMPARE(ruleProblem(rule.toStdString()), problem);
}

void PatternTextTest::positionsNeverOverflow_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<TextProblem>("problem");
    QTest::addColumn<QString>("picture");
    // 9,224 runs of 999,999,999,999,999 pass 2^63: 147 KB of text.
    const QByteArray past63 = repeated("999999999999999b", 9224);
    // 9,223 runs would still fit below 2^63 = 9,223,372,036,854,775,808; the 9,224th passes it.
    // The second row has a cell at column 0, so the box would be wider than a signed 64-bit number
    // can tell.
    QTest::newRow("runs past 2^63, then cells")
        << "x = 3, y = 2, rule = B3/S23\n" + past63 + "o2147483648bo$o!" << TextProblem::TooLargeToCount << "";
    // Runs that add up to 2^64 - 3, which wrapped to -3 in 64 bits.
    const unsigned long long total = ~0ULL - 2;
    const unsigned long long run = 999999999999999ULL;
    // 18,446 full runs and a last one of 744,073,709,570,059 add up to the total.
    const QByteArray to64 = repeated("999999999999999b", qsizetype(total / run)) + QByteArray::number(total % run) + "b";
    // The two cells stand at columns 2^64 - 3 and 2^64, so their box is just 4 wide; it is their
    // place that is refused. Wrapped to 64 bits they would seem to stand at -3 and 0.
    QTest::newRow("runs to 2^64 - 3, then two cells") << "x = 3, y = 1\n" + to64 + "o2bo!" << TextProblem::CellTooFar << "";
    QTest::newRow("$ counts past 2^63") << "x = 1, y = 2\no" + repeated("999999999999999$", 9224) + "o!"
                                        << TextProblem::TooLargeToCount << "";
    // Here the long run does no harm: no live cell follows it in its row, and $ starts the next
    // row at column 0 again.
    QTest::newRow("dead runs past 2^63, then a new row") << "x = 1, y = 2\no" + past63 + "$o!" << TextProblem::None << "o/o";
}

void PatternTextTest::positionsNeverOverflow()
{
    QFETCH(QByteArray, text);
    QFETCH(TextProblem, problem);
    QFETCH(QString, picture);
    const TextPatternResult result = readPatternText(viewOf(text), 999);
    QCOMPARE(result.problem, problem);
    // The refused rows expect an empty picture, so a refusal must also leave the box without a
    // size that pictureOf would try to draw.
    QCOMPARE(QString::fromStdString(pictureOf(result.pattern)), picture);
}

void PatternTextTest::cellsNamedAgainAreKeptOnce()
{
    // 999 cells named 1,000 times, in 1 MB: the row is kept once, and
    // reading it takes memory of the box's size, not of the text's.
    const QByteArray text = "#Life 1.05\n" + ("#P 0 0\n" + QByteArray(999, '*') + "\n").repeated(1000);
    const TextPatternResult result = readPatternText(viewOf(text), 999);
    QCOMPARE(result.problem, TextProblem::None);
    QCOMPARE(result.pattern.cells.size(), std::size_t(999));
    QCOMPARE(result.pattern.width, std::int64_t(999));
    QCOMPARE(result.pattern.height, std::int64_t(1));
    // The child reads the text a second time for the measurement, since a result made there is
    // lost when it ends. If that reading fails, the child reports 255, which is over the limit
    // too.
    const int extra = extraPeakMegabytes([&] { return readPatternText(viewOf(text), 999).read(); });
    QVERIFY2(extra < 16, qPrintable(QStringLiteral("%1 MiB more").arg(extra)));
}

void PatternTextTest::inflatesWithinItsLimit_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("limit");
    QTest::addColumn<GzipReader::Status>("status");
    QTest::addColumn<QByteArray>("bytes");
    using S = GzipReader::Status;
    const QByteArray glider = "x = 3, y = 3\nbo$2bo$3o!\n";
    QTest::newRow("one member") << gzipped(glider) << 100 << S::Good << glider;
    QTest::newRow("two members") << gzipped("x = 3, y = 3\n") + gzipped("bo$2bo$3o!\n") << 100 << S::Good << glider;
    QTest::newRow("bytes after the member") << gzipped(glider) + "trailing" << 100 << S::Good << glider;
    QTest::newRow("a member holding nothing") << gzipped("") << 100 << S::Good << QByteArray();
    QTest::newRow("compressed twice, inflated once") << gzipped(gzipped(glider)) << 100 << S::Good << gzipped(glider);
    QTest::newRow("exactly the limit") << gzipped(glider) << int(glider.size()) << S::Good << glider;
    // The limit is 23 and the buffer one byte larger, so all 24 bytes arrive with status Good.
    // Passing the limit is no error to the reader; a caller notices it by getting more than
    // `limit` bytes.
    QTest::newRow("one byte past the limit") << gzipped(glider) << int(glider.size()) - 1 << S::Good << glider;
    QTest::newRow("a megabyte, 1 KiB of it") << gzipped(QByteArray(1 << 20, ' ')) << 1024 << S::Good
                                            << QByteArray(1025, ' ');
    // A gzip member ends in 8 bytes of checksum and length, so dropping 9 also takes the last byte
    // of the compressed data.
    QTest::newRow("cut short") << gzipped(glider).chopped(9) << 100 << S::CutShort << QByteArray();
    QTest::newRow("damaged") << QByteArray("\x1F\x8B\x08\x00\x00\x00\x00\x00\x00\x03\xFF\xFF\xFF\xFF", 14) << 100
                             << S::Damaged << QByteArray();
}

void PatternTextTest::inflatesWithinItsLimit()
{
    QFETCH(QByteArray, data);
    QFETCH(int, limit);
    QFETCH(GzipReader::Status, status);
    QFETCH(QByteArray, bytes);
    QVERIFY(isGzip(viewOf(data)));
    // The compressed data comes a few bytes at a time, as from a slow file.
    qsizetype at = 0;
    // Gives at most 7 bytes a call, and no more than were asked for or are left, so even the 10
    // bytes of a gzip header come in pieces. Once the data is used up it returns 0.
    GzipReader reader([&](char* into, std::size_t count) -> long long {
        const qsizetype taken = std::min<qsizetype>({qsizetype(count), 7, data.size() - at});
        std::copy_n(data.constData() + at, taken, into);
        at += taken;
        return taken;
    });
    // One byte past the limit tells whether there is more.
    QByteArray inflated(limit + 1, '\0');
    // One call must fill the buffer as far as the data reaches, although the source needs several
    // calls to supply it.
    const long long got = reader.read(inflated.data(), std::size_t(inflated.size()));
    QCOMPARE(reader.status(), status);
    QCOMPARE(got, status == GzipReader::Status::Good ? (long long)(bytes.size()) : -1LL);
    if (status == GzipReader::Status::Good)
        QCOMPARE(inflated.left(qsizetype(got)), bytes);
}

void PatternTextTest::openTakesBoundedMemory_data()
{
    QTest::addColumn<QString>("kind");
    // The rows carry names alone. The contents, some as long as the longest text, are built in the
    // test, so that the table does not hold them all at once.
    for (const char* kind : {"RLE of the longest text", "RLE a byte longer", "UTF-16 RLE of the longest text",
                             "UTF-16 text of other scripts", "bytes of no text, as long as the longest text",
                             "gzip of zeros", "gzip of a text past the longest", "stored gzip of UTF-16 RLE",
                             "a kernel's file: size 0, 194 MB of text"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void PatternTextTest::openTakesBoundedMemory()
{
    // Whatever the file, Open holds at most one copy of the longest text and
    // the pieces it reads it in: a peak within 100 MB.
    QFETCH(QString, kind);
    if (kSanitized)
        QSKIP("under a sanitizer's allocator");
    const qsizetype longest = qsizetype(kMaxPatternTextSize);
    const QByteArray start = "x = 3, y = 3\nbo$2bo$3o";
    // Pads with blanks, which RLE skips, to exactly `size` bytes: the 22 of `start`, the blanks
    // and the final "!". A size of 100 takes 77 blanks.
    const auto rleOf = [&](qsizetype size) { return start + QByteArray(size - start.size() - 1, ' ') + "!"; };
    // Two bytes for each character here and two for the byte-order mark, so longest / 2 - 1
    // characters fill `longest` bytes when that is even.
    const auto utf16 = [](const QString& text) {
        return QByteArray(QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom)(text));
    };
    if (kind.startsWith(QLatin1String("a kernel's file"))) {
        // As /proc/PID/maps of a process with many mappings: its size reads
        // 0, and it gives line after line. Read as no text, nor as an image.
        const auto readAll = [] {
            const std::string line = "7f0000000000-7f0000001000 r--p 00000000 00:00 0   " + std::string(140, 'm') + "\n";
            std::size_t given = 0;
            // `given` keeps the place in the text from call to call, so the lines continue across
            // pieces of whatever size; after 194,000,000 bytes the source returns 0. Each readAll
            // starts again at 0, so both runs below see the same text.
            const ReadBytes endless = [&](char* into, std::size_t count) -> long long {
                const std::size_t taken = std::min(count, std::size_t(194'000'000) - given);
                for (std::size_t i = 0; i < taken; ++i)
                    into[i] = line[(given + i) % line.size()];
                given += taken;
                return (long long)(taken);
            };
            // The size passed is 0, as such a file reports, so the text can be found too long just
            // by counting what is read.
            return readPatternSource(endless, 0, [](TextEncoding) { return nullptr; });
        };
        const SourceContents contents = readAll();
        QVERIFY(!contents.isGridImage);
        QCOMPARE(contents.problem, SourceProblem::TooLong);
        const int extra = extraPeakMegabytes([&] { return readAll().problem == SourceProblem::TooLong; });
        QVERIFY2(extra < 95, qPrintable(QStringLiteral("%1 MiB more").arg(extra)));
        return;
    }
    // U+4E00 takes two bytes in UTF-16 but three in UTF-8, so a text of it would grow by half when
    // converted. The last branch uses 1,048,576 characters less than half the longest size, which
    // makes it about 2 MiB shorter in bytes.
    QByteArray data;
    if (kind == QLatin1String("RLE of the longest text"))
        data = rleOf(longest);
    else if (kind == QLatin1String("RLE a byte longer"))
        data = rleOf(longest + 1);
    else if (kind == QLatin1String("UTF-16 RLE of the longest text"))
        data = utf16(QString::fromLatin1(rleOf(longest / 2 - 1)));
    else if (kind == QLatin1String("UTF-16 text of other scripts"))
        data = utf16(QString(longest / 2 - 1, QChar(0x4E00)));
    else if (kind == QLatin1String("bytes of no text, as long as the longest text"))
        data = QByteArray(longest, char(0xAB));
    else if (kind == QLatin1String("gzip of zeros"))
        data = gzipped(QByteArray(longest, '\0'));
    else if (kind == QLatin1String("gzip of a text past the longest"))
        data = gzipped(rleOf(longest + 1000));
    else
        data = gzipped(utf16(QString::fromLatin1(rleOf(longest / 2 - (1 << 20)))), 0);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pattern"));
    quorl::test::writeFile(file, data);
    // The contents are in the file now; letting go of them before the fork keeps them out of what
    // the child starts with.
    data = QByteArray();
    auto world = std::make_unique<World>();
    world->setExtent(1000, 1000, 1);
    // The answer of the reading is ignored, as the bound must hold for files that are refused as
    // well as for those that open.
    const int extra = extraPeakMegabytes([&] {
        readPatternFile(file, *world);
        return true;
    });
    // 95 MiB are 99,614,720 bytes, just within the 100 MB.
    QVERIFY2(extra < 95, qPrintable(QStringLiteral("%1 MiB more").arg(extra)));
}

// Runs the tests without an application object. The .moc file is included because the class with
// Q_OBJECT is defined in a .cpp file.
QTEST_APPLESS_MAIN(PatternTextTest)
#include "tst_patterntext.moc"
