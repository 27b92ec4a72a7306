/*
 * Checks that a grid written as RLE text reads back to the same live cells, both by calling
 * rleText directly and by running the quorl program with --export-rle as a separate process. What
 * a run leaves behind is gathered in an Export; checkForm judges the layout of its text, and
 * readBack turns the text into cells, which are compared as sets relative to their top-left
 * corner. Other checks cover refusals, the command line and writes that fail. Files go to a
 * temporary folder that is made anew before each test.
 */
#include "patterns/patternfile.h"
#include "patterns/formats/readpatterntext.h"
#include "patterns/formats/rletext.h"
#include "tests/support/board.h"
#include "tests/support/files.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <memory>
#include <set>

#include <fcntl.h>

using namespace quorl;
using namespace quorl::test;

namespace {

// Live cells relative to the top-left corner of their bounding box, each once.
using Cells = std::set<std::pair<std::int64_t, std::int64_t>>;

Cells cellsOf(const TextPattern& pattern)
{
    Cells cells;
    for (const LiveCell& cell : pattern.cells)
        cells.emplace(cell.x - pattern.left, cell.y - pattern.top);
    return cells;
}

// Takes two passes, as the corner is known just after the whole grid was scanned: live cells at
// (4, 7) and (5, 6) give the corner (4, 6) and so (0, 1) and (1, 0). With nothing alive the second
// loop does not run, and the start values of left and top go unused.
Cells liveCellsOf(const World& world)
{
    Cells cells;
    int left = kGridSide, top = kGridSide;
    for (int y = 0; y < kGridSide; ++y)
        for (int x = 0; x < kGridSide; ++x)
            if (isLive(world.at(x, y))) {
                cells.emplace(x, y);
                left = std::min(left, x);
                top = std::min(top, y);
            }
    Cells relative;
    for (const auto& [x, y] : cells)
        relative.emplace(x - left, y - top);
    return relative;
}

// Reads an exported text back, allowing the whole array's width.
TextPatternResult readBack(const QByteArray& text)
{
    return readPatternText(std::string_view(text.constData(), std::size_t(text.size())), kGridSide);
}

// The -1 stays when the program did not start, ran past its time or crashed, and so differs from
// the 0 and 1 that the tests expect.
struct Export {
    int status = -1;
    QByteArray output;
    QString errors;
};

// quorl with `arguments`, with no display of any kind in its environment;
// its standard output goes to `outputFile` when one is named.
Export runQuorl(const QStringList& arguments, const QString& outputFile = QString())
{
    // Starts from the test's own environment, so that settings such as library paths stay, and
    // takes out the variables that could lead to a display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(environment);
    if (!outputFile.isEmpty())
        program.setStandardOutputFile(outputFile);
    program.start(QStringLiteral(QUORL_PROGRAM), arguments);
    Export result;
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = program.exitCode();
    result.output = program.readAllStandardOutput();
    result.errors = QString::fromLocal8Bit(program.readAllStandardError());
    return result;
}

Export exportRle(const QString& file, const QString& outputFile = QString())
{
    return runQuorl({QStringLiteral("--export-rle"), file}, outputFile);
}

// The comment naming Quorl, the header of a width x height box, lines of at
// most 70 characters that never part a count from its letter, "!" at the end.
void checkForm(const QByteArray& text, std::int64_t width, std::int64_t height)
{
    // split leaves an empty piece after the last line end, so the shortest text gives four pieces:
    // the comment, the header, one line of runs and the empty one.
    const QList<QByteArray> lines = text.split('\n');
    QVERIFY(lines.size() >= 4);
    QCOMPARE(lines.first(), QByteArray("#C Written by Quorl"));
    QCOMPARE(lines.at(1), QByteArray("x = %1, y = %2, rule = B3/S23").replace("%1", QByteArray::number(width)).replace("%2", QByteArray::number(height)));
    QVERIFY(lines.last().isEmpty()); // the text ends with a line end
    QVERIFY(lines.at(lines.size() - 2).endsWith('!'));
    // Leaves out the two lines at the front and the empty piece at the end: of 5 pieces, mid(2, 2)
    // takes the two lines of runs.
    for (const QByteArray& line : lines.mid(2, lines.size() - 3)) {
        QVERIFY2(line.size() <= 70 && !line.isEmpty(), line.constData());
        // A line that ends in a digit would have its count's letter on the next line.
        QVERIFY2(!std::isdigit(static_cast<unsigned char>(line.back())), line.constData());
    }
}

} // namespace

class RleExportTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each row of a table too, so files written for one row are not
    // there in the next. Assigning the new folder destroys the object for the previous one.
    void init()
    {
        dir = std::make_unique<TemporaryFolder>();
        QVERIFY(dir->isValid());
    }
    void writesRuns_data();
    void writesRuns();
    void exportRoundTripsEveryExample_data();
    void exportRoundTripsEveryExample();
    void exportOfAGridImageReopens();
    void exportTakesOneFile_data();
    void exportTakesOneFile();
    void exportReadsAsLargeAPatternAsAnyWindowShows();
    void exportRefusesWhatOpenRefuses_data();
    void exportRefusesWhatOpenRefuses();
    void exportTellsAFailedWrite();
    void exportFindsANameThatIsNoUtf8();
    void answersTellAFailedWrite_data();
    void answersTellAFailedWrite();

private:
    std::unique_ptr<TemporaryFolder> dir;
};

void RleExportTest::writesRuns_data()
{
    QTest::addColumn<QString>("picture"); // placed at (0, 0)
    QTest::addColumn<QString>("body");    // the runs, lines joined
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("nothing alive") << "..2" << "!" << 0 << 0;
    QTest::newRow("glider") << ".o./..o/ooo" << "bo$2bo$3o!" << 3 << 3;
    // Going from row 0 to row 3 takes 3$. The dead cell after oo is not written, as nothing alive
    // follows it in its row.
    QTest::newRow("dead tails and empty rows left out") << "oo./.../.../..o" << "2o3$2bo!" << 3 << 4;
    // The digits 1 and 3 come out live, the others dead. Live cells stand at columns 1 and 3 of
    // the first row and column 1 of the second, so the box starts at column 1 and is 3 x 2; the
    // third row has nothing alive.
    QTest::newRow("alive and dying are live, other bytes dead") << "0123/4o5X/..2." << "obo$o!" << 3 << 2;
    // The live cells stand at columns 1, 3 and so on to 79, so the box is 79 wide. The body has 80
    // characters and needs two lines.
    QTest::newRow("a row wider than a line") << QString(".o").repeated(40) << QString("ob").repeated(39) + "o!" << 79 << 1;
    // 800 columns less the ten dead ones at the end make 790. The body repeats six characters, so
    // a cut after 70 would fall between the 1 and the 0 of a 10b; the line has to end earlier.
    QTest::newRow("counts kept with their letters") << QString("oooooooooo..........").repeated(40)
                                                    << QString("10o10b").repeated(39) + "10o!" << 790 << 1;
}

void RleExportTest::writesRuns()
{
    QFETCH(QString, picture);
    QFETCH(QString, body);
    QFETCH(int, width);
    QFETCH(int, height);
    auto world = std::make_unique<World>();
    place(*world, 0, 0, picture.toStdString());
    const QByteArray text = QByteArray::fromStdString(rleText(world->bytes()));
    checkForm(text, width, height);
    // A failed check inside checkForm returns from checkForm alone, so the test has to ask before
    // it goes on.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(text.split('\n').mid(2).join(), body.toLatin1());
    const TextPatternResult back = readBack(text);
    QCOMPARE(int(back.problem), int(TextProblem::None));
    QVERIFY(cellsOf(back.pattern) == liveCellsOf(*world));
}

void RleExportTest::exportRoundTripsEveryExample_data()
{
    QTest::addColumn<QString>("file");
    const QDir examples(QStringLiteral(QUORL_EXAMPLES));
    const QStringList names = examples.entryList({QStringLiteral("*.rle")}, QDir::Files);
    // A missing or empty folder would leave nothing to compare; this makes it a failure.
    QVERIFY(names.size() >= 8);
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << examples.filePath(name);
}

void RleExportTest::exportRoundTripsEveryExample()
{
    QFETCH(QString, file);
    QFile original(file);
    QVERIFY(original.open(QIODevice::ReadOnly));
    // The example is first read without the program, which gives the cells and the box that the
    // export must match.
    const TextPatternResult expected = readBack(original.readAll());
    QCOMPARE(int(expected.problem), int(TextProblem::None));

    const Export exported = exportRle(file);
    QCOMPARE(exported.status, 0);
    QCOMPARE(exported.errors, QString());
    checkForm(exported.output, expected.pattern.width, expected.pattern.height);
    const TextPatternResult back = readBack(exported.output);
    QCOMPARE(int(back.problem), int(TextProblem::None));
    QVERIFY(cellsOf(back.pattern) == cellsOf(expected.pattern));
}

void RleExportTest::exportOfAGridImageReopens()
{
    // Every byte value, anywhere in the array, and live cells in the border
    // too (rows and columns 0 and 1000), which no window shows.
    auto world = std::make_unique<World>();
    QRandomGenerator random(24);
    for (CellState& cell : world->bytes())
        cell = CellState(random.bounded(256));
    // Set after the random fill, so that both live states are sure to occur in the border, at two
    // corners and on two edges.
    world->at(0, 0) = Alive;
    world->at(kGridSide - 1, kGridSide - 1) = Dying;
    world->at(0, 500) = Alive;
    world->at(500, kGridSide - 1) = Alive;
    const QString file = dir->filePath(QStringLiteral("random.qrl"));
    // The file must be written before the loop below empties the border, since the program has to
    // find those cells in it. After the loop the world holds what the export should keep.
    QCOMPARE(writePatternFile(file, world->bytes()), std::nullopt);
    // What the export keeps: every live cell but those in the border.
    int inBorder = 0;
    for (int y = 0; y < kGridSide; ++y)
        for (int x = 0; x < kGridSide; ++x)
            if ((x == 0 || y == 0 || x == kGridSide - 1 || y == kGridSide - 1) && isLive(world->at(x, y))) {
                ++inBorder;
                world->at(x, y) = Empty;
            }

    const Export exported = exportRle(file);
    // Leaving cells out is told on standard error but is no failure: the status is 0 and the text
    // is written.
    QCOMPARE(exported.status, 0);
    QVERIFY2(exported.errors.contains(QStringLiteral("quorl: Live cells of \"%1\" left out of its RLE, in the grid's "
                                                     "border (row or column 0 or 1,000), where Open places no pattern: "
                                                     "%2.")
                                          .arg(file)
                                          .arg(inBorder)),
             qPrintable(exported.errors));
    checkForm(exported.output, kMaxExtent, kMaxExtent);
    const TextPatternResult back = readBack(exported.output);
    QCOMPARE(int(back.problem), int(TextProblem::None));
    QVERIFY(cellsOf(back.pattern) == liveCellsOf(*world));

    // Open reads the export back, in a window as large as any, to the same cells.
    const QString text = dir->filePath(QStringLiteral("random.rle"));
    writeFile(text, exported.output);
    auto reopened = std::make_unique<World>();
    reopened->setExtent((kMaxExtent + 1) * 5, (kMaxExtent + 1) * 5, 5);
    const PatternReading reading = readPatternFile(text, *reopened);
    QVERIFY2(reading.read, qPrintable(reading.refusal));
    // Places are compared as they are here, not relative to a corner: a pattern of 999 x 999 fits
    // inside the border in just one place. RLE text written this way has a single live state, so a
    // dying cell comes back as Alive.
    for (int y = 0; y < kGridSide; ++y)
        for (int x = 0; x < kGridSide; ++x)
            if (isLive(world->at(x, y)) != (reopened->at(x, y) == Alive))
                QFAIL(qPrintable(QStringLiteral("cell (%1, %2)").arg(x).arg(y)));
}

void RleExportTest::exportReadsAsLargeAPatternAsAnyWindowShows()
{
    const QString file = dir->filePath(QStringLiteral("largest.lif"));
    // The two cells span 0 to 998 in both directions, which makes exactly 999 x 999.
    writeFile(file, "#Life 1.06\n0 0\n998 998\n");
    const Export exported = exportRle(file);
    QCOMPARE(exported.status, 0);
    checkForm(exported.output, 999, 999);
}

void RleExportTest::exportRefusesWhatOpenRefuses_data()
{
    QTest::addColumn<QByteArray>("text"); // the file's contents, or nothing for no file
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << QByteArray() << "does not exist";
    QTest::newRow("other rule") << QByteArray("x = 3, y = 3, rule = B36/S23\nbo$2bo$3o!")
                                << "is for the rule \"B36/S23\"; Quorl plays only B3/S23";
    QTest::newRow("wider than any window") << QByteArray("#Life 1.06\n0 0\n999 0\n")
                                           << "is 1,000 x 1 cells, larger than Quorl's largest grid of 999 x 999 cells";
}

void RleExportTest::exportRefusesWhatOpenRefuses()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);
    const QString file = dir->filePath(QStringLiteral("pattern.rle"));
    // An empty text stands for a missing file: nothing is written, and the program gets a path at
    // which there is no file.
    if (!text.isEmpty())
        writeFile(file, text);
    const Export exported = exportRle(file);
    // Standard output must stay empty on a refusal, so that a command reading from it gets no part
    // of a pattern.
    QCOMPARE(exported.status, 1);
    QCOMPARE(exported.output, QByteArray());
    QVERIFY2(exported.errors.startsWith(QStringLiteral("quorl: ")) && exported.errors.contains(reason) &&
                 exported.errors.contains(file),
             qPrintable(exported.errors));
}

void RleExportTest::exportTellsAFailedWrite()
{
    // Every write to /dev/full fails as on a full disk. It is a device of Linux and a few other
    // systems, so the test is skipped where it does not exist.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no full device here");
    const Export exported = exportRle(QStringLiteral(QUORL_EXAMPLES "/glider.rle"), QStringLiteral("/dev/full"));
    QCOMPARE(exported.status, 1);
    QVERIFY2(exported.errors.contains(QStringLiteral("could not be written to standard output: No space left on device")),
             qPrintable(exported.errors));
}

void RleExportTest::exportTakesOneFile_data()
{
    QTest::addColumn<QStringList>("arguments"); // run in the test's folder
    QTest::addColumn<QString>("errors");        // what standard error holds; nothing when it exports
    // A second file is a mistake on the command line, not a file to ignore.
    QTest::newRow("two files") << QStringList{"--export-rle", "glider.rle", "glider.rle"}
                               << "--export-rle takes one file and no other";
    // "--" ends the options, also right after the one that wants the file.
    QTest::newRow("a file after --") << QStringList{"--export-rle", "--", "-glider.rle"} << "";
    // The option also after one dash, as the toolkit's own options are written.
    QTest::newRow("a file after --, one dash") << QStringList{"-export-rle", "--", "-glider.rle"} << "";
    QTest::newRow("two files after --") << QStringList{"--export-rle", "--", "-glider.rle", "glider.rle"}
                                        << "--export-rle takes one file and no other";
    QTest::newRow("nothing after --") << QStringList{"--export-rle", "--"} << "Missing value after '--export-rle'.";
}

void RleExportTest::exportTakesOneFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, errors);
    for (const char* name : {"glider.rle", "-glider.rle"})
        writeFile(dir->filePath(QString::fromLatin1(name)), "x = 3, y = 3\nbo$2bo$3o!\n");
    QProcess program;
    // The rows name their files without a folder, so the program has to start in the one that
    // holds them.
    program.setWorkingDirectory(dir->path());
    program.start(QStringLiteral(QUORL_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(60000));
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    if (errors.isEmpty()) {
        QCOMPARE(said, QString());
        QCOMPARE(program.exitCode(), 0);
        checkForm(program.readAllStandardOutput(), 3, 3);
        return;
    }
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    QVERIFY2(said.contains(errors), qPrintable(said));
}

void RleExportTest::exportFindsANameThatIsNoUtf8()
{
    // The name's bytes as they are, passed by a shell: a Latin-1 é.
    const QByteArray name = QFile::encodeName(dir->path()) + "/caf\xE9.rle";
    {
        // A QString may be unable to carry the lone byte 0xE9, so the file is made by ::open from
        // the raw bytes and handed to QFile as a descriptor, which AutoCloseHandle makes it close.
        // The inner block ends before the program starts, so the text is written out by then.
        QFile file(QFile::decodeName(name));
        const int descriptor = ::open(name.constData(), O_WRONLY | O_CREAT, 0600);
        QVERIFY(descriptor >= 0 && file.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
        QVERIFY(file.write("x = 3, y = 3\nbo$2bo$3o!\n") > 0);
    }
    QProcess program;
    program.setWorkingDirectory(dir->path());
    // QProcess takes its arguments as QString, so the shell builds the name: octal 351 is 0xE9.
    // The argument after the script becomes $0, here the program's path, and exec puts the program
    // in the shell's place, so the exit code is the program's own.
    program.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec \"$0\" --export-rle \"$(printf 'caf\\351.rle')\""),
                                              QStringLiteral(QUORL_PROGRAM)});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), QString());
    QCOMPARE(program.exitCode(), 0);
    checkForm(program.readAllStandardOutput(), 3, 3);
}

void RleExportTest::answersTellAFailedWrite_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("reason");
    QTest::newRow("help") << "--help" << "The help could not be written to standard output: No space left on device.";
    QTest::newRow("version") << "--version" << "The version could not be written to standard output: No space left on device.";
}

void RleExportTest::answersTellAFailedWrite()
{
    QFETCH(QString, option);
    QFETCH(QString, reason);
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no full device here");
    const Export answered = runQuorl({option}, QStringLiteral("/dev/full"));
    QCOMPARE(answered.status, 1);
    // The whole of standard error is compared, so the message must stand alone there.
    QCOMPARE(answered.errors, "quorl: " + reason + "\n");
}

QTEST_MAIN(RleExportTest)
#include "tst_rleexport.moc"
