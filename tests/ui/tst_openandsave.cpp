// Open and Save's file chooser: how it is set up at each use, what it
// offers, what Save asks before it writes over a file, and that nothing the
// chooser lists can stop it answering.
#include "patterns/patternfile.h"
#include "platform/language.h"
#include "tests/support/board.h"
#include "tests/support/files.h"
#include "tests/support/menuitems.h"
#include "tests/support/modalanswer.h"
#include "tests/support/patternfiles.h"
#include "ui/mainwindow.h"
#include "ui/openandsave.h"
#include "view/drawingsurface.h"

#include <QAbstractButton>
#include <QFileSystemModel>
#include <QGlyphRun>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quorl;
using namespace quorl::test;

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

// Runs Open or Save with `file` chosen, and requires that it is refused in one
// "quorl" box naming the file and the reason, with every cell as it was.
void expectRefusal(MainWindow& window, const char* command, const QString& file, const QString& reason)
{
    const std::vector<CellState> before(window.run().world().bytes().begin(), window.run().world().bytes().end());
    choose(window, file);
    ModalAnswer answer([](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->accept(); });
    chooseMenuItem(window, command);
    QVERIFY(answer.seen());
    QCOMPARE(answer.title(), QStringLiteral("quorl"));
    QVERIFY2(answer.text().contains(reason) && answer.text().contains(QDir::toNativeSeparators(file)), qPrintable(answer.text()));
    QVERIFY(sameCells(window.run().world(), before));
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
    void cancelReadsAndWritesNothing();
    void chooserIsSetUpAtEveryUse();
    void sideBarHoldsOneExamplesEntry_data();
    void sideBarHoldsOneExamplesEntry();
    void imageSizedDataOfNoTextIsAGridImage_data();
    void imageSizedDataOfNoTextIsAGridImage();
    void saveAfterOpenOffersAGridImageName_data();
    void saveAfterOpenOffersAGridImageName();
    void saveAsksBeforeReplacingWhatIsNoGridImage_data();
    void saveAsksBeforeReplacingWhatIsNoGridImage();
    void failedSaveLeavesTheFileAsItWas_data();
    void failedSaveLeavesTheFileAsItWas();
    void saveAfterOpeningATextKeepsTheText_data();
    void saveAfterOpeningATextKeepsTheText();
    void chooserNeverReadsWhatItLists_data();
    void chooserNeverReadsWhatItLists();
    void chooserTypesPatternFilesByName();
    void pathReadsLeftToRightInARightToLeftText_data();
    void pathReadsLeftToRightInARightToLeftText();
    void failedOpenIsShownAndRedrawn();
    void failedSaveIsShown();
    void refusalIsShownInAMessageBox();
    void droppedTextOpensAsAFileWould();

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString path(const char* name) const { return dir->filePath(QString::fromLatin1(name)); }
};

void OpenAndSaveTest::imageSizedDataOfNoTextIsAGridImage_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("words"); // it reads as a text, which Save writes over only when asked to
    const int size = int(kPatternFileSize);
    // State 171, kept by every generation: bytes that a text may hold too.
    QTest::newRow("every cell 0xAB") << QByteArray(size, char(0xAB)) << false;
    QTest::newRow("every cell 0xAB, and a tail") << QByteArray(size + 5000, char(0xAB)) << false;
    // Cells 0, 2, ..., 14 of column 0 alive, as a user draws them: no UTF-16.
    QByteArray drawn = QByteArray(size, 0);
    for (int i = 0; i < 16; i += 2)
        drawn[i] = 1;
    QTest::newRow("alternating 0 and 1 at the start") << drawn << false;
    QTest::newRow("printable bytes between zeros") << QByteArray("Z\0", 2).repeated(size / 2) + "Z" << false;
    QTest::newRow("letters without a line end") << QByteArray(size, 'Z') << false;
    QTest::newRow("words in no pattern format") << QByteArray("just some words\n").repeated(size / 16 + 1) << true;
    QTest::newRow("words of other scripts") << QByteArray("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC\n").repeated(size / 10 + 1)
                                           << true;
    QTest::newRow("prose twice as long as an image")
        << QByteArray("It was a quiet evening, and the cells lay still.\r\n").repeated(2 * size / 50) << true;
}

void OpenAndSaveTest::imageSizedDataOfNoTextIsAGridImage()
{
    // Open reads it byte for byte. Save writes over it in place, without a
    // question, keeping its length; over a text only when the user says so.
    QFETCH(QByteArray, image);
    QFETCH(bool, words);
    const QString file = path("odd.qrl");
    writeFile(file, image);
    MainWindow window;
    choose(window, file);
    {
        ModalAnswer none([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
        chooseMenuItem(window, "openAction");
        QVERIFY2(!none.seen(), qPrintable(none.text()));
    }
    QVERIFY(std::equal(window.run().world().bytes().begin(), window.run().world().bytes().end(),
                       reinterpret_cast<const CellState*>(image.constData())));
    window.run().world().at(5, 5) = Alive;
    choose(window, file); // what the user chose, whatever Save offers
    ModalAnswer answer([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); }); // Enter keeps the file
    chooseMenuItem(window, "saveAction");
    const QByteArray after = readFile(file);
    if (words) {
        QVERIFY(answer.seen());
        QVERIFY2(answer.text().contains(QStringLiteral("holds a text")), qPrintable(answer.text()));
        QVERIFY(after == image);
        return;
    }
    QVERIFY2(!answer.seen(), qPrintable(answer.text()));
    QCOMPARE(after.size(), image.size());
    QVERIFY(std::equal(window.run().world().bytes().begin(), window.run().world().bytes().end(),
                       reinterpret_cast<const CellState*>(after.constData())));
    QVERIFY(after.mid(int(kPatternFileSize)) == image.mid(int(kPatternFileSize)));
}


void OpenAndSaveTest::cancelReadsAndWritesNothing()
{
    MainWindow window;
    place(window.run().world(), 1, 1, "oo");
    choose(window, QString());
    window.run().surface().horizontalLine(0, 100, 0, qRgb(0, 255, 0));
    chooseMenuItem(window, "saveAction");
    QCOMPARE(window.run().surface().picture().pixel(50, 0), qRgb(0, 255, 0)); // Save does not redraw
    window.run().surface().clear();
    chooseMenuItem(window, "openAction");
    QCOMPARE(QString::fromStdString(pictureOf(window.run().world(), 1, 1, 2, 1)), QStringLiteral("oo"));
    QCOMPARE(window.run().surface().picture().pixel(6, 6), qRgb(255, 0, 0)); // Open redraws even when cancelled
    QVERIFY(QDir(dir->path()).entryList(QDir::Files).isEmpty());
}

void OpenAndSaveTest::chooserIsSetUpAtEveryUse()
{
    MainWindow window;
    QList<QFileDialog::AcceptMode> modes;
    QStringList offered;
    const QString first = path("first.qrl");
    window.openAndSave().showChooser = [&](QFileDialog& chooser) {
        modes << chooser.acceptMode();
        offered << chooser.selectedFiles().value(0);
        [&] {
            // Open shows every kind it reads at first, and the grid's own kind
            // among the others; Save writes grid images alone.
            const QString patterns = QStringLiteral("Patterns (*.qrl *.rle *.cells *.lif *.life *.txt *.gz)");
            const QString gridImages = QStringLiteral("Quorl Form (*.qrl)");
            const QString allFiles = QStringLiteral("All files (*)");
            if (chooser.acceptMode() == QFileDialog::AcceptOpen) {
                QCOMPARE(chooser.nameFilters(),
                         (QStringList{patterns, gridImages,
                                      QStringLiteral("Pattern text (*.rle *.cells *.lif *.life *.txt)"), allFiles}));
                QCOMPARE(chooser.selectedNameFilter(), patterns);
                // The chosen filter shows every kind Open reads, the examples' RLE too.
                const QStringList globs = chooser.selectedNameFilter().section(QLatin1Char('('), 1).chopped(1).split(QLatin1Char(' '));
                for (const char* name : {"glider.qrl", "glider.rle", "glider.cells", "glider.lif", "glider.life",
                                         "glider.txt", "gun.rle.gz"})
                    QVERIFY2(QDir::match(globs, QString::fromLatin1(name)), name);
            } else {
                QCOMPARE(chooser.nameFilters(), (QStringList{gridImages, allFiles}));
                QCOMPARE(chooser.selectedNameFilter(), gridImages);
            }
            QVERIFY(chooser.testOption(QFileDialog::DontConfirmOverwrite));
            QVERIFY(!chooser.testOption(QFileDialog::ReadOnly));
            QCOMPARE(chooser.fileMode(), QFileDialog::AnyFile);
            QCOMPARE(chooser.defaultSuffix(), QString());
        }();
        if (modes.size() == 1)
            chooser.selectFile(first);
        return int(QDialog::Accepted);
    };
    chooseMenuItem(window, "saveAction");
    chooseMenuItem(window, "openAction");
    chooseMenuItem(window, "saveAction");
    QCOMPARE(modes, (QList<QFileDialog::AcceptMode>{QFileDialog::AcceptSave, QFileDialog::AcceptOpen, QFileDialog::AcceptSave}));
    QCOMPARE(offered.mid(1), (QStringList{first, first})); // each use starts with the last path
    QCOMPARE(window.findChild<QFileDialog*>(), nullptr); // no chooser, nor its completion list, outlives its use
}

void OpenAndSaveTest::sideBarHoldsOneExamplesEntry_data()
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

void OpenAndSaveTest::sideBarHoldsOneExamplesEntry()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    const QString examples = OpenAndSave::examplesFolder();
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
    window.openAndSave().showChooser = [&](QFileDialog& chooser) {
        for (const QUrl& place : chooser.sidebarUrls())
            shown << place.toString();
        return int(QDialog::Rejected);
    };
    chooseMenuItem(window, "saveAction");
    QCOMPARE(shown, urls(after));
    // What the chooser keeps for the next run is that side bar, and the next
    // use shows it unchanged.
    const QStringList kept =
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).value(QStringLiteral("FileDialog/shortcuts")).toStringList();
    QCOMPARE(kept, urls(after));
    shown.clear();
    chooseMenuItem(window, "openAction");
    QCOMPARE(shown, urls(after));
}


namespace {

const QByteArray kGliderRle("#N Glider\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n");

// What a table row names as a file's contents: "grid image" for one that
// Save wrote, "none" for no file, anything else as it is.
void makeContents(const QString& file, const QByteArray& contents)
{
    if (contents == "none")
        return;
    if (contents == "gzip grid image") {
        makeContents(file, "grid image");
        writeFile(file, gzipped(readFile(file)));
        return;
    }
    if (contents.startsWith("grid image")) {
        auto world = std::make_unique<World>();
        place(*world, 3, 3, "ooo");
        QCOMPARE(writePatternFile(file, world->bytes()), std::nullopt);
        writeFile(file, readFile(file) + contents.mid(10)); // a tail after the image, when the row gives one
        return;
    }
    writeFile(file, contents);
}

// A text of no live cells, longer than a grid image.
const QByteArray kEmptyRleLongerThanAnImage = "#C " + QByteArray(1100000, 'x') + "\nx = 0, y = 0\n!\n";

} // namespace

void OpenAndSaveTest::saveAfterOpenOffersAGridImageName_data()
{
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("fromChooser"); // or named on the command line, or dropped
    QTest::addColumn<QString>("offered"); // in the test's folder, or "~/" in the home folder
    QTest::newRow("RLE from the chooser") << "glider.rle" << kGliderRle << true << "glider.qrl";
    QTest::newRow("RLE from the command line") << "glider.rle" << kGliderRle << false << "glider.qrl";
    QTest::newRow("plain text with dots in its name") << "my.glider.cells" << QByteArray(".O.\n..O\nOOO\n") << true
                                                      << "my.glider.qrl";
    QTest::newRow("compressed text's name") << "glider.rle.gz" << kGliderRle << true << "glider.qrl";
    QTest::newRow("text without an extension") << "glider" << kGliderRle << false << "glider.qrl";
    QTest::newRow("text named as a grid image") << "glider.qrl" << kGliderRle << true << "glider.qrl";
    QTest::newRow("refused text") << "pattern.rle" << QByteArray("x = 3, y = 3, rule = B36/S23\nbo$2bo$3o!") << true
                                  << "pattern.qrl";
    QTest::newRow("missing file") << "gone.lif" << QByteArray("none") << true << "gone.qrl";
    QTest::newRow("grid image, saved in place") << "grid.qrl" << QByteArray("grid image") << true << "grid.qrl";
    QTest::newRow("grid image of any name") << "grid.dat" << QByteArray("grid image") << false << "grid.dat";
    QTest::newRow("compressed grid image") << "grid.qrl.gz" << QByteArray("gzip grid image") << true << "grid.qrl";
    QTest::newRow("prose as long as a grid image") << "notes.txt" << QByteArray("some words\n").repeated(100000) << true
                                                   << "notes.qrl";
    QTest::newRow("text of no live cells, longer than a grid image") << "empty.rle" << kEmptyRleLongerThanAnImage
                                                                      << true << "empty.qrl";
    // Save offers a folder it can write in: the home folder when the opened
    // file's is locked or missing.
    QTest::newRow("grid image in a locked folder") << "locked/grid.qrl" << QByteArray("grid image") << true
                                                   << "~/grid.qrl";
    QTest::newRow("RLE in a locked folder") << "locked/glider.rle" << kGliderRle << true << "~/glider.qrl";
    QTest::newRow("missing file in a missing folder") << "missing/gone.lif" << QByteArray("none") << true
                                                      << "~/gone.qrl";
}

void OpenAndSaveTest::saveAfterOpenOffersAGridImageName()
{
    QFETCH(QString, opened);
    QFETCH(QByteArray, contents);
    QFETCH(bool, fromChooser);
    QFETCH(QString, offered);
    const QString file = dir->filePath(opened);
    const bool locked = opened.startsWith(QLatin1String("locked/"));
    if (locked)
        QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("locked")));
    makeContents(file, contents);
    std::optional<LockedFolder> lock;
    if (locked)
        lock.emplace(dir->filePath(QStringLiteral("locked")));
    if (lock && !lock->isLocked())
        QSKIP("no folder can be locked here");
    MainWindow window;
    {
        ModalAnswer refusal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
        if (fromChooser) {
            choose(window, file);
            chooseMenuItem(window, "openAction");
        } else {
            window.openFile(file);
        }
    }
    QString seen;
    window.openAndSave().showChooser = [&](QFileDialog& chooser) {
        seen = chooser.selectedFiles().value(0);
        return int(QDialog::Rejected);
    };
    chooseMenuItem(window, "saveAction");
    QCOMPARE(seen, offered.startsWith(QLatin1String("~/")) ? QDir::home().filePath(offered.mid(2)) : dir->filePath(offered));
}

void OpenAndSaveTest::saveAsksBeforeReplacingWhatIsNoGridImage_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("question"); // what the question says of the file; nothing when none is asked
    QTest::addColumn<bool>("replace");     // the answer
    const QString text = QStringLiteral("already exists and holds a text");
    const QString other = QStringLiteral("already exists, and Quorl does not read it as a grid image");
    QTest::newRow("RLE, kept") << kGliderRle << text << false;
    QTest::newRow("RLE, replaced") << kGliderRle << text << true;
    // Longer than a grid image, yet a text that Open reads as one.
    QTest::newRow("RLE longer than a grid image, kept")
        << QByteArray("#C " + QByteArray(1100000, 'x') + "\n" + kGliderRle) << text << false;
    QTest::newRow("RLE longer than a grid image, replaced whole")
        << QByteArray("#C " + QByteArray(1100000, 'x') + "\n" + kGliderRle) << text << true;
    QTest::newRow("text of no live cells, longer than a grid image, kept") << kEmptyRleLongerThanAnImage << text << false;
    QTest::newRow("short file of bytes, kept") << QByteArray(100, char(0x55)) << other << false;
    QTest::newRow("short file of bytes, replaced") << QByteArray(100, char(0x55)) << other << true;
    // Open reads the image it inflates to; the file itself is no image to write over.
    QTest::newRow("compressed grid image, kept") << QByteArray("gzip grid image") << other << false;
    QTest::newRow("empty file, nothing to lose") << QByteArray() << QString() << false;
    QTest::newRow("grid image, in place") << QByteArray("grid image") << QString() << false;
    QTest::newRow("grid image with a tail, in place") << QByteArray("grid image and its tail") << QString() << false;
}

void OpenAndSaveTest::saveAsksBeforeReplacingWhatIsNoGridImage()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, question);
    QFETCH(bool, replace);
    const QString file = path("target.rle");
    makeContents(file, contents);
    const QByteArray before = readFile(file);
    MainWindow window;
    fillWithEveryByte(window.run().world());
    choose(window, file);
    ModalAnswer answer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        if (!replace) {
            QTest::keyClick(box, Qt::Key_Return); // Enter keeps the file
            return;
        }
        for (QAbstractButton* button : box->buttons())
            if (button->text() == QLatin1String("Replace"))
                button->click();
    });
    chooseMenuItem(window, "saveAction");
    const bool asked = !question.isEmpty();
    QCOMPARE(answer.seen(), asked);
    if (asked) {
        QCOMPARE(answer.title(), QStringLiteral("quorl"));
        QVERIFY2(answer.text().contains(QDir::toNativeSeparators(file)) && answer.text().contains(question),
                 qPrintable(answer.text()));
    }
    const QByteArray after = readFile(file);
    if (asked && !replace) {
        QCOMPARE(after, before);
        return;
    }
    // Written: a replaced file is the image alone; a grid image keeps its tail.
    const QByteArray tail = asked ? QByteArray() : before.mid(int(kPatternFileSize));
    QCOMPARE(after.size(), int(kPatternFileSize) + tail.size());
    QVERIFY(std::equal(window.run().world().bytes().begin(), window.run().world().bytes().end(),
                       reinterpret_cast<const CellState*>(after.constData())));
    QCOMPARE(after.mid(int(kPatternFileSize)), tail);
}

void OpenAndSaveTest::failedSaveLeavesTheFileAsItWas_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("asked"); // whether Save asks before it replaces the file
    QTest::newRow("RLE replaced after the question") << kGliderRle << true;
    QTest::newRow("empty file") << QByteArray() << false;
}

void OpenAndSaveTest::failedSaveLeavesTheFileAsItWas()
{
    // Save over a file that is no grid image, on a disk that fills up part
    // way: the file is what it was, and the message says so.
    QFETCH(QByteArray, contents);
    QFETCH(bool, asked);
    const QString file = path("target.rle");
    writeFile(file, contents);
    MainWindow window;
    fillWithEveryByte(window.run().world());
    choose(window, file);
    // The message comes after the question, when there is one.
    std::optional<ModalAnswer> message;
    const auto answerMessage = [&] {
        message.emplace([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
    };
    std::optional<ModalAnswer> question;
    if (asked)
        question.emplace([&](QWidget* modal) {
            answerMessage();
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                for (QAbstractButton* button : box->buttons())
                    if (button->text() == QLatin1String("Replace"))
                        button->click();
        });
    else
        answerMessage();
    {
        FileSizeLimit limit(600000);
        chooseMenuItem(window, "saveAction");
    }
    if (question)
        QVERIFY2(question->seen() && question->text().contains(QStringLiteral("Replace")), qPrintable(question->text()));
    QVERIFY(message && message->seen());
    QVERIFY2(message->text().contains(QStringLiteral("It was left as it was, and the pattern was not saved.")),
             qPrintable(message->text()));
    QCOMPARE(readFile(file), contents);
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList({"target.rle"}));
}

void OpenAndSaveTest::saveAfterOpeningATextKeepsTheText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("RLE that opened") << kGliderRle;
    QTest::newRow("RLE that was refused") << QByteArray("x = 3, y = 3, rule = B36/S23\nbo$2bo$3o!\n");
}

void OpenAndSaveTest::saveAfterOpeningATextKeepsTheText()
{
    // Open, then Save and Enter in the chooser, as a user goes: the text
    // stays, and the grid goes beside it.
    QFETCH(QByteArray, text);
    const QString file = path("glider.rle");
    writeFile(file, text);
    MainWindow window;
    choose(window, file);
    {
        ModalAnswer refusal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
        chooseMenuItem(window, "openAction");
    }
    window.openAndSave().showChooser = [](QFileDialog&) { return int(QDialog::Accepted); };
    ModalAnswer none([](QWidget*) {});
    chooseMenuItem(window, "saveAction");
    QVERIFY(!none.seen());
    QCOMPARE(readFile(file), text);
    auto back = std::make_unique<World>();
    const PatternReading reading = readPatternFile(path("glider.qrl"), *back);
    QVERIFY2(reading.read, qPrintable(reading.refusal));
    QVERIFY(sameCells(window.run().world(), std::vector<CellState>(back->bytes().begin(), back->bytes().end())));
    // The grid image now opens and saves in place, with no question.
    window.openAndSave().showChooser = [](QFileDialog&) { return int(QDialog::Accepted); };
    chooseMenuItem(window, "openAction");
    chooseMenuItem(window, "saveAction");
    QVERIFY(!none.seen());
    QCOMPARE(QFileInfo(path("glider.qrl")).size(), kPatternFileSize);
}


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

    QWidget window;
    DrawingSurface surface;
    GridRun run(surface);
    OpenAndSave openAndSave(run, &window);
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

void OpenAndSaveTest::chooserTypesPatternFilesByName()
{
    // Each kind of file Open reads has its type in the list, told from its
    // name alone: none of them is opened.
    const QList<std::pair<QString, QString>> types = {
        {"glider.qrl", "Quorl grid image"},
        {"glider.rle", "RLE pattern text"},
        {"glider.cells", "Plain text pattern"},
        {"glider.lif", "Life 1.05 or 1.06 pattern text"},
        {"GLIDER.LIFE", "Life 1.05 or 1.06 pattern text"},
    };
    const QString folder = dir->filePath(QStringLiteral("listed"));
    QVERIFY(QDir().mkdir(folder));
    for (const auto& [name, type] : types)
        writeFile(folder + QLatin1Char('/') + name, "#Life 1.06\n0 0\n");
    OpenedFiles opened(folder);
    QVERIFY(opened.isWatching());

    QWidget window;
    DrawingSurface surface;
    GridRun run(surface);
    OpenAndSave openAndSave(run, &window);
    QStringList listed;
    bool typed = false;
    openAndSave.showChooser = [&](QFileDialog& chooser) {
        chooser.setDirectory(folder);
        chooser.selectNameFilter(chooser.nameFilters().constLast()); // all files
        chooser.show();
        const auto typeOf = [&](const QString& name) { return listedType(chooser, folder + QLatin1Char('/') + name); };
        typed = QTest::qWaitFor([&] {
            return std::all_of(types.begin(), types.end(), [&](const auto& file) { return !typeOf(file.first).isEmpty(); });
        }, 10000);
        for (const auto& file : types)
            listed << typeOf(file.first);
        return int(QDialog::Rejected);
    };
    QCOMPARE(openAndSave.choosePath(FileAction::Open), QString());
    QVERIFY2(typed, "the chooser did not list the folder");
    QStringList expected;
    for (const auto& file : types)
        expected << file.second;
    QCOMPARE(listed, expected);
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

void OpenAndSaveTest::failedOpenIsShownAndRedrawn()
{
    // Through the window: the refusal in its box, and the grid redrawn as
    // after any Open.
    const QString file = path("pipe");
    QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    MainWindow window;
    place(window.run().world(), 0, 0, "o.o/2.7");
    const CellState cell = window.run().world().at(1, 1);
    window.run().surface().horizontalLine(0, 100, 6, qRgb(0, 255, 0));
    expectRefusal(window, "openAction", file, QStringLiteral("is a named pipe, not a regular file; it was not opened"));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(window.run().surface().picture().pixel(6, 6), CellPainter::colourOf(cell));
}


void OpenAndSaveTest::failedSaveIsShown()
{
    const QString file = path("folder");
    QVERIFY(QDir().mkdir(file));
    MainWindow window;
    fillWithEveryByte(window.run().world());
    expectRefusal(window, "saveAction", file, QStringLiteral("is a folder; the pattern was not saved"));
}


void OpenAndSaveTest::refusalIsShownInAMessageBox()
{
    const QString file = path("pattern.rle");
    writeFile(file, "x = 3, y = 3\nbo$\n2b?$3o!");
    MainWindow window;
    place(window.run().world(), 0, 0, "o.o/2.7");
    expectRefusal(window, "openAction", file,
                  QStringLiteral("The pattern in \"%1\" cannot be read: line 3: unknown letter '?'.")
                      .arg(QDir::toNativeSeparators(file)));
}


void OpenAndSaveTest::droppedTextOpensAsAFileWould()
{
    MainWindow window;
    window.openAndSave().openText("#N Glider\rx = 3, y = 3\rbo$2bo$3o!\r");
    auto expected = std::make_unique<World>();
    place(*expected, 18, 15, ".o./..o/ooo");
    QVERIFY(sameCells(window.run().world(), std::vector<CellState>(expected->bytes().begin(), expected->bytes().end())));

    ModalAnswer answer([](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->accept(); });
    window.openAndSave().openText("x = 3, y = 3\nbo$\n2b?$3o!");
    QVERIFY(answer.seen());
    QCOMPARE(answer.text(), QStringLiteral("The pattern in \"dropped text\" cannot be read: line 3: unknown letter '?'."));
    QVERIFY(sameCells(window.run().world(), std::vector<CellState>(expected->bytes().begin(), expected->bytes().end())));
}

QTEST_MAIN(OpenAndSaveTest)
#include "tst_openandsave.moc"
