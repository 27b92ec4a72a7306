// Opening a regular file, and only that: what is refused and why, and the
// file a name that is no UTF-8 stands for.
#include "platform/regularfile.h"
#include "tests/support/files.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quorl;
using namespace quorl::test;

Q_DECLARE_METATYPE(quorl::RegularFile::Mode)

namespace {

// Makes a file whose name is the given bytes, holding `contents`.
bool makeFile(const QByteArray& path, const QByteArray& contents)
{
    const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const bool written = descriptor >= 0 && ::write(descriptor, contents.constData(), std::size_t(contents.size())) == contents.size();
    return descriptor >= 0 && ::close(descriptor) == 0 && written;
}

QByteArray contentsOf(const QByteArray& path)
{
    QByteArray contents(64, '\0');
    const int descriptor = ::open(path.constData(), O_RDONLY);
    const ssize_t got = descriptor >= 0 ? ::read(descriptor, contents.data(), std::size_t(contents.size())) : -1;
    if (descriptor >= 0)
        ::close(descriptor);
    return got >= 0 ? contents.left(got) : QByteArray();
}

// The names in a folder, as the system has them.
QByteArrayList entriesOf(const QByteArray& folder)
{
    QByteArrayList names;
    if (DIR* entries = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(entries))
            if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                names << QByteArray(entry->d_name);
        ::closedir(entries);
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

class RegularFileTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        dir = std::make_unique<TemporaryFolder>();
        QVERIFY(dir->isValid());
    }
    void opensOnlyARegularFile_data();
    void opensOnlyARegularFile();
    void aNameThatIsNoUtf8FindsItsFile_data();
    void aNameThatIsNoUtf8FindsItsFile();

private:
    std::unique_ptr<TemporaryFolder> dir;
};

void RegularFileTest::opensOnlyARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<RegularFile::Mode>("mode");
    QTest::addColumn<int>("error");    // the system's error number, 0 for none
    QTest::addColumn<QString>("named"); // what a path that is no regular file names, in words
    using M = RegularFile::Mode;
    QTest::newRow("file, read") << "file" << M::Read << 0 << "";
    QTest::newRow("file, written") << "file" << M::WriteInPlace << 0 << "";
    QTest::newRow("nothing, read") << "nothing" << M::Read << ENOENT << "";
    QTest::newRow("nothing, written: made") << "nothing" << M::WriteInPlace << 0 << "";
    QTest::newRow("folder") << "folder" << M::Read << EISDIR << "";
    // A pipe with no writer would make a plain open wait for ever.
    QTest::newRow("named pipe, read") << "pipe" << M::Read << 0 << "a named pipe";
    QTest::newRow("named pipe, written") << "pipe" << M::WriteInPlace << 0 << "a named pipe";
    QTest::newRow("device") << "/dev/null" << M::WriteInPlace << 0 << "a device";
}

void RegularFileTest::opensOnlyARegularFile()
{
    QFETCH(QString, kind);
    QFETCH(RegularFile::Mode, mode);
    QFETCH(int, error);
    QFETCH(QString, named);
    QString path = dir->filePath(QStringLiteral("chosen"));
    if (kind == QLatin1String("file"))
        QVERIFY(makeFile(QFile::encodeName(path), "cells"));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind.startsWith(QLatin1Char('/')))
        path = kind;
    RegularFile file(path, mode);
    QCOMPARE(file.error(), error);
    QCOMPARE(file.isNotRegular(), !named.isEmpty());
    QCOMPARE(file.whatItIs(), named);
    QCOMPARE(file.isOpen(), error == 0 && named.isEmpty());
    QCOMPARE(file.wasCreated(), kind == QLatin1String("nothing") && file.isOpen());
    if (kind == QLatin1String("file"))
        QCOMPARE(file.size(), 5LL);
}

void RegularFileTest::aNameThatIsNoUtf8FindsItsFile_data()
{
    QTest::addColumn<QByteArray>("folder");  // made inside the test's folder; empty for none
    QTest::addColumn<QByteArrayList>("names"); // files made in it, "odd" among them
    QTest::addColumn<bool>("found");
    QTest::newRow("a byte of Latin-1") << QByteArray() << QByteArrayList{"caf\xE9.rle"} << true;
    QTest::newRow("in a folder that is no UTF-8 either") << QByteArray("d\xFF") << QByteArrayList{"caf\xE9.rle"} << true;
    // Two names that read the same: the chosen one cannot be told.
    QTest::newRow("two that read the same") << QByteArray() << QByteArrayList{"caf\xE9.rle", "caf\xE8.rle"} << false;
}

void RegularFileTest::aNameThatIsNoUtf8FindsItsFile()
{
    QFETCH(QByteArray, folder);
    QFETCH(QByteArrayList, names);
    QFETCH(bool, found);
    QByteArray place = QFile::encodeName(dir->path()) + '/';
    if (!folder.isEmpty()) {
        place += folder + '/';
        QCOMPARE(::mkdir(place.constData(), 0700), 0);
    }
    for (const QByteArray& name : names)
        QVERIFY(makeFile(place + name, "cells of " + name));
    // The name as a chooser or the command line hands it on.
    const QString path = QFile::decodeName(place + names.first());
    QVERIFY(path.contains(QChar::ReplacementCharacter));

    RegularFile reading(path, RegularFile::Mode::Read);
    QCOMPARE(reading.isOpen(), found);
    QCOMPARE(reading.nameReadsAsSeveral(), !found);
    QCOMPARE(reading.error(), found ? 0 : ENOENT);
    if (found) {
        char contents[64] = {};
        QCOMPARE(reading.read(contents, sizeof contents), (long long)(9 + names.first().size()));
        QCOMPARE(QByteArray(contents), "cells of " + names.first());
    }
    // Written in place, not beside it under the name it reads as.
    RegularFile writing(path, RegularFile::Mode::WriteInPlace);
    QCOMPARE(writing.isOpen(), found);
    if (found) {
        QCOMPARE(writing.write("CELLS", 5), 5LL);
        QVERIFY(writing.close());
        QCOMPARE(contentsOf(place + names.first()), "CELLS of " + names.first());
    }
    QByteArrayList made = names;
    std::sort(made.begin(), made.end());
    QCOMPARE(entriesOf(place), made);
}

QTEST_GUILESS_MAIN(RegularFileTest)
#include "tst_regularfile.moc"
