#include "patterns/patternfile.h"
#include "patterns/patternfiles.h"
#include "tests/support/board.h"
#include "tests/support/modalanswer.h"
#include "ui/mainwindow.h"

#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace quorl;
using namespace quorl::test;

namespace {

QByteArray bytesOf(int count, char value) { return QByteArray(count, value); }

void writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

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
    void failedOpenLeavesTheCells_data();
    void failedOpenLeavesTheCells();
    void failedSaveIsReported_data();
    void failedSaveIsReported();
    void openWhileRunningKeepsRunning();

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
    QCOMPARE(readPatternFile(file, world->bytes()), std::nullopt);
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
            QCOMPARE(chooser.nameFilters(), QStringList{QStringLiteral("Quorl Form (*.qrl)")});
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

void PatternFilesTest::failedOpenLeavesTheCells_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing.qrl" << "does not exist";
    QTest::newRow("folder") << "folder" << "is a folder";
    QTest::newRow("short") << "short.qrl" << "is shorter than a pattern file";
    QTest::newRow("unreadable") << "unreadable.qrl" << "could not be opened for reading";
}

void PatternFilesTest::failedOpenLeavesTheCells()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    const QString file = dir->filePath(name);
    if (name == QLatin1String("folder"))
        QDir(dir->path()).mkdir(name);
    if (name == QLatin1String("short.qrl"))
        writeFile(file, bytesOf(1000, char(1)));
    if (name == QLatin1String("unreadable.qrl")) {
        if (geteuid() == 0)
            QSKIP("root reads every file");
        writeFile(file, bytesOf(int(kPatternFileSize), char(1)));
        QFile(file).setPermissions(QFileDevice::WriteOwner);
    }
    MainWindow window;
    place(window.world(), 0, 0, "o.o/2.7");
    const std::vector<CellState> before(window.world().bytes().begin(), window.world().bytes().end());
    window.surface().horizontalLine(0, 100, 6, qRgb(0, 255, 0));
    choose(window, file);
    ModalAnswer answer([](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->accept(); });
    window.open();
    QVERIFY(answer.seen());
    QCOMPARE(answer.title(), QStringLiteral("quorl"));
    QVERIFY2(answer.text().contains(reason) && answer.text().contains(QDir::toNativeSeparators(file)), qPrintable(answer.text()));
    QVERIFY(sameCells(window.world(), before));
    QCOMPARE(window.surface().picture().pixel(6, 6), CellPainter::colourOf(before[World::index(1, 1)])); // redrawn, as after any Open
}

void PatternFilesTest::failedSaveIsReported_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder") << QDir::tempPath() << "is a folder";
    QTest::newRow("no such folder") << "/nonexistent-folder/x.qrl" << "could not be opened for writing";
    QTest::newRow("device full") << "/dev/full" << "incomplete";
}

void PatternFilesTest::failedSaveIsReported()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);
    if (file == QLatin1String("/dev/full") && !QFile::exists(file))
        QSKIP("no /dev/full here");
    MainWindow window;
    choose(window, file);
    ModalAnswer answer([](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->accept(); });
    window.save();
    QVERIFY(answer.seen());
    QCOMPARE(answer.title(), QStringLiteral("quorl"));
    QVERIFY2(answer.text().contains(reason), qPrintable(answer.text()));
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

QTEST_MAIN(PatternFilesTest)
#include "tst_patternfiles.moc"
