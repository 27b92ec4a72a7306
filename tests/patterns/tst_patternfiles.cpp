#include "patterns/patternfile.h"
#include "patterns/patternfiles.h"
#include "tests/support/board.h"
#include "tests/support/files.h"
#include "tests/support/modalanswer.h"
#include "ui/mainwindow.h"

#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace quorl;
using namespace quorl::test;

namespace {

QByteArray bytesOf(int count, char value) { return QByteArray(count, value); }

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every byte value, in every part of the array: row 0, column 0, beyond any extent.
void fillWithEveryByte(World& world)
{
    std::size_t i = 0;
    for (CellState& b : world.bytes())
        b = CellState(i++ * 7 % 256);
}

// The user picks `path` in the chooser (or cancels when it is empty).
void choose(MainWindow& window, const QString& path)
{
    window.patternFiles().showChooser = [path](QFileDialog& chooser) {
        if (path.isEmpty())
            return int(QDialog::Rejected);
        chooser.selectFile(path);
        return int(QDialog::Accepted);
    };
}

bool sameCells(const World& a, const std::vector<CellState>& b) { return std::equal(b.begin(), b.end(), a.bytes().begin()); }

// Runs Open or Save with `file` chosen, and requires that it is refused in one
// "quorl" box naming the file and the reason, with every cell as it was.
void expectRefusal(MainWindow& window, void (MainWindow::*command)(), const QString& file, const QString& reason)
{
    const std::vector<CellState> before(window.world().bytes().begin(), window.world().bytes().end());
    choose(window, file);
    ModalAnswer answer([](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->accept(); });
    (window.*command)();
    QVERIFY(answer.seen());
    QCOMPARE(answer.title(), QStringLiteral("quorl"));
    QVERIFY2(answer.text().contains(reason) && answer.text().contains(QDir::toNativeSeparators(file)), qPrintable(answer.text()));
    QVERIFY(sameCells(window.world(), before));
}

} // namespace

class PatternFilesTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }
    void roundTripKeepsEveryByte();
    void saveWritesInPlaceWithoutTruncating_data();
    void saveWritesInPlaceWithoutTruncating();
    void openReadsOnlyTheFirstImage();
    void cancelReadsAndWritesNothing();
    void chooserIsSetUpAtEveryUse();
    void sideBarHoldsOneExamplesEntry_data();
    void sideBarHoldsOneExamplesEntry();
    void failedOpenLeavesTheCells_data();
    void failedOpenLeavesTheCells();
    void failedSaveIsReported_data();
    void failedSaveIsReported();
    void saveNeedsOnlyTheRightToWrite_data();
    void saveNeedsOnlyTheRightToWrite();
    void partialSaveSaysHowMuchWasWritten_data();
    void partialSaveSaysHowMuchWasWritten();
    void openWhileRunningKeepsRunning();
    void everyTextFormatGivesTheSameGrid_data();
    void everyTextFormatGivesTheSameGrid();
    void refusedTextLeavesTheCells_data();
    void refusedTextLeavesTheCells();

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString path(const char* name) const { return dir->filePath(QString::fromLatin1(name)); }
};

void PatternFilesTest::roundTripKeepsEveryByte()
{
    MainWindow window;
    fillWithEveryByte(window.world());
    const std::vector<CellState> saved(window.world().bytes().begin(), window.world().bytes().end());
    choose(window, path("every.qrl"));
    window.save();
    QCOMPARE(QFileInfo(path("every.qrl")).size(), kPatternFileSize);

    MainWindow other;
    const auto extent = std::pair(other.world().maxX(), other.world().maxY());
    choose(other, path("every.qrl"));
    other.open();
    QVERIFY(sameCells(other.world(), saved));
    QCOMPARE(std::pair(other.world().maxX(), other.world().maxY()), extent);
    QCOMPARE(other.settings.cellSize, QStringLiteral("10"));
    QCOMPARE(other.surface().picture().pixel(6, 6), CellPainter::colourOf(saved[World::index(1, 1)]));
}

void PatternFilesTest::saveWritesInPlaceWithoutTruncating_data()
{
    QTest::addColumn<int>("existingSize");
    QTest::addColumn<int>("expectedSize");
    QTest::newRow("new file") << -1 << int(kPatternFileSize);
    QTest::newRow("shorter file grows") << 10 << int(kPatternFileSize);
    QTest::newRow("longer file keeps its tail") << 1500000 << 1500000;
}

void PatternFilesTest::saveWritesInPlaceWithoutTruncating()
{
    QFETCH(int, existingSize);
    QFETCH(int, expectedSize);
    const QString file = path("place.qrl");
    QFile::remove(file);
    if (existingSize >= 0)
        writeFile(file, bytesOf(existingSize, char(0xAB)));
    auto world = std::make_unique<World>();
    fillWithEveryByte(*world);
    QCOMPARE(writePatternFile(file, world->bytes()), std::nullopt);
    const QByteArray content = readFile(file);
    QCOMPARE(content.size(), expectedSize);
    QVERIFY(std::equal(world->bytes().begin(), world->bytes().end(), reinterpret_cast<const CellState*>(content.data())));
    QVERIFY(content.mid(int(kPatternFileSize)) == bytesOf(expectedSize - int(kPatternFileSize), char(0xAB)));
}

void PatternFilesTest::openReadsOnlyTheFirstImage()
{
    const QString file = path("long.qrl");
    writeFile(file, bytesOf(int(kPatternFileSize), char(1)) + bytesOf(5000, char(9)));
    auto world = std::make_unique<World>();
    QCOMPARE(readPatternFile(file, *world), std::nullopt);
    QVERIFY(std::all_of(world->bytes().begin(), world->bytes().end(), [](CellState b) { return b == Alive; }));
}

void PatternFilesTest::cancelReadsAndWritesNothing()
{
    MainWindow window;
    place(window.world(), 1, 1, "oo");
    choose(window, QString());
    window.surface().horizontalLine(0, 100, 0, qRgb(0, 255, 0));
    window.save();
    QCOMPARE(window.surface().picture().pixel(50, 0), qRgb(0, 255, 0)); // Save does not redraw
    window.blankSurface();
    window.open();
    QCOMPARE(QString::fromStdString(pictureOf(window.world(), 1, 1, 2, 1)), QStringLiteral("oo"));
    QCOMPARE(window.surface().picture().pixel(6, 6), qRgb(255, 0, 0)); // Open redraws even when cancelled
    QVERIFY(QDir(dir->path()).entryList(QDir::Files).isEmpty());
}

void PatternFilesTest::chooserIsSetUpAtEveryUse()
{
    MainWindow window;
    QList<QFileDialog::AcceptMode> modes;
    QStringList offered;
    const QString first = path("first.qrl");
    window.patternFiles().showChooser = [&](QFileDialog& chooser) {
        modes << chooser.acceptMode();
        offered << chooser.selectedFiles().value(0);
        [&] {
            QCOMPARE(chooser.nameFilters(), (QStringList{QStringLiteral("Quorl Form (*.qrl)"),
                                                         QStringLiteral("Pattern text (*.rle *.cells *.lif *.life *.txt)"),
                                                         QStringLiteral("All files (*)")}));
            QCOMPARE(chooser.selectedNameFilter(), QStringLiteral("Quorl Form (*.qrl)"));
            QVERIFY(chooser.testOption(QFileDialog::DontConfirmOverwrite));
            QVERIFY(!chooser.testOption(QFileDialog::ReadOnly));
            QCOMPARE(chooser.fileMode(), QFileDialog::AnyFile);
            QCOMPARE(chooser.defaultSuffix(), QString());
        }();
        if (modes.size() == 1)
            chooser.selectFile(first);
        return int(QDialog::Accepted);
    };
    window.save();
    window.open();
    window.save();
    QCOMPARE(modes, (QList<QFileDialog::AcceptMode>{QFileDialog::AcceptSave, QFileDialog::AcceptOpen, QFileDialog::AcceptSave}));
    QCOMPARE(offered.mid(1), (QStringList{first, first})); // each use starts with the last path
    QCOMPARE(window.findChild<QFileDialog*>(), nullptr); // no chooser, nor its completion list, outlives its use
}

void PatternFilesTest::sideBarHoldsOneExamplesEntry_data()
{
    // Side bars as earlier runs left them; "@" stands for the examples
    // folder the program finds now, "~" for the test's folder.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("none yet") << QStringList{QStringLiteral("file:")}
                               << QStringList{QStringLiteral("file:"), QStringLiteral("@")};
    QTest::newRow("gone build trees and an uninstalled copy")
        << QStringList{QStringLiteral("file:///quorl-gone/build/share/quorl/examples"), QStringLiteral("file:"),
                       QStringLiteral("file:///quorl-gone/usr/share/quorl/examples/"), QStringLiteral("~/mine")}
        << QStringList{QStringLiteral("file:"), QStringLiteral("~/mine"), QStringLiteral("@")};
    QTest::newRow("another copy that exists")
        << QStringList{QStringLiteral("~/share/quorl/examples"), QStringLiteral("~/mine")}
        << QStringList{QStringLiteral("~/mine"), QStringLiteral("@")};
    QTest::newRow("already there, twice")
        << QStringList{QStringLiteral("@"), QStringLiteral("~/mine"), QStringLiteral("@")}
        << QStringList{QStringLiteral("@"), QStringLiteral("~/mine")};
}

void PatternFilesTest::sideBarHoldsOneExamplesEntry()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    const QString examples = PatternFiles::examplesFolder();
    QVERIFY2(!examples.isEmpty(), "the build lays out the examples beside the tests");
    QVERIFY(QDir().mkpath(path("share/quorl/examples")) && QDir().mkpath(path("mine")));
    const auto urls = [&](const QStringList& places) {
        QStringList written;
        for (const QString& place : places)
            written << (place == QStringLiteral("@") ? QUrl::fromLocalFile(examples).toString()
                        : place.startsWith(u'~') ? QUrl::fromLocalFile(dir->path() + place.mid(1)).toString()
                                                  : place);
        return written;
    };
    // A chooser of an earlier run left its settings; then the side bar as given.
    delete new QFileDialog;
    QSettings(QSettings::UserScope, QStringLiteral("QtProject")).setValue(QStringLiteral("FileDialog/shortcuts"), urls(before));

    MainWindow window;
    QStringList shown;
    window.patternFiles().showChooser = [&](QFileDialog& chooser) {
        for (const QUrl& place : chooser.sidebarUrls())
            shown << place.toString();
        return int(QDialog::Rejected);
    };
    window.save();
    QCOMPARE(shown, urls(after));
    // What the chooser keeps for the next run is that side bar, and the next
    // use shows it unchanged.
    const QStringList kept =
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).value(QStringLiteral("FileDialog/shortcuts")).toStringList();
    QCOMPARE(kept, urls(after));
    shown.clear();
    window.open();
    QCOMPARE(shown, urls(after));
}

// A local socket bound to a path, as a server makes one.
struct BoundSocket {
    ~BoundSocket()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    bool bind(const QString& path)
    {
        descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        if (descriptor < 0 || std::size_t(name.size()) >= sizeof address.sun_path)
            return false;
        std::copy(name.begin(), name.end(), address.sun_path);
        return ::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
               ::listen(descriptor, 1) == 0;
    }
    int descriptor = -1;
};

// Makes at `path` what a table row names: a named pipe, a socket, a short
// file, ... False when this system cannot make it.
bool make(const QString& kind, const QString& path, BoundSocket& socket)
{
    if (kind == QLatin1String("pipe"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == QLatin1String("socket"))
        return socket.bind(path);
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path);
    if (kind == QLatin1String("short")) {
        writeFile(path, bytesOf(1000, char(1)));
        return true;
    }
    if (kind == QLatin1String("unreadable") || kind == QLatin1String("write-only")) {
        writeFile(path, bytesOf(int(kPatternFileSize) + 10, char(0x55)));
        return QFile(path).setPermissions(QFileDevice::WriteOwner);
    }
    if (kind == QLatin1String("existing")) {
        writeFile(path, bytesOf(int(kPatternFileSize) + 10, char(0x55)));
        return true;
    }
    return kind == QLatin1String("nothing");
}

void PatternFilesTest::failedOpenLeavesTheCells_data()
{
    QTest::addColumn<QString>("kind"); // what the chosen path names
    QTest::addColumn<QString>("file"); // a path of its own, or empty for one in the test's folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "nothing" << "" << "does not exist";
    QTest::newRow("folder") << "folder" << "" << "is a folder";
    QTest::newRow("short") << "short" << "" << "is shorter than a pattern file: 1,000 of 1,002,001 bytes";
    QTest::newRow("unreadable") << "unreadable" << "" << "could not be opened for reading: Permission denied";
    QTest::newRow("named pipe") << "pipe" << "" << "is a named pipe, not a regular file; it was not opened";
    QTest::newRow("socket") << "socket" << "" << "is a socket, not a regular file";
    QTest::newRow("endless device") << "device" << "/dev/zero" << "is a device, not a regular file";
    QTest::newRow("random device") << "device" << "/dev/urandom" << "is a device, not a regular file";
}

void PatternFilesTest::failedOpenLeavesTheCells()
{
    QFETCH(QString, kind);
    QFETCH(QString, file);
    QFETCH(QString, reason);
    if (file.isEmpty())
        file = path("chosen");
    if (kind == QLatin1String("unreadable") && geteuid() == 0)
        QSKIP("root reads every file");
    if (kind == QLatin1String("device") && !QFile::exists(file))
        QSKIP("no such device here");
    BoundSocket socket;
    if (kind != QLatin1String("device"))
        QVERIFY(make(kind, file, socket));
    MainWindow window;
    place(window.world(), 0, 0, "o.o/2.7");
    const CellState cell = window.world().at(1, 1);
    window.surface().horizontalLine(0, 100, 6, qRgb(0, 255, 0));
    expectRefusal(window, &MainWindow::open, file, reason);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(window.surface().picture().pixel(6, 6), CellPainter::colourOf(cell)); // redrawn, as after any Open
}

void PatternFilesTest::failedSaveIsReported_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder") << "folder" << "" << "is a folder";
    QTest::newRow("no such folder") << "device" << "/nonexistent-folder/x.qrl" << "could not be opened for writing";
    QTest::newRow("named pipe") << "pipe" << "" << "is a named pipe, not a regular file; the pattern was not saved";
    QTest::newRow("socket") << "socket" << "" << "is a socket, not a regular file";
    QTest::newRow("endless device") << "device" << "/dev/zero" << "is a device, not a regular file";
    QTest::newRow("full device") << "device" << "/dev/full" << "is a device, not a regular file";
}

void PatternFilesTest::failedSaveIsReported()
{
    QFETCH(QString, kind);
    QFETCH(QString, file);
    QFETCH(QString, reason);
    if (file.isEmpty())
        file = path("chosen");
    if (file.startsWith(QLatin1String("/dev/")) && !QFile::exists(file))
        QSKIP("no such device here");
    BoundSocket socket;
    if (kind != QLatin1String("device"))
        QVERIFY(make(kind, file, socket));
    MainWindow window;
    fillWithEveryByte(window.world());
    expectRefusal(window, &MainWindow::save, file, reason);
}

void PatternFilesTest::saveNeedsOnlyTheRightToWrite_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("write-only file") << "write-only";
    QTest::newRow("link to a file") << "link";
}

void PatternFilesTest::saveNeedsOnlyTheRightToWrite()
{
    QFETCH(QString, kind);
    BoundSocket socket;
    const QString target = path("target.qrl");
    QString file = target;
    if (kind == QLatin1String("link")) {
        QVERIFY(make(QStringLiteral("existing"), target, socket));
        file = path("link.qrl");
        QVERIFY(QFile::link(target, file));
    } else {
        QVERIFY(make(kind, target, socket));
    }
    auto world = std::make_unique<World>();
    fillWithEveryByte(*world);
    QCOMPARE(writePatternFile(file, world->bytes()), std::nullopt);
    QVERIFY(QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const QByteArray content = readFile(target);
    QCOMPARE(content.size(), int(kPatternFileSize) + 10); // written in place, its tail kept
    QVERIFY(std::equal(world->bytes().begin(), world->bytes().end(), reinterpret_cast<const CellState*>(content.data())));
    auto back = std::make_unique<World>();
    QCOMPARE(readPatternFile(file, *back), std::nullopt); // Open follows the link too
}

void PatternFilesTest::partialSaveSaysHowMuchWasWritten_data()
{
    QTest::addColumn<bool>("existed");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("new file") << false << "The incomplete file was removed.";
    QTest::newRow("file that was there") << true << "its first bytes may have been replaced";
}

void PatternFilesTest::partialSaveSaysHowMuchWasWritten()
{
    QFETCH(bool, existed);
    QFETCH(QString, outcome);
    const QString file = path("partial.qrl");
    if (existed)
        writeFile(file, bytesOf(100, char(0x55)));
    auto world = std::make_unique<World>();
    fillWithEveryByte(*world);
    // A file size limit stops the write part way, as a full disk does.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit limit = old;
    limit.rlim_cur = 600000;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    const std::optional<QString> failure = writePatternFile(file, world->bytes());
    ::setrlimit(RLIMIT_FSIZE, &old);
    QVERIFY(failure);
    QVERIFY2(failure->contains(QStringLiteral("could not be written completely")), qPrintable(*failure));
    QVERIFY2(failure->contains(QStringLiteral("600,000 of 1,002,001 bytes were written")), qPrintable(*failure));
    QVERIFY2(failure->contains(outcome), qPrintable(*failure));
    QCOMPARE(QFile::exists(file), existed);
}

void PatternFilesTest::openWhileRunningKeepsRunning()
{
    auto pattern = std::make_unique<World>();
    place(*pattern, 4, 4, ".o./.o./.o.");
    QCOMPARE(writePatternFile(path("blinker.qrl"), pattern->bytes()), std::nullopt);
    MainWindow window;
    window.go();
    choose(window, path("blinker.qrl"));
    window.open();
    QVERIFY(window.isRunning());
    window.tick();
    QCOMPARE(QString::fromStdString(pictureOf(window.world(), 4, 4, 3, 3)), QStringLiteral(".../ooo/..."));
}

void PatternFilesTest::everyTextFormatGivesTheSameGrid_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("RLE") << QByteArray("#N Glider\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n");
    QTest::newRow("plain text") << QByteArray("!Name: Glider\r\n.O.\r\n..O\r\nOOO\r\n");
    QTest::newRow("Life 1.05") << QByteArray("#Life 1.05\n#N\n#P 7 -3\n.*\n..*\n***\n");
    QTest::newRow("Life 1.06") << QByteArray("#Life 1.06\n-9 -10\n-8 -9\n-10 -8\n-9 -8\n-8 -8\n");
}

void PatternFilesTest::everyTextFormatGivesTheSameGrid()
{
    QFETCH(QByteArray, text);
    const QString file = path("glider.txt");
    writeFile(file, text);
    MainWindow window;
    std::fill(window.world().bytes().begin(), window.world().bytes().end(), CellState(7)); // all replaced
    choose(window, file);
    window.open();
    // Centred in the 37 x 32 extent: the 3 x 3 box's top-left cell at (18, 15).
    auto expected = std::make_unique<World>();
    place(*expected, 18, 15, ".o./..o/ooo");
    QVERIFY(sameCells(window.world(), std::vector<CellState>(expected->bytes().begin(), expected->bytes().end())));
    QCOMPARE(window.surface().picture().pixel(190 - 4, 150 - 4), qRgb(255, 0, 0)); // drawn: cell (19, 15)

    // Saved, it is a raw image that opens back to the same array.
    choose(window, path("glider.qrl"));
    window.save();
    QCOMPARE(QFileInfo(path("glider.qrl")).size(), kPatternFileSize);
    auto back = std::make_unique<World>();
    QCOMPARE(readPatternFile(path("glider.qrl"), *back), std::nullopt);
    QVERIFY(std::equal(back->bytes().begin(), back->bytes().end(), expected->bytes().begin()));
}

void PatternFilesTest::refusedTextLeavesTheCells_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reason");
    QTest::newRow("malformed") << QByteArray("x = 3, y = 3\nbo$\n2b?$3o!") << "cannot be read: line 3: unknown letter '?'";
    QTest::newRow("other rule") << QByteArray("x = 3, y = 3, rule = B36/S23\nbo$2bo$3o!")
                                << "is for the rule \"B36/S23\"; Quorl plays only B3/S23";
    QTest::newRow("wider than the extent") << QByteArray("x = 38, y = 1\n38o!")
                                           << "is 38 x 1 cells, larger than the visible grid of 37 x 32 cells; "
                                              "a larger window or a smaller cell size would show it";
    QTest::newRow("taller than any extent") << QByteArray("#Life 1.06\n0 0\n0 5000\n")
                                            << "is 1 x 5,001 cells, larger than the visible grid of 37 x 32 cells";
    QTest::newRow("no pattern at all") << QByteArray("just some words\n") << "is shorter than a pattern file: 16 of 1,002,001";
}

void PatternFilesTest::refusedTextLeavesTheCells()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);
    const QString file = path("pattern.rle");
    writeFile(file, text);
    MainWindow window;
    place(window.world(), 0, 0, "o.o/2.7");
    expectRefusal(window, &MainWindow::open, file, reason);
}

QTEST_MAIN(PatternFilesTest)
#include "tst_patternfiles.moc"
