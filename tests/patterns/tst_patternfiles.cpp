/*
 * Saves grids to real files and opens grid images and pattern texts from them, then compares the
 * cells, the bytes on disk and the wording of the refusals. A test with a partner ending in _data
 * runs once for each row the partner adds, and init gives each of those runs a folder of its own.
 * The usual path is to fill a World, hand it to writePatternFile or readPatternFile, directly or
 * through a run's openFile, and compare the result with a copy taken beforehand. A refused open
 * must leave the cells as they were, and a failed save must say what became of the file. Some rows
 * depend on the user's rights or on the system's devices and are skipped where these are lacking.
 */
#include "patterns/patternfile.h"
#include "run/gridrun.h"
#include "tests/support/board.h"
#include "tests/support/files.h"
#include "tests/support/patternfiles.h"
#include "tests/support/runonsurface.h"
#include "view/drawingsurface.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace quorl;
using namespace quorl::test;

// The "mode" column of the save rows carries this enum as a variant, which needs the metatype.
Q_DECLARE_METATYPE(quorl::WriteMode)

namespace {

// A text in UTF-16 or UTF-32 of the given byte order, with or without its byte-order mark.
QByteArray encoded(const char* text, QStringConverter::Encoding order, bool mark)
{
    // The mark is written only where WriteBom asks for it. The byte order comes from the encoding
    // named, so a text without a mark still has a fixed order.
    QStringEncoder encoder(order, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder(QString::fromLatin1(text));
}

// The RLE glider, made `size` bytes long by a comment line.
QByteArray gliderOfSize(qsizetype size)
{
    // These are 41 bytes: 29 for the header with its CR LF and 12 for the rows with theirs. The
    // function below counts on the length, whatever it is, through rle.size().
    const QByteArray rle = "x = 3, y = 3, rule = B3/S23\r\nbo$2bo$3o!\r\n";
    // The 5 stands for "#C " and the comment's CR LF. For 1,002,001 bytes the comment gets
    // 1,002,001 - 41 - 5 = 1,001,955 letters. The size asked for must be at least 46, or the count
    // of letters turns negative.
    return "#C " + QByteArray(size - rle.size() - 5, 'c') + "\r\n" + rle;
}

} // namespace

class PatternFilesTest : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this before every run of a test function, once for each data row. Rows can
    // therefore use the same file names without meeting what an earlier row left behind.
    void init()
    {
        dir = std::make_unique<TemporaryFolder>();
        // A failure here keeps the test function from running, so the tests may take the folder as
        // given.
        QVERIFY(dir->isValid());
    }
    void roundTripKeepsEveryByte();
    void saveWritesInPlaceOrReplacesWhole_data();
    void saveWritesInPlaceOrReplacesWhole();
    void openReadsOnlyTheFirstImage_data();
    void openReadsOnlyTheFirstImage();
    void aFileThatWouldWaitIsNotWaitedFor();
    void failedOpenLeavesTheCells_data();
    void failedOpenLeavesTheCells();
    void failedSaveIsReported_data();
    void failedSaveIsReported();
    void saveNeedsOnlyTheRightToWrite_data();
    void saveNeedsOnlyTheRightToWrite();
    void partialSaveSaysHowMuchWasWritten_data();
    void partialSaveSaysHowMuchWasWritten();
    void failedWholeSaveLeavesWhatWasThere_data();
    void failedWholeSaveLeavesWhatWasThere();
    void wholeSaveKeepsPermissionsAndLinks();
    void openWhileRunningKeepsRunning();
    void everyTextFormatGivesTheSameGrid_data();
    void everyTextFormatGivesTheSameGrid();
    void textIsCentredOrRefused_data();
    void textIsCentredOrRefused();
    void refusedTextLeavesTheCells_data();
    void refusedTextLeavesTheCells();
    void textsAreReadOnlyToTheirLimit_data();
    void textsAreReadOnlyToTheirLimit();
    void aTextAsLargeAsTheGridReads_data();
    void aTextAsLargeAsTheGridReads();

private:
    // Empty until the first init, so path() may be called only from within a test. Assigning the
    // next folder destroys the one before it.
    std::unique_ptr<TemporaryFolder> dir;
    QString path(const char* name) const { return dir->filePath(QString::fromLatin1(name)); }
};

// Goes through a second run rather than back into the first, so that a cell the file failed to
// carry cannot pass by still being there from before.
void PatternFilesTest::roundTripKeepsEveryByte()
{
    RunOnSurface first;
    fillWithEveryByte(first.run->world());
    const std::vector<CellState> saved(first.run->world().bytes().begin(), first.run->world().bytes().end());
    QCOMPARE(writePatternFile(path("every.qrl"), first.run->world().bytes(), WriteMode::WholeFile), std::nullopt);
    QCOMPARE(QFileInfo(path("every.qrl")).size(), kPatternFileSize);

    RunOnSurface other;
    // Taken before the open: the file carries cells and no extent, so the run that opens it must
    // keep its own.
    const auto extent = std::pair(other.run->world().maxX(), other.run->world().maxY());
    QVERIFY(other.run->openFile(path("every.qrl")).read);
    QVERIFY(sameCells(other.run->world(), saved));
    QCOMPARE(std::pair(other.run->world().maxX(), other.run->world().maxY()), extent);
    QCOMPARE(other.run->settings().cellSize, QStringLiteral("10"));
    // At ten pixels a cell, pixel 10 * 1 - 4 = 6 lies within cell (1, 1), the first visible one.
    // Its colour shows that the open also redrew the surface, not just the array.
    QCOMPARE(other.surface.picture().pixel(6, 6), CellPainter::colourOf(saved[World::index(1, 1)]));
}

// The two modes differ in what becomes of bytes past the image. Written in place, a file of
// 1,500,000 bytes keeps its last 497,999; replaced whole, it ends at 1,002,001.
void PatternFilesTest::saveWritesInPlaceOrReplacesWhole_data()
{
    QTest::addColumn<int>("existingSize");
    QTest::addColumn<WriteMode>("mode");
    // A row's values must have exactly the type of their column, hence the casts of the wider file
    // size constant to int below.
    QTest::addColumn<int>("expectedSize");
    // A size of -1 means that no file is there before the save, which is not the same as an empty
    // one.
    QTest::newRow("new file") << -1 << WriteMode::InPlace << int(kPatternFileSize);
    QTest::newRow("shorter file grows") << 10 << WriteMode::InPlace << int(kPatternFileSize);
    QTest::newRow("longer file keeps its tail") << 1500000 << WriteMode::InPlace << 1500000;
    // What the user agreed to replace becomes the image alone.
    QTest::newRow("longer file replaced whole") << 1500000 << WriteMode::WholeFile << int(kPatternFileSize);
    QTest::newRow("shorter file replaced whole") << 10 << WriteMode::WholeFile << int(kPatternFileSize);
}

void PatternFilesTest::saveWritesInPlaceOrReplacesWhole()
{
    QFETCH(int, existingSize);
    QFETCH(WriteMode, mode);
    QFETCH(int, expectedSize);
    const QString file = path("place.qrl");
    QFile::remove(file);
    if (existingSize >= 0)
        writeFile(file, QByteArray(existingSize, char(0xAB)));
    auto world = std::make_unique<World>();
    fillWithEveryByte(*world);
    QCOMPARE(writePatternFile(file, world->bytes(), mode), std::nullopt);
    const QByteArray content = readFile(file);
    QCOMPARE(content.size(), expectedSize);
    // The size has to be checked first: this compares a whole image's worth of bytes and would
    // read past the end of a shorter file.
    QVERIFY(std::equal(world->bytes().begin(), world->bytes().end(), reinterpret_cast<const CellState*>(content.data())));
    // For the 1,500,000 byte row in place this compares 497,999 bytes of 0xAB. Where the file
    // should end with the image, both sides are empty, so the same line also shows that nothing
    // follows.
    QVERIFY(content.mid(int(kPatternFileSize)) == QByteArray(expectedSize - int(kPatternFileSize), char(0xAB)));
}

void PatternFilesTest::openReadsOnlyTheFirstImage_data()
{
    QTest::addColumn<qint64>("fileSize");
    QTest::addColumn<bool>("compressed");
    QTest::newRow("5,000 bytes more") << kPatternFileSize + 5000 << false;
    // The shift is done in 64 bits, since 4 << 30 overflows an int. A length of exactly 4 GiB
    // becomes 0 when cut to 32 bits, so a reader that kept it in such a type would take the file
    // for an empty one.
    QTest::newRow("a tail of zeros to 4 GiB") << (qint64(4) << 30) << false;
    // Here the size column is not used: a compressed file is left at the length gzip gives it, and
    // the 5,000 extra bytes are those added before compression.
    QTest::newRow("compressed, 5,000 bytes more") << kPatternFileSize + 5000 << true;
}

void PatternFilesTest::openReadsOnlyTheFirstImage()
{
    QFETCH(qint64, fileSize);
    QFETCH(bool, compressed);
    auto image = std::make_unique<World>();
    fillWithEveryByte(*image);
    QByteArray data(reinterpret_cast<const char*>(image->bytes().data()), int(kPatternFileSize));
    // The extra bytes have a value of their own, so that any of them landing in the grid would
    // show in the comparison with the image.
    data += QByteArray(5000, char(9));
    const QString file = path("long.qrl");
    writeFile(file, compressed ? gzipped(data) : data);
    if (!compressed) {
        QFile grown(file);
        if (!grown.resize(fileSize)) // a hole of zeros, where the file system allows it
            QSKIP("no file of that size here");
    }
    auto world = std::make_unique<World>();
    const PatternReading reading = readPatternFile(file, *world);
    QVERIFY2(reading.read, qPrintable(reading.refusal));
    QVERIFY(std::equal(world->bytes().begin(), world->bytes().end(), image->bytes().begin()));
    QCOMPARE(reading.isGridImage, !compressed); // an inflated image is not the file's own, for Save to write over
}

void PatternFilesTest::aFileThatWouldWaitIsNotWaitedFor()
{
    // A regular file of the kernel's whose reading waits for data: Open gives
    // what it has, or refuses it, and returns.
    const QString file = QStringLiteral("/proc/kmsg");
    if (!QFileInfo(file).isReadable() || geteuid() != 0)
        QSKIP("only root reads the kernel's messages");
    auto world = std::make_unique<World>();
    world->setExtent(1000, 1000, 1);
    // Either result passes. What is tested is that the call comes back at all, for a read that
    // waited for the next kernel message would hang the test here.
    const PatternReading reading = readPatternFile(file, *world);
    if (!reading.read)
        QVERIFY2(reading.refusal.contains(file), qPrintable(reading.refusal));
}

// A local socket bound to a path, as a server makes one.
struct BoundSocket {
    // Closing the descriptor ends the listening but leaves the bound name in the folder. The
    // object must therefore outlive the open or save under test, if that is to meet a socket with
    // a server behind it.
    ~BoundSocket()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    bool bind(const QString& path)
    {
        // Kept in the member at once, so that the destructor closes it even when a later step
        // fails. One object serves for one bind, as a second would overwrite the descriptor of the
        // first.
        descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        // The path must leave room for the zero that ends it, hence >= and not >. That zero is
        // already there, as the address was cleared when it was made.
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
    // No one opens the other end. A plain open of this pipe, for reading or for writing, would
    // wait for a partner without end, so code that opens before it looks at the file's kind hangs
    // the test.
    if (kind == QLatin1String("pipe"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == QLatin1String("socket"))
        return socket.bind(path);
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path);
    if (kind == QLatin1String("short")) {
        // The 1,000 bytes are the count that the "short" row expects in its message.
        writeFile(path, QByteArray(1000, char(1)));
        return true;
    }
    if (kind == QLatin1String("unreadable") || kind == QLatin1String("write-only")) {
        // Ten bytes longer than an image, so that a save in place leaves a tail of ten that
        // saveNeedsOnlyTheRightToWrite can count.
        writeFile(path, QByteArray(int(kPatternFileSize) + 10, char(0x55)));
        // The mode becomes 0200, the owner's right to write alone. Open must be refused such a
        // file, while a save must manage with it, so one file serves both names.
        return QFile(path).setPermissions(QFileDevice::WriteOwner);
    }
    if (kind == QLatin1String("existing")) {
        writeFile(path, QByteArray(int(kPatternFileSize) + 10, char(0x55)));
        return true;
    }
    // "nothing" succeeds by leaving the path free. An unknown kind gives false, so a misspelt
    // table row fails in the caller's check instead of testing a missing file unnoticed.
    return kind == QLatin1String("nothing");
}

// The rows cover what is wrong with the path or the file as such; what is wrong with a text inside
// a good file is in refusedTextLeavesTheCells_data.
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
    // Read like a file, this device would yield a full image of zeros and clear the grid without
    // any error. It has to be refused for its kind, as its contents give no reason to.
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
    // Root passes over the permission bits, so the open would succeed and the row would fail for
    // no fault of the reader.
    if (kind == QLatin1String("unreadable") && geteuid() == 0)
        QSKIP("root reads every file");
    if (kind == QLatin1String("device") && !QFile::exists(file))
        QSKIP("no such device here");
    // Declared at this level so that the socket is still listening when the file is read, not just
    // when it is made.
    BoundSocket socket;
    if (kind != QLatin1String("device"))
        QVERIFY(make(kind, file, socket));
    auto world = std::make_unique<World>();
    // Starts at (0, 0), one cell before the first visible one at (1, 1). Together with the
    // comparison of the whole array this also catches a refusal that clears the border.
    place(*world, 0, 0, "o.o/2.7");
    const std::vector<CellState> before(world->bytes().begin(), world->bytes().end());
    const PatternReading reading = readPatternFile(file, *world);
    QVERIFY(!reading.read);
    QVERIFY2(reading.refusal.contains(reason) && reading.refusal.contains(QDir::toNativeSeparators(file)),
             qPrintable(reading.refusal));
    // This flag tells whether Save may write over the file, so a refused one must not set it.
    QVERIFY(!reading.isGridImage);
    QVERIFY(sameCells(*world, before));
}

void PatternFilesTest::failedSaveIsReported_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder") << "folder" << "" << "is a folder";
    // The kind "device" keeps the test from making anything at the path. The file's folder does
    // not exist, so the open for writing itself fails.
    QTest::newRow("no such folder") << "device" << "/nonexistent-folder/x.qrl" << "could not be opened for writing";
    QTest::newRow("named pipe") << "pipe" << "" << "is a named pipe, not a regular file; the pattern was not saved";
    QTest::newRow("socket") << "socket" << "" << "is a socket, not a regular file";
    QTest::newRow("endless device") << "device" << "/dev/zero" << "is a device, not a regular file";
    QTest::newRow("full device") << "device" << "/dev/full" << "is a device, not a regular file";
    // The kernel shows this as a regular file, so it gets past the check of its kind and fails
    // only when bytes are written. The message must then say that the file is unchanged, not that
    // it is incomplete.
    QTest::newRow("kernel's file that takes no bytes") << "kernel" << "/proc/version"
                                                        << "Nothing was written: the file was not changed";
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
    if (kind == QLatin1String("kernel") && (geteuid() != 0 || !QFile::exists(file)))
        QSKIP("only root opens the kernel's files for writing");
    BoundSocket socket;
    if (kind != QLatin1String("device") && kind != QLatin1String("kernel"))
        QVERIFY(make(kind, file, socket));
    auto world = std::make_unique<World>();
    fillWithEveryByte(*world);
    // No mode is given, and the default writes in place, as the kept tail in
    // saveNeedsOnlyTheRightToWrite shows.
    const std::optional<QString> failure = writePatternFile(file, world->bytes());
    // Must come before the next check, which reads the optional's text: without a failure there is
    // none to read.
    QVERIFY(failure);
    QVERIFY2(failure->contains(reason) && failure->contains(QDir::toNativeSeparators(file)), qPrintable(*failure));
}

void PatternFilesTest::saveNeedsOnlyTheRightToWrite_data()
{
    QTest::addColumn<QString>("kind");
    // Fails if the save asks for reading as well as writing when it opens the file.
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
        // The save gets the link's path while the checks below look at the target, so replacing
        // the link by a file of its own would show as an unchanged target.
        QVERIFY(QFile::link(target, file));
    } else {
        QVERIFY(make(kind, target, socket));
    }
    auto world = std::make_unique<World>();
    fillWithEveryByte(*world);
    QCOMPARE(writePatternFile(file, world->bytes()), std::nullopt);
    // The write-only row leaves the target unreadable, so the right to read is given back before
    // its contents are compared.
    QVERIFY(QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const QByteArray content = readFile(target);
    QCOMPARE(content.size(), int(kPatternFileSize) + 10); // written in place, its tail kept
    QVERIFY(std::equal(world->bytes().begin(), world->bytes().end(), reinterpret_cast<const CellState*>(content.data())));
    auto back = std::make_unique<World>();
    const PatternReading reading = readPatternFile(file, *back); // Open follows the link too
    QVERIFY2(reading.read, qPrintable(reading.refusal));
}

void PatternFilesTest::partialSaveSaysHowMuchWasWritten_data()
{
    QTest::addColumn<bool>("existed");
    // Both limits are below the 1,002,001 bytes of an image: 600,000 stops the write part way, and
    // 0 refuses its first byte.
    QTest::addColumn<int>("limit"); // the largest file size allowed
    QTest::addColumn<QStringList>("message");
    QTest::newRow("new file")
        << false << 600000
        << QStringList{"could not be written completely", "600,000 of 1,002,001 bytes were written",
                       "The incomplete file was removed."};
    // The 100 bytes that were there are overwritten before the write stops, so the message may not
    // claim that the file is unchanged. Unlike a new file, it must not be removed either.
    QTest::newRow("file that was there")
        << true << 600000
        << QStringList{"could not be written completely", "600,000 of 1,002,001 bytes were written",
                       "its first bytes may have been replaced"};
    // A file that takes no bytes at all, as the kernel's own files do.
    QTest::newRow("file that was there, nothing written")
        << true << 0
        << QStringList{"could not be written: File too large.",
                       "Nothing was written: the file was not changed, and the pattern was not saved."};
}

void PatternFilesTest::partialSaveSaysHowMuchWasWritten()
{
    QFETCH(bool, existed);
    QFETCH(int, limit);
    QFETCH(QStringList, message);
    const QString file = path("partial.qrl");
    if (existed)
        writeFile(file, QByteArray(100, char(0x55)));
    auto world = std::make_unique<World>();
    fillWithEveryByte(*world);
    // A file size limit stops the write part way, as a full disk does.
    ::signal(SIGXFSZ, SIG_IGN);
    // Going past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored the write returns an error instead, the "File too large" that the messages quote.
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit lowered = old;
    // Only the soft limit is lowered. The hard one stays, since a process without privileges could
    // not raise it again afterwards.
    lowered.rlim_cur = rlim_t(limit);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &lowered), 0);
    const std::optional<QString> failure = writePatternFile(file, world->bytes());
    ::setrlimit(RLIMIT_FSIZE, &old);
    // The checks wait until the old limit is back. It holds for the whole process, and a failed
    // check returns at once, which would leave the later tests unable to write their files.
    QVERIFY(failure);
    for (const QString& part : message)
        QVERIFY2(failure->contains(part), qPrintable(*failure));
    // A new file that is incomplete is gone, and one that was there stays.
    QCOMPARE(QFile::exists(file), existed);
    // The contents can be compared only for a limit of 0. With 600,000 bytes let through, the
    // start of the file now belongs to the new image.
    if (existed && limit == 0)
        QCOMPARE(readFile(file), QByteArray(100, char(0x55)));
}

void PatternFilesTest::failedWholeSaveLeavesWhatWasThere_data()
{
    QTest::addColumn<QByteArray>("name");     // the file's name in the test's folder, in the system's bytes
    // The bytes are spelt out as QByteArray in the rows, because a bare literal would enter the
    // row as a QString and not fit the column.
    QTest::addColumn<QByteArray>("contents"); // what the file holds before, "none" for no file
    QTest::addColumn<QString>("failure");     // "disk" fills a disk part way, "locked" locks the folder
    QTest::addColumn<QStringList>("message");
    const QByteArray rle = "x = 3, y = 1, rule = B3/S23\n3o!\n";
    const QStringList leftAsItWas{"could not be written: File too large.", "It was left as it was, and the pattern "
                                                                           "was not saved."};
    QTest::newRow("new file, the disk filling")
        << QByteArray("new.qrl") << QByteArray("none") << "disk"
        << QStringList{"could not be written: File too large.", "No file was made, and the pattern was not saved."};
    QTest::newRow("text replaced, the disk filling") << QByteArray("glider.rle") << rle << "disk" << leftAsItWas;
    // An empty file counts as one that was there: it must still be there, and empty, after the
    // failure. This is why a missing file is marked by the word "none" and not by empty contents.
    QTest::newRow("empty file, the disk filling") << QByteArray("empty.qrl") << QByteArray() << "disk" << leftAsItWas;
    const QStringList folderRefuses{"its folder does not let Quorl make a file in it", "Nothing was written."};
    QTest::newRow("new file in a locked folder") << QByteArray("new.qrl") << QByteArray("none") << "locked"
                                                 << folderRefuses;
    QTest::newRow("text in a locked folder") << QByteArray("glider.rle") << rle << "locked" << folderRefuses;
    // The byte E9 opens a sequence of several bytes in UTF-8, and the dot after it cannot continue
    // one. The failure column is empty, as the name alone must stop the save.
    QTest::newRow("name that is no UTF-8")
        << QByteArray("caf\xE9.rle") << rle << ""
        << QStringList{"holds bytes that are not UTF-8", "Nothing was written, and the pattern was not saved."};
}

void PatternFilesTest::failedWholeSaveLeavesWhatWasThere()
{
    // Whatever stops the write, the folder holds what it held before.
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, contents);
    QFETCH(QString, failure);
    QFETCH(QStringList, message);
    const QString folder = path("folder");
    QVERIFY(QDir().mkdir(folder));
    // The path is put together in bytes, since a QString could not carry the E9 of the last row
    // through to the file system.
    const QByteArray file = QFile::encodeName(folder) + '/' + name;
    if (contents != "none") {
        QFile made;
        // Opened by descriptor for the same reason, as QFile would encode a name anew. O_EXCL
        // makes sure that the file is new, and the handle is closed along with the QFile.
        QVERIFY(made.open(::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644), QIODevice::WriteOnly,
                          QFileDevice::AutoCloseHandle));
        QCOMPARE(made.write(contents), contents.size());
    }
    // The list of names is compared as well as the contents, so that a partly written helper file
    // left in the folder is noticed.
    const QStringList before = QDir(folder).entryList(QDir::Files);
    auto world = std::make_unique<World>();
    fillWithEveryByte(*world);
    std::optional<QString> refusal;
    {
        // At most one of the two is filled, by the row's failure. Both end with this block, so the
        // folder is open and files may grow again before the checks read them.
        std::optional<LockedFolder> lock;
        std::optional<FileSizeLimit> limit;
        if (failure == QLatin1String("locked")) {
            lock.emplace(folder);
            // For a user whom permissions do not bind, the save would succeed and the row could
            // not show a refusal.
            if (!lock->isLocked())
                QSKIP("no folder can be locked here");
        } else if (failure == QLatin1String("disk")) {
            limit.emplace(600000);
        }
        // Decoding cannot keep a byte that is not UTF-8, so the name that arrives here no longer
        // leads back to the file on disk. A save that went ahead would make a second file beside
        // it.
        refusal = writePatternFile(QFile::decodeName(file), world->bytes(), WriteMode::WholeFile);
    }
    QVERIFY(refusal);
    for (const QString& part : message)
        QVERIFY2(refusal->contains(part), qPrintable(*refusal));
    QCOMPARE(QDir(folder).entryList(QDir::Files), before);
    if (contents != "none") {
        QFile kept;
        QVERIFY(kept.open(::open(file.constData(), O_RDONLY), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
        QCOMPARE(kept.readAll(), contents);
    }
}

void PatternFilesTest::wholeSaveKeepsPermissionsAndLinks()
{
    // The file replaced keeps its permissions, and a link its target, which
    // becomes the image alone.
    const QString target = path("target.rle");
    writeFile(target, "x = 3, y = 1\n3o!\n");
    // This is mode 0640. It differs from 0644 and 0600, the usual modes of new and of temporary
    // files, so a replacement that did not take over the permissions would show.
    QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    const QString link = path("link.rle");
    QVERIFY(QFile::link(target, link));
    auto world = std::make_unique<World>();
    fillWithEveryByte(*world);
    QCOMPARE(writePatternFile(link, world->bytes(), WriteMode::WholeFile), std::nullopt);
    // Had the save put a file in place of the link, this target would be empty.
    QCOMPARE(QFileInfo(link).symLinkTarget(), target);
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &status), 0);
    // The mask strips the bits for the file's type, which stat returns in the same field, and
    // leaves the permissions.
    QCOMPARE(status.st_mode & 07777, mode_t(0640));
    const QByteArray content = readFile(target);
    QCOMPARE(content.size(), int(kPatternFileSize));
    QVERIFY(std::equal(world->bytes().begin(), world->bytes().end(), reinterpret_cast<const CellState*>(content.data())));
    // Just the two names may remain, without a helper file from the replacement. QDir::System adds
    // entries such as broken links and pipes to the list, which QDir::Files alone would pass over.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::System), QStringList({"link.rle", "target.rle"}));
}

void PatternFilesTest::openWhileRunningKeepsRunning()
{
    auto pattern = std::make_unique<World>();
    place(*pattern, 4, 4, ".o./.o./.o.");
    QCOMPARE(writePatternFile(path("blinker.qrl"), pattern->bytes()), std::nullopt);
    RunOnSurface s;
    // The timer starts before the open, so the open meets a run in progress. Events are not
    // processed in between, and the single generation comes from the direct call to tick.
    s.run->go();
    QVERIFY(s.run->openFile(path("blinker.qrl")).read);
    QVERIFY(s.run->generationTimer().isActive());
    s.run->tick();
    // The upright bar at x = 5, y = 4 to 6 turns about its middle into a level one at y = 5, x = 4
    // to 6. A second generation would stand it up again, so this also shows that exactly one was
    // made.
    QCOMPARE(QString::fromStdString(pictureOf(s.run->world(), 4, 4, 3, 3)), QStringLiteral(".../ooo/..."));
}

void PatternFilesTest::everyTextFormatGivesTheSameGrid_data()
{
    QTest::addColumn<QByteArray>("text");
    // The same glider in each format, at different places. In Life 1.06 its box begins at (-10,
    // -10), so the cell (-9, -10) is (1, 0) within the box. The positions must have no effect,
    // since the box is centred on opening.
    const struct {
        const char* name;
        QByteArray text;
    } formats[] = {
        {"RLE", "#N Glider\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n"},
        {"plain text", "!Name: Glider\r\n.O.\r\n..O\r\nOOO\r\n"},
        {"Life 1.05", "#Life 1.05\n#N\n#P 7 -3\n.*\n..*\n***\n"},
        {"Life 1.06", "#Life 1.06\n-9 -10\n-8 -9\n-10 -8\n-9 -8\n-8 -8\n"},
    };
    for (const auto& format : formats) {
        QTest::newRow(format.name) << format.text;
        // CR LF has to be replaced before the single LF. The other way round, "\r\n" would become
        // "\r\r" and put an empty line after each row.
        QTest::addRow("%s, CR line ends", format.name) << QByteArray(format.text).replace("\r\n", "\r").replace('\n', '\r');
        QTest::addRow("%s, gzip", format.name) << gzipped(format.text);
    }
    QTest::newRow("RLE, no header") << QByteArray("#N Glider\nbo$2bo$3o!\n");
    QTest::newRow("RLE, a bounded plane and keys of no use") << QByteArray("x = 3, y = 3, gen = 0, rule = B3/S23:P37,32\nbo$2bo$3o!");
    QTest::newRow("RLE, UTF-16 LE") << encoded("x = 3, y = 3\nbo$2bo$3o!\n", QStringConverter::Utf16LE, true);
    QTest::newRow("RLE, UTF-16 BE") << encoded("x = 3, y = 3\r\nbo$2bo$3o!\r\n", QStringConverter::Utf16BE, true);
    // UTF-32 LE's mark starts as UTF-16 LE's does.
    QTest::newRow("RLE, UTF-32 LE") << encoded("x = 3, y = 3\nbo$2bo$3o!\n", QStringConverter::Utf32LE, true);
    QTest::newRow("RLE, UTF-32 BE") << encoded("x = 3, y = 3\nbo$2bo$3o!\n", QStringConverter::Utf32BE, true);
    // With no mark to go by, the encoding must be told from the bytes themselves: '#' arrives as
    // 23 00, with the zero second in this byte order.
    QTest::newRow("Life 1.06, UTF-16 LE without a mark") << encoded("#Life 1.06\n1 0\n2 1\n0 2\n1 2\n2 2\n",
                                                                   QStringConverter::Utf16LE, false);
    // As long as an image to the byte, so the size alone cannot decide that a file holds cells.
    QTest::newRow("RLE, exactly 1,002,001 bytes") << gliderOfSize(qsizetype(kPatternFileSize));
    QTest::newRow("RLE, one byte more") << gliderOfSize(qsizetype(kPatternFileSize) + 1);
    // Only the first bytes tell a text from a grid image: a byte at the end that no text holds changes nothing.
    QTest::newRow("RLE of an image's size, with a DOS end-of-file byte")
        << gliderOfSize(qsizetype(kPatternFileSize) - 1) + "\x1A";
    QTest::newRow("RLE longer than an image, with a DOS end-of-file byte") << gliderOfSize(1100000) + "\x1A";
    // A run of "0$" ends no row, so 2,500,000 of them add 5,000,000 bytes and no cell. The glider
    // stays 3 x 3 while its one line is far longer than an image.
    const QByteArray oneLine = "x = 3, y = 3\nbo$2bo$3o" + QByteArray("0$").repeated(2500000) + "!";
    QTest::newRow("RLE, 5 MB on one line") << oneLine;
    QTest::newRow("RLE, 5 MB on one line, gzip") << gzipped(oneLine);
}

void PatternFilesTest::everyTextFormatGivesTheSameGrid()
{
    QFETCH(QByteArray, text);
    const QString file = path("glider.txt");
    writeFile(file, text);
    RunOnSurface s;
    std::fill(s.run->world().bytes().begin(), s.run->world().bytes().end(), CellState(7)); // all replaced
    const PatternReading reading = s.run->openFile(file);
    QVERIFY2(reading.read, qPrintable(reading.refusal));
    // Centred in the 37 x 32 extent: the 3 x 3 box's top-left cell at (18, 15).
    auto expected = std::make_unique<World>();
    // Across, 1 + (37 - 3) / 2 = 18. Down, (32 - 3) / 2 is 14 in whole numbers, which gives 15.
    place(*expected, 18, 15, ".o./..o/ooo");
    QVERIFY(sameCells(s.run->world(), std::vector<CellState>(expected->bytes().begin(), expected->bytes().end())));
    QCOMPARE(s.surface.picture().pixel(190 - 4, 150 - 4), qRgb(255, 0, 0)); // drawn: cell (19, 15)

    // Saved, it is a raw image that opens back to the same array.
    QCOMPARE(writePatternFile(path("glider.qrl"), s.run->world().bytes(), WriteMode::WholeFile), std::nullopt);
    QCOMPARE(QFileInfo(path("glider.qrl")).size(), kPatternFileSize);
    auto back = std::make_unique<World>();
    const PatternReading saved = readPatternFile(path("glider.qrl"), *back);
    QVERIFY2(saved.read, qPrintable(saved.refusal));
    QVERIFY(std::equal(back->bytes().begin(), back->bytes().end(), expected->bytes().begin()));
}

void PatternFilesTest::textIsCentredOrRefused_data()
{
    QTest::addColumn<int>("maxX");
    QTest::addColumn<int>("maxY");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("left"); // the box's top-left cell lands here; -1 when refused
    QTest::addColumn<int>("top");
    // Odd room to spare rounds down: 1 + (maxX - W) / 2 in whole numbers.
    QTest::newRow("one column to spare") << 10 << 10 << 9 << 2 << 1 << 5;
    // Across, (10 - 7) / 2 is 1, so the box starts at 2 with one empty column before it and two
    // after. Down, (10 - 2) / 2 is 4, so it starts at 5.
    QTest::newRow("three columns to spare") << 10 << 10 << 7 << 2 << 2 << 5;
    QTest::newRow("one row to spare") << 10 << 10 << 2 << 9 << 5 << 1;
    QTest::newRow("three rows to spare") << 10 << 10 << 2 << 7 << 5 << 2;
    // Here both sides round: (37 - 4) / 2 is 16 and (32 - 5) / 2 is 13, which gives (17, 14).
    QTest::newRow("odd both ways") << 37 << 32 << 4 << 5 << 17 << 14;
    // Exactly as large as the visible grid fits.
    QTest::newRow("as wide as the grid") << 37 << 32 << 37 << 1 << 1 << 16;
    QTest::newRow("as tall as the grid") << 37 << 32 << 1 << 32 << 19 << 1;
    QTest::newRow("the whole grid") << 37 << 32 << 37 << 32 << 1 << 1;
    QTest::newRow("one column wider") << 37 << 32 << 38 << 1 << -1 << -1;
    QTest::newRow("one row taller") << 37 << 32 << 1 << 33 << -1 << -1;
    // Each side against its own side of the grid.
    QTest::newRow("as tall as a wide grid") << 99 << 20 << 5 << 20 << 48 << 1;
    // A height of 21 is more than the grid's 20 rows but less than its 99 columns, so a check
    // against the wrong side would let it through. The next row is the same case turned about.
    QTest::newRow("taller than a wide grid") << 99 << 20 << 5 << 21 << -1 << -1;
    QTest::newRow("wider than a tall grid") << 20 << 99 << 21 << 5 << -1 << -1;
}

void PatternFilesTest::textIsCentredOrRefused()
{
    QFETCH(int, maxX);
    QFETCH(int, maxY);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, left);
    QFETCH(int, top);
    // The box's two corner cells are its only live cells.
    const QString file = path("corners.lif");
    // For a box of 10 x 4 the second cell would be (9, 3). The two cells must differ for the count
    // of two at the end to hold, so the table must not gain a 1 x 1 box.
    writeFile(file, QStringLiteral("#Life 1.06\n0 0\n%1 %2\n").arg(width - 1).arg(height - 1).toLatin1());
    auto world = std::make_unique<World>();
    setExtentTo(*world, maxX, maxY);
    // Checks the helper's work first, since a wrong extent would make the expected positions below
    // meaningless.
    QCOMPARE(std::pair(int(world->maxX()), int(world->maxY())), std::pair(maxX, maxY));
    // Neither Alive nor a value the text could put there. A refusal must keep it, and it does not
    // disturb the count of live cells.
    world->at(0, 0) = CellState(7);
    const PatternReading reading = readPatternFile(file, *world);
    if (left < 0) {
        QVERIFY(!reading.read);
        QVERIFY2(reading.refusal.contains(
                     QStringLiteral("larger than the visible grid of %1 x %2 cells").arg(maxX).arg(maxY)),
                 qPrintable(reading.refusal));
        QCOMPARE(world->at(0, 0), CellState(7));
        return;
    }
    QVERIFY2(reading.read, qPrintable(reading.refusal));
    QCOMPARE(world->at(left, top), Alive);
    QCOMPARE(world->at(left + width - 1, top + height - 1), Alive);
    // With both corners found and no other live cell in the whole array, nothing was placed twice
    // or left over.
    QCOMPARE(std::count(world->bytes().begin(), world->bytes().end(), Alive), 2);
}

void PatternFilesTest::refusedTextLeavesTheCells_data()
{
    QTest::addColumn<QByteArray>("text");
    // Each message is compared whole, so a change in the reader's wording has to be made here too.
    QTest::addColumn<QString>("message"); // %1 stands for the file
    const QString formats = QStringLiteral("RLE, plain text, Life 1.05 and Life 1.06.");
    QTest::newRow("malformed") << QByteArray("x = 3, y = 3\nbo$\n2b?$3o!")
                               << "The pattern in \"%1\" cannot be read: line 3: unknown letter '?'.";
    QTest::newRow("a byte that is no letter") << QByteArray("x = 3, y = 3\nbo$\x01!")
                                              << "The pattern in \"%1\" cannot be read: line 2: unknown letter the byte 0x01.";
    QTest::newRow("malformed header") << QByteArray("x = 3, z = 3\nbo$2bo$3o!")
                                      << "The pattern in \"%1\" cannot be read: line 1: the header \"x = ..., y = ...\" is "
                                         "malformed.";
    QTest::newRow("CR lines counted") << QByteArray("#Life 1.06\r0 0\r\r1\r")
                                      << "The pattern in \"%1\" cannot be read: line 4: a cell needs two whole numbers, \"x y\".";
    QTest::newRow("16-digit coordinate") << QByteArray("#Life 1.06\n0 0\n1234567890123456 0\n")
                                         << "The pattern in \"%1\" cannot be read: line 3: the number 1234567890123456 is "
                                            "too large; Quorl reads numbers of up to 15 digits.";
    // The bad letter comes after 22 + 1,200,000 bytes, beyond an image's 1,002,001, so a reader
    // that stopped at that length would miss it.
    QTest::newRow("longer than an image, wrong at its end")
        << "x = 3, y = 3\nbo$2bo$3o" + QByteArray("0$").repeated(600000) + "q!"
        << "The pattern in \"%1\" cannot be read: line 2: unknown letter 'q'.";
    QTest::newRow("other rule") << QByteArray("x = 3, y = 3, rule = B36/S23\nbo$2bo$3o!")
                                << "The pattern in \"%1\" is for the rule \"B36/S23\"; Quorl plays only B3/S23.";
    QTest::newRow("other rule, gzip") << gzipped("x = 3, y = 3, rule = B36/S23\nbo$2bo$3o!")
                                      << "The pattern in \"%1\" is for the rule \"B36/S23\"; Quorl plays only B3/S23.";
    QTest::newRow("torus") << QByteArray("x = 1, y = 1, rule = B3/S23:T72,48\no!")
                           << "The pattern in \"%1\" is for a torus, \"B3/S23:T72,48\", whose edges wrap around; beyond "
                              "the edges of Quorl's grid every cell is dead.";
    QTest::newRow("Klein bottle") << QByteArray("x = 1, y = 1, rule = B3/S23:K10,10*\no!")
                                  << "The pattern in \"%1\" is for a Klein bottle, \"B3/S23:K10,10*\", whose edges wrap "
                                     "around; beyond the edges of Quorl's grid every cell is dead.";
    // The box is one column wider than the 37 of the extent set in the test, yet within the
    // largest grid. This is why the message can suggest a larger window.
    QTest::newRow("wider than the extent") << QByteArray("x = 38, y = 1\n38o!")
                                           << "The pattern in \"%1\" is 38 x 1 cells, larger than the visible grid of 37 x 32 "
                                              "cells; a larger window or a smaller cell size would show it.";
    // Rows 0 to 5,000 make 5,001. No window could show them, so the message gives the largest grid
    // and no advice.
    QTest::newRow("taller than any extent") << QByteArray("#Life 1.06\n0 0\n0 5000\n")
                                            << "The pattern in \"%1\" is 1 x 5,001 cells, larger than Quorl's largest grid "
                                               "of 999 x 999 cells.";
    // The run has the most digits that are still read. The size must come from the count itself,
    // for a reader that stored the cells one by one would exhaust the memory. It also comes from
    // the cells and not from the header, which says 1.
    QTest::newRow("a size no screen shows") << QByteArray("x = 1, y = 1\n999999999999999o!")
                                            << "The pattern in \"%1\" is 999,999,999,999,999 x 1 cells, larger than Quorl's "
                                               "largest grid of 999 x 999 cells.";
    // The runs add up to 9,224 times 999,999,999,999,999, about 9.224e18, just past the largest
    // signed 64-bit number, about 9.223e18. One run fewer would still fit, so this is the least
    // count of them that overflows.
    QTest::newRow("too far apart to count") << "x = 1, y = 1\no" + QByteArray("999999999999999b").repeated(9224) + "o!"
                                            << "The pattern in \"%1\" is larger than Quorl's largest grid of 999 x 999 cells: "
                                               "its cells lie too far apart to count.";
    QTest::newRow("empty") << QByteArray() << "\"%1\" is empty. Quorl opens pattern files of 1,002,001 bytes and pattern "
                                              "texts in " + formats;
    QTest::newRow("blank") << QByteArray("\r\n  \r\n") << "\"%1\" holds nothing but blank lines. Quorl opens pattern files "
                                                          "of 1,002,001 bytes and pattern texts in " + formats;
    QTest::newRow("no pattern at all") << QByteArray("just some words\n")
                                       << "\"%1\" is a text in none of the pattern formats Quorl reads: " + formats;
    QTest::newRow("no pattern at all, UTF-16") << encoded("just some words\r\n", QStringConverter::Utf16LE, true)
                                               << "\"%1\" is a text in none of the pattern formats Quorl reads: " + formats;
    // The length is given because the bytes contain zeros, at the first of which a plain literal
    // would end.
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)
                               << "\"%1\" is neither a pattern file of 1,002,001 bytes nor a text. Quorl opens pattern files "
                                  "and pattern texts in " + formats;
    // The 23 + 23 = 46 bytes are the count in the message.
    QTest::newRow("the start of a grid image") << QByteArray(23, 0) + QByteArray(23, 1)
                                               << "The file \"%1\" is shorter than a pattern file: 46 of 1,002,001 bytes.";
    // Cells that begin as a byte order mark does: the file's length, not its decoded text's.
    QTest::newRow("cells after a UTF-16 mark") << QByteArray("\xFF\xFE", 2) + QByteArray("\x01\0\0\0", 4).repeated(100)
                                               << "The file \"%1\" is shorter than a pattern file: 402 of 1,002,001 bytes.";
    // These are 4 + 249 * 4 + 2 = 1,002 bytes, two more than whole UTF-32 units. The message must
    // count them too.
    QTest::newRow("cells after a UTF-32 mark") << QByteArray("\xFF\xFE\0\0", 4) + QByteArray("\x01\0\0\0", 4).repeated(249) + QByteArray(2, 0)
                                               << "The file \"%1\" is shorter than a pattern file: 1,002 of 1,002,001 bytes.";
    // Half of a surrogate pair, which no text holds alone, named by its code.
    QTest::newRow("lone surrogate in UTF-16 RLE")
        << encoded("x = 1, y = 1\n", QStringConverter::Utf16LE, true) + QByteArray("\x00\xD8o\0!\0", 6)
        << "The pattern in \"%1\" cannot be read: line 2: unknown letter U+D800, half of a UTF-16 surrogate pair "
           "without its other half.";
    // Here the second half of a pair stands alone, in the other byte order and in another format
    // than the row above.
    QTest::newRow("lone surrogate in UTF-16 plain text")
        << encoded(".O\n", QStringConverter::Utf16BE, true) + QByteArray("\0O\xDC\x05", 4)
        << "The pattern in \"%1\" cannot be read: line 2: unknown cell U+DC05, half of a UTF-16 surrogate pair without "
           "its other half.";
    // A pair whose halves come in two reads of the file is one character.
    QTest::newRow("surrogate pair across two reads")
        << encoded("x = 1, y = 1\n", QStringConverter::Utf16LE, true) + QByteArray(" \0", 2).repeated(1025273) +
               QByteArray("\x3D\xD8\x00\xDE!\0", 6) // the reads of an image's worth and 1 MiB end inside it
        << "The pattern in \"%1\" cannot be read: line 2: unknown letter '\U0001F600'.";
    QTest::newRow("damaged gzip") << QByteArray("\x1F\x8B\x08\x00\x00\x00\x00\x00\x00\x03\xFF\xFF", 12)
                                  << "\"%1\" is compressed with gzip, but damaged: it could not be inflated.";
    // The stream itself is whole, so this must be told apart from damage, and from a plain file
    // that is empty.
    QTest::newRow("gzip of nothing") << gzipped(QByteArray())
                                     << "\"%1\" is compressed with gzip, but holds nothing: it inflates to no bytes at all.";
    QTest::newRow("gzip inside gzip") << gzipped(gzipped("x = 3, y = 3\nbo$2bo$3o!\n"))
                                      << "\"%1\" is compressed with gzip twice over; Quorl reads patterns compressed once.";
    // A gzip stream ends with eight bytes of checksum and length. Taking off four leaves the
    // compressed data complete and the end incomplete, which must not pass for a whole file.
    QTest::newRow("cut-short gzip") << gzipped("x = 3, y = 3\nbo$2bo$3o!\n").chopped(4)
                                    << "\"%1\" is compressed with gzip, but cut short: it ends before its compressed data "
                                       "does.";
}

void PatternFilesTest::refusedTextLeavesTheCells()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    // A name that holds a placeholder stays as it is in every message.
    const QString file = path("pattern %2.rle");
    writeFile(file, text);
    auto world = std::make_unique<World>();
    setExtentTo(*world, 37, 32); // the main window's first extent
    place(*world, 0, 0, "o.o/2.7");
    const std::vector<CellState> before(world->bytes().begin(), world->bytes().end());
    const PatternReading reading = readPatternFile(file, *world);
    QVERIFY(!reading.read);
    // There is a single arg call, which replaces %1. The %2 that the file's name brings in would
    // be replaced by a second one.
    QCOMPARE(reading.refusal, message.arg(QDir::toNativeSeparators(file)));
    QVERIFY(!reading.isGridImage);
    QVERIFY(sameCells(*world, before));
}

void PatternFilesTest::textsAreReadOnlyToTheirLimit_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("a text that goes on") << "RLE" << "\"%1\" is more than 67,108,864 bytes long, too long for a pattern text.";
    QTest::newRow("a small file that inflates past it")
        << "gzip" << "\"%1\" inflates to more than 67,108,864 bytes, too long for a pattern text.";
    // 48 MiB of UTF-16 that decode to 72 MiB of UTF-8.
    QTest::newRow("a UTF-16 file that decodes past it")
        << "UTF-16" << "The text of \"%1\", in UTF-16 or UTF-32, is more than 67,108,864 bytes long once decoded to UTF-8, "
                      "too long for a pattern text.";
}

void PatternFilesTest::textsAreReadOnlyToTheirLimit()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    const QString file = path("long.rle");
    const QByteArray start = "x = 3, y = 3\nbo$2bo$3o";
    if (kind == QLatin1String("UTF-16")) {
        // The limit times 3 / 8 is 25,165,824 characters. Each takes two bytes here and three in
        // UTF-8, so 50,331,648 bytes on disk become 75,497,472 once decoded, past the limit of
        // 67,108,864.
        writeFile(file, encoded(start, QStringConverter::Utf16LE, true) +
                            QByteArray("\x00\x4E", 2).repeated(int(kMaxPatternTextSize) * 3 / 8) + QByteArray("!\0", 2));
        // Shows that the file's own length is within the limit, so it is the decoded length that
        // is refused.
        QVERIFY(QFileInfo(file).size() < kMaxPatternTextSize);
    } else {
        // Spaces between an RLE's items carry no meaning, so apart from its length this is a good
        // glider, and nothing but the length can be the reason for the refusal.
        const QByteArray text = start + QByteArray(int(kMaxPatternTextSize), ' ') + "!";
        writeFile(file, kind == QLatin1String("gzip") ? gzipped(text) : text);
    }
    // Makes sure that the compressed file is small, so that the limit has to be applied while
    // inflating and not to the size on disk.
    if (kind == QLatin1String("gzip"))
        QVERIFY(QFileInfo(file).size() < 200000);
    RunOnSurface s;
    place(s.run->world(), 0, 0, "o.o/2.7");
    const std::vector<CellState> before(s.run->world().bytes().begin(), s.run->world().bytes().end());
    // Opened through the run, so its own grid is the one that must stay as it was.
    const PatternReading reading = s.run->openFile(file);
    QVERIFY(!reading.read);
    QCOMPARE(reading.refusal, message.arg(QDir::toNativeSeparators(file)));
    QVERIFY(sameCells(s.run->world(), before));
}

void PatternFilesTest::aTextAsLargeAsTheGridReads_data()
{
    QTest::addColumn<bool>("compressed");
    QTest::newRow("plain text") << false;
    QTest::newRow("gzip") << true;
}

void PatternFilesTest::aTextAsLargeAsTheGridReads()
{
    QFETCH(bool, compressed);
    // A lattice with its four corners, 999 x 999 cells: with CR LF line
    // ends and its comments, longer than a grid image.
    const auto alive = [](int x, int y) { return (x + y) % 3 == 0 || ((x == 0 || x == 998) && (y == 0 || y == 998)); };
    QByteArray text = "!Name: lattice\r\n!" + QByteArray(3000, '-') + "\r\n";
    for (int y = 0; y < 999; ++y) {
        for (int x = 0; x < 999; ++x)
            text += alive(x, y) ? 'O' : '.';
        text += "\r\n";
    }
    QVERIFY(text.size() > kPatternFileSize);
    const QString file = path("lattice.cells");
    writeFile(file, compressed ? gzipped(text) : text);
    auto world = std::make_unique<World>();
    // An extent of 999 shows cells 1 to 998, as the next line checks.
    world->setExtent(999, 999, 1);
    QCOMPARE(world->maxX(), 998);
    QVERIFY(!readPatternFile(file, *world).read); // one column and row short of showing it
    // The same file now fits exactly, with cells 1 to 999 visible. The refusal before must have
    // left the world fit for this second read.
    world->setExtent(1000, 1000, 1);
    const PatternReading reading = readPatternFile(file, *world);
    QVERIFY2(reading.read, qPrintable(reading.refusal));
    // With no room to spare the box starts at 1 + 0 = 1, so text cell (0, 0) lands on grid cell
    // (1, 1). The first cell that differs is named and ends the test.
    for (int y = 0; y < 999; ++y)
        for (int x = 0; x < 999; ++x)
            if (world->at(x + 1, y + 1) != (alive(x, y) ? Alive : Empty))
                QFAIL(qPrintable(QStringLiteral("cell (%1, %2)").arg(x + 1).arg(y + 1)));
}

QTEST_MAIN(PatternFilesTest)
#include "tst_patternfiles.moc"
