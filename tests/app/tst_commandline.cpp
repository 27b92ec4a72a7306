/*
 * Runs a table of argument lists through readCommandLine and checks which of four outcomes comes
 * back: run the windows, export a file, print an answer or refuse. The data function fills the
 * rows, and Qt Test calls the test function once for each. A row's action word picks the variant
 * alternative to expect, and its value is then checked against that alternative's contents.
 */
#include "app/commandline.h"

#include <QCoreApplication>
#include <QTest>

using namespace quorl;

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before the first row; the "version" row expects the number set here.
    void initTestCase() { QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7")); }
    void readingSaysWhatToDo_data();
    void readingSaysWhatToDo();
};

void CommandLineTest::readingSaysWhatToDo_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<QString>("action");        // run, export, print or refuse
    QTest::addColumn<QString>("value");         // the file; a part of the answer; the mistake
    QTest::newRow("nothing") << QStringList{} << "run" << "";
    QTest::newRow("a file") << QStringList{"glider.rle"} << "run" << "glider.rle";
    // The toolkit's own options pass, one dash or two, with their values.
    QTest::newRow("toolkit options") << QStringList{"-platform", "xcb", "--reverse", "glider.rle", "-style=fusion"}
                                     << "run" << "glider.rle";
    QTest::newRow("a file after --") << QStringList{"--", "-glider.rle"} << "run" << "-glider.rle";
    QTest::newRow("export") << QStringList{"--export-rle", "glider.rle"} << "export" << "glider.rle";
    // "--" ends the options also right after the one that wants the file.
    QTest::newRow("export, one dash, a file after --") << QStringList{"-export-rle", "--", "-glider.rle"} << "export"
                                                       << "-glider.rle";
    // The closing "--" is not taken as the file's name, so the option is left without its value.
    QTest::newRow("export, nothing after --") << QStringList{"--export-rle", "--"} << "refuse"
                                              << "Missing value after '--export-rle'.";
    QTest::newRow("export, two files") << QStringList{"--export-rle", "a.rle", "b.rle"} << "refuse"
                                       << "--export-rle takes one file and no other";
    QTest::newRow("two files") << QStringList{"a.rle", "b.rle"} << "refuse" << "one pattern file at the most";
    QTest::newRow("an empty name") << QStringList{""} << "refuse" << "the pattern file's name is empty";
    QTest::newRow("an unknown option") << QStringList{"--frobnicate"} << "refuse" << "Unknown option 'frobnicate'.";
    QTest::newRow("help") << QStringList{"--help"} << "print" << "--export-rle <file>";
    // The same two files without "-?" are refused, as the "two files" row shows: help wins over
    // that mistake.
    QTest::newRow("help, before a mistake of files") << QStringList{"-?", "a.rle", "b.rle"} << "print" << "[file]";
    QTest::newRow("version") << QStringList{"--version"} << "print" << "quorl 9.8.7\n";
}

void CommandLineTest::readingSaysWhatToDo()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, action);
    QFETCH(QString, value);
    // The reader expects the program's name as the first entry, so the rows leave it out and it is
    // added here.
    const CommandLineAction read = readCommandLine(QStringList{QStringLiteral("quorl")} + arguments);
    if (action == QLatin1String("run")) {
        // A failed QVERIFY returns from the function, so std::get below is reached only with the
        // right alternative held.
        QVERIFY(std::holds_alternative<RunWindows>(read));
        QCOMPARE(std::get<RunWindows>(read).patternFile, value);
    } else if (action == QLatin1String("export")) {
        QVERIFY(std::holds_alternative<ExportRle>(read));
        QCOMPARE(std::get<ExportRle>(read).patternFile, value);
    } else if (action == QLatin1String("print")) {
        QVERIFY(std::holds_alternative<PrintAnswer>(read));
        const PrintAnswer& answer = std::get<PrintAnswer>(read);
        // A part is enough here, as the help text is long; the other outcomes are compared whole.
        QVERIFY2(answer.text.contains(value), qPrintable(answer.text));
        // Only the options Quorl has are listed, never the toolkit's.
        QVERIFY2(!answer.text.contains(QLatin1String("platform")) && !answer.text.contains(QLatin1String("help-all")),
                 qPrintable(answer.text));
        // The failure text must still hold its unfilled place marker.
        QVERIFY(answer.failure.contains(QLatin1String("%1")));
    } else {
        // Any other action word lands here, so a misspelt one in a row is tested as a refusal.
        QVERIFY(std::holds_alternative<Refuse>(read));
        const Refuse& refusal = std::get<Refuse>(read);
        // Rows give only the mistake; the hint on a second line is the same for every refusal.
        QCOMPARE(refusal.message, value + QStringLiteral("\nRun 'quorl --help' to see the options."));
        QCOMPARE(refusal.status, 1);
    }
}

// Creates a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
