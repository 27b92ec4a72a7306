// Open and Save's file chooser: how it is set up at each use, what it
// offers, and that nothing it lists can stop it answering.
#include "platform/language.h"
#include "ui/openandsave.h"

#include <QFileSystemModel>
#include <QGlyphRun>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include <memory>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quorl;

Q_DECLARE_METATYPE(quorl::FileAction)

namespace {

// The names of the files in a folder that anything opened while this
// watched, the folder itself left out.
class OpenedFiles {
public:
    explicit OpenedFiles(const QString& folder) : descriptor_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (descriptor_ >= 0)
            inotify_add_watch(descriptor_, QFile::encodeName(folder).constData(), IN_OPEN);
    }
    ~OpenedFiles()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    OpenedFiles(const OpenedFiles&) = delete;
    OpenedFiles& operator=(const OpenedFiles&) = delete;
    bool isWatching() const { return descriptor_ >= 0; }

    QStringList names()
    {
        alignas(inotify_event) char buffer[4096];
        ssize_t got;
        while ((got = ::read(descriptor_, buffer, sizeof buffer)) > 0)
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && !(event->mask & IN_ISDIR))
                    names_ << QFile::decodeName(event->name);
                at += sizeof(inotify_event) + event->len;
            }
        return names_;
    }

private:
    int descriptor_;
    QStringList names_;
};

// The type the chooser's list shows for a file, once it has looked the file up.
QString listedType(QFileDialog& chooser, const QString& path)
{
    auto* model = chooser.findChild<QFileSystemModel*>();
    return model ? model->index(path, 2).data().toString() : QString();
}

} // namespace

class OpenAndSaveTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }
    void chooserNeverReadsWhatItLists_data();
    void chooserNeverReadsWhatItLists();
    void pathReadsLeftToRightInARightToLeftText_data();
    void pathReadsLeftToRightInARightToLeftText();

private:
    std::unique_ptr<QTemporaryDir> dir;
};

void OpenAndSaveTest::chooserNeverReadsWhatItLists_data()
{
    QTest::addColumn<FileAction>("action");
    QTest::addColumn<QString>("typed"); // into the name box, without Enter
    QTest::newRow("Open, a link typed") << FileAction::Open << "link";
    QTest::newRow("Open, a file typed") << FileAction::Open << "notes";
    QTest::newRow("Save, a link typed") << FileAction::Save << "link";
}

void OpenAndSaveTest::chooserNeverReadsWhatItLists()
{
    // A file whose reading would wait for ever (a kernel's file) cannot be
    // made here; one that Qt's chooser would read for its type, and a link
    // to it, can: the chooser must open neither, whether listed or typed.
    QFETCH(FileAction, action);
    QFETCH(QString, typed);
    const QString folder = dir->filePath(QStringLiteral("listed"));
    QVERIFY(QDir().mkdir(folder));
    QFile notes(folder + QStringLiteral("/notes"));
    QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("a few words\n") > 0);
    notes.close();
    QVERIFY(QFile::link(folder + QStringLiteral("/notes"), folder + QStringLiteral("/link")));
    QVERIFY(::mkfifo(QFile::encodeName(folder + QStringLiteral("/pipe")).constData(), 0600) == 0);
    OpenedFiles opened(folder);
    QVERIFY(opened.isWatching());

    auto world = std::make_unique<World>();
    QWidget window;
    OpenAndSave openAndSave(*world, &window);
    bool listed = false;
    openAndSave.showChooser = [&](QFileDialog& chooser) {
        chooser.setDirectory(folder);
        chooser.show();
        auto* nameBox = chooser.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!nameBox)
            return int(QDialog::Rejected);
        QTest::keyClicks(nameBox, folder + QLatin1Char('/') + typed);
        // Until the list shows every file's type: each has been looked up.
        listed = QTest::qWaitFor([&] {
            return !listedType(chooser, folder + QStringLiteral("/notes")).isEmpty() &&
                   !listedType(chooser, folder + QStringLiteral("/link")).isEmpty();
        }, 10000);
        return int(QDialog::Rejected);
    };
    QCOMPARE(openAndSave.choosePath(action), QString());
    QVERIFY2(listed, "the chooser did not list the folder");
    QCOMPARE(opened.names(), QStringList());
}

void OpenAndSaveTest::pathReadsLeftToRightInARightToLeftText_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("a file") << "/tmp/glider.rle";
    QTest::newRow("a folder with a dot in its name") << "/home/user/my.patterns/";
    QTest::newRow("a name in Arabic") << QStringLiteral("/tmp/\u0646\u0645\u0637.rle");
}

void OpenAndSaveTest::pathReadsLeftToRightInARightToLeftText()
{
    // As the chooser's folder box shows it in Arabic: the path isolated
    // left to right, its first slash at the left and each slash before
    // what follows it.
    QFETCH(QString, path);
    const QString shown = leftToRightIsolate(path);
    const qsizetype start = shown.indexOf(path);
    QVERIFY(start >= 0);
    QTextLayout layout(shown);
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const auto xOf = [&](qsizetype i) {
        const QList<QGlyphRun> runs = layout.glyphRuns(int(start + i), 1);
        return runs.isEmpty() || runs.first().positions().isEmpty() ? -1.0 : runs.first().positions().first().x();
    };
    for (qsizetype i = 1; i < path.size(); ++i)
        QVERIFY2(xOf(0) < xOf(i), qPrintable(QStringLiteral("character %1 lies left of the first slash").arg(i)));
    for (qsizetype i = 0; i + 1 < path.size(); ++i)
        if (path[i] == QLatin1Char('/'))
            QVERIFY2(xOf(i) < xOf(i + 1), qPrintable(QStringLiteral("the slash at %1").arg(i)));
}

QTEST_MAIN(OpenAndSaveTest)
#include "tst_openandsave.moc"
