#include "platform/registryfile.h"
#include "tests/support/files.h"
#include "tests/support/layout.h"
#include "tests/support/mainwindowinside.h"
#include "tests/support/modalanswer.h"
#include "ui/aboutdialog.h"
#include "ui/mainwindow.h"
#include "ui/systeminfolauncher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <cstring>
#include <map>

#include <sys/stat.h>

using namespace quorl;
using namespace quorl::test;

namespace {

// A registry in memory that remembers what was asked of it.
class FakeRegistry final : public Registry {
public:
    void set(const QString& key, const QString& name, std::uint32_t type, const QByteArray& data)
    {
        values[key.toUpper()][name.toUpper()] = {type, data};
    }

    long openKey(registry::Root root, const QByteArray& subKey, std::uint32_t, std::uint32_t access,
                 registry::Key& key) override
    {
        opened << QString::fromLocal8Bit(subKey);
        accesses << access;
        if (root != registry::HKEY_LOCAL_MACHINE || !values.count(QString::fromLocal8Bit(subKey).toUpper()))
            return registry::NotFound;
        key = ++lastKey;
        openKeys[key] = QString::fromLocal8Bit(subKey).toUpper();
        return registry::Success;
    }
    long queryValue(registry::Key key, const QByteArray& name, std::uint32_t& type, unsigned char* data,
                    std::uint32_t& byteCount) override
    {
        const auto& inKey = values[openKeys.at(key)];
        const auto found = inKey.find(QString::fromLocal8Bit(name).toUpper());
        if (found == inKey.end())
            return registry::NotFound;
        type = found->second.first;
        const QByteArray& bytes = found->second.second;
        if (std::uint32_t(bytes.size()) > byteCount) {
            byteCount = std::uint32_t(bytes.size());
            return registry::MoreData;
        }
        std::memcpy(data, bytes.constData(), std::size_t(bytes.size()));
        byteCount = std::uint32_t(bytes.size());
        return registry::Success;
    }
    long closeKey(registry::Key key) override { return openKeys.erase(key) ? registry::Success : registry::InvalidHandle; }

    std::map<QString, std::map<QString, std::pair<std::uint32_t, QByteArray>>> values;
    std::map<registry::Key, QString> openKeys;
    QStringList opened;
    QList<std::uint32_t> accesses;
    registry::Key lastKey = 0;
};

const QString kFirstKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kSecondKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

QByteArray text(const char* s, bool terminated = true)
{
    QByteArray bytes(s);
    if (terminated)
        bytes.append('\0');
    return bytes;
}

} // namespace

class AboutTest : public QObject {
    Q_OBJECT
private slots:
    void startSystemInformation_data();
    void startSystemInformation();
    void startsTheRealToolByItsPath_data();
    void startsTheRealToolByItsPath();
    void registryValue_data();
    void registryValue();
    void registryFile_data();
    void registryFile();
    void registryFileIsReadOnly();
    void registryPathThatIsNoFileHasNoKeys_data();
    void registryPathThatIsNoFileHasNoKeys();
    void windowAndControls();
    void explanatoryText();
    void okAndEscapeRedraw_data();
    void okAndEscapeRedraw();
    void closeBoxDoesNotRedraw();
};

void AboutTest::startSystemInformation_data()
{
    QTest::addColumn<QByteArray>("first");   // value PATH of the first key, empty for none
    QTest::addColumn<int>("firstType");
    QTest::addColumn<QByteArray>("second");  // value MSINFO of the second key, empty for none
    QTest::addColumn<bool>("toolThere");
    QTest::addColumn<QString>("started");    // empty: the message shows
    QTest::addColumn<int>("lookups");

    QTest::newRow("first value wins") << text("C:\\Tools\\info.exe") << 1 << text("C:\\Other") << true
                                      << "C:\\Tools\\info.exe" << 1;
    QTest::newRow("second value, tool there") << QByteArray() << 1 << text("C:\\Tools") << true
                                              << "C:\\Tools\\MSINFO32.EXE" << 2;
    QTest::newRow("second value ending in a backslash") << QByteArray() << 1 << text("C:\\Tools\\") << true
                                                        << "C:\\Tools\\\\MSINFO32.EXE" << 2;
    QTest::newRow("second value, no tool") << QByteArray() << 1 << text("C:\\Tools") << false << "" << 2;
    QTest::newRow("neither") << QByteArray() << 1 << QByteArray() << true << "" << 2;
    QTest::newRow("first value of another type") << QByteArray("\x01\x02", 2) << 3 << text("C:\\Tools") << true << ""
                                                 << 1;
}

void AboutTest::startSystemInformation()
{
    QFETCH(QByteArray, first);
    QFETCH(int, firstType);
    QFETCH(QByteArray, second);
    QFETCH(bool, toolThere);
    QFETCH(QString, started);
    QFETCH(int, lookups);

    FakeRegistry registry;
    if (!first.isEmpty())
        registry.set(kFirstKey, QStringLiteral("PATH"), std::uint32_t(firstType), first);
    if (!second.isEmpty())
        registry.set(kSecondKey, QStringLiteral("MSINFO"), registry::TextValue, second);
    SystemInfoLauncher launcher(registry, nullptr);
    QStringList tested;
    QStringList starts;
    launcher.fileExists = [&](const QString& path) {
        tested << path;
        return toolThere && path.endsWith(QLatin1String("MSINFO32.EXE"));
    };
    launcher.startProgram = [&](const QString& path) {
        starts << path;
        return !path.isEmpty();
    };
    ModalAnswer answer([](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->accept(); });
    launcher.startSystemInformation();

    QCOMPARE(registry.opened.size(), lookups);
    QCOMPARE(registry.opened.first(), kFirstKey);
    if (lookups == 2)
        QCOMPARE(registry.opened.last(), kSecondKey);
    QVERIFY(registry.openKeys.empty()); // every key opened was closed
    for (const std::uint32_t access : registry.accesses)
        QCOMPARE(access, registry::Read);
    if (started.isEmpty()) {
        QVERIFY(answer.seen());
        QCOMPARE(answer.title(), QStringLiteral("quorl"));
        QCOMPARE(answer.text(), kUnavailable);
        QCOMPARE(answer.icon(), QMessageBox::NoIcon);
        QVERIFY(std::none_of(starts.begin(), starts.end(), [](const QString& s) { return !s.isEmpty(); }));
    } else {
        QVERIFY(!answer.seen());
        QCOMPARE(starts, QStringList{started});
    }
}

void AboutTest::startsTheRealToolByItsPath_data()
{
    QTest::addColumn<bool>("fallback");   // the folder value instead of the full path
    QTest::addColumn<bool>("backslashes"); // the value written the registry's way
    QTest::addColumn<QString>("ending");   // after the folder in the folder value
    QTest::addColumn<bool>("present");
    QTest::newRow("full path") << false << false << "" << true;
    QTest::newRow("full path with backslashes") << false << true << "" << true;
    QTest::newRow("folder with backslashes") << true << true << "" << true;
    QTest::newRow("folder ending with a backslash") << true << true << "\\" << true;
    QTest::newRow("missing program") << false << false << "" << false;
    QTest::newRow("missing tool in the folder") << true << true << "" << false;
}

void AboutTest::startsTheRealToolByItsPath()
{
    QFETCH(bool, fallback);
    QFETCH(bool, backslashes);
    QFETCH(QString, ending);
    QFETCH(bool, present);
    // A folder and a program whose names a shell would split: a blank and a ';'.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("system tools;x"));
    QVERIFY(QDir().mkpath(folder));
    const QString program = folder + (fallback ? QStringLiteral("/MSINFO32.EXE") : QStringLiteral("/info tool;y"));
    const QString marker = dir.filePath(QStringLiteral("ran"));
    if (present) {
        writeFile(program, "#!/bin/sh\necho \"$# $0\" > '" + marker.toLocal8Bit() + "'\n");
        QVERIFY(QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
    const auto registryWay = [backslashes](QString path) {
        return backslashes ? path.replace(QLatin1Char('/'), QLatin1Char('\\')) : path;
    };
    FakeRegistry registry;
    if (fallback)
        registry.set(kSecondKey, QStringLiteral("MSINFO"), registry::TextValue,
                     (registryWay(folder) + ending).toLocal8Bit() + '\0');
    else
        registry.set(kFirstKey, QStringLiteral("PATH"), registry::TextValue, registryWay(program).toLocal8Bit() + '\0');

    SystemInfoLauncher launcher(registry, nullptr); // the real file test and program start
    ModalAnswer answer([](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->accept(); });
    launcher.startSystemInformation();
    if (!present) {
        QVERIFY(answer.seen());
        QCOMPARE(answer.text(), kUnavailable);
        return;
    }
    QVERIFY2(!answer.seen(), qPrintable(answer.text()));
    const auto ranLine = [&marker] {
        QFile ran(marker);
        return ran.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(ran.readAll()) : QString();
    };
    QTRY_VERIFY_WITH_TIMEOUT(ranLine().endsWith(QLatin1Char('\n')), 5000);
    const QString line = ranLine().trimmed();
    // No arguments, and exactly that program.
    QCOMPARE(line.section(QLatin1Char(' '), 0, 0), QStringLiteral("0"));
    QCOMPARE(QFileInfo(line.section(QLatin1Char(' '), 1)).canonicalFilePath(), QFileInfo(program).canonicalFilePath());
}

void AboutTest::registryValue_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("value");

    QTest::newRow("text with its terminator") << 1 << text("C:\\Tools") << true << "C:\\Tools";
    QTest::newRow("text without a terminator") << 1 << text("C:\\Tools", false) << true << "C:\\Tools";
    QTest::newRow("number 300") << 4 << QByteArray("\x2C\x01\x00\x00", 4) << true << "&h00012C";
    QTest::newRow("number 0x12345678") << 4 << QByteArray("\x78\x56\x34\x12", 4) << true << "&h12345678";
    QTest::newRow("other type keeps the text") << 3 << QByteArray("\x01\x02", 2) << true << "as passed";
    QTest::newRow("no bytes") << 1 << QByteArray() << false << "";
    QTest::newRow("1024 bytes fit") << 1 << QByteArray(1023, 'a') + '\0' << true << QString(1023, QLatin1Char('a'));
    QTest::newRow("1025 bytes do not") << 1 << QByteArray(1024, 'a') + '\0' << false << "";
}

void AboutTest::registryValue()
{
    QFETCH(int, type);
    QFETCH(QByteArray, data);
    QFETCH(bool, result);
    QFETCH(QString, value);
    FakeRegistry registry;
    registry.set(kFirstKey, QStringLiteral("PATH"), std::uint32_t(type), data);
    QString keyVal = QStringLiteral("as passed");
    QCOMPARE(registry.value(registry::HKEY_LOCAL_MACHINE, kFirstKey, QStringLiteral("PATH"), keyVal), result);
    QCOMPARE(keyVal, value);
    QVERIFY(registry.openKeys.empty());

    keyVal = QStringLiteral("x");
    QVERIFY(!registry.value(registry::HKEY_LOCAL_MACHINE, kFirstKey, QStringLiteral("NOPE"), keyVal));
    QCOMPARE(keyVal, QString());
    QVERIFY(!registry.value(registry::HKEY_LOCAL_MACHINE, kSecondKey, QStringLiteral("PATH"), keyVal));
    QVERIFY(registry.openKeys.empty());
}

void AboutTest::registryFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type"); // 0: no such value
    QTest::addColumn<QByteArray>("data");

    const QByteArray header = "Windows Registry Editor Version 5.00\r\n\r\n";
    const QByteArray section = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\r\n";
    QTest::newRow("text") << header + section + "\"PATH\"=\"C:\\\\Tools\\\\info.exe\"\r\n" << kFirstKey << "PATH" << 1
                          << text("C:\\Tools\\info.exe");
    QTest::newRow("names and keys ignore case") << header + "[hklm\\software\\MICROSOFT\\shared tools\\msinfo]\n\"path\"=\"x\"\n"
                                                << kFirstKey << "PATH" << 1 << text("x");
    QTest::newRow("REGEDIT4 and escaped quote") << "REGEDIT4\n" + section + "\"PATH\"=\"a\\\"b\"\n" << kFirstKey << "PATH"
                                                << 1 << text("a\"b");
    QTest::newRow("dword") << header + section + "\"N\"=dword:0000012c\n" << kFirstKey << "N" << 4
                           << QByteArray("\x2C\x01\x00\x00", 4);
    QTest::newRow("hex") << header + section + "\"B\"=hex:01,ff,0a\n" << kFirstKey << "B" << 3 << QByteArray("\x01\xFF\x0A");
    QTest::newRow("hex(2) over lines") << header + section + "\"E\"=hex(2):41,\\\n  42,00\n" << kFirstKey << "E" << 2
                                       << QByteArray("AB\0", 3);
    QTest::newRow("empty hex") << header + section + "\"Z\"=hex:\n" << kFirstKey << "Z" << 3 << QByteArray();
    QTest::newRow("UTF-16 with byte-order mark") << QByteArray() << kFirstKey << "PATH" << 1 << text("y"); // file made below
    QTest::newRow("no header") << section + "\"PATH\"=\"x\"\n" << kFirstKey << "PATH" << 0 << QByteArray();
    QTest::newRow("deleted key") << header + "[-HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n\"PATH\"=\"x\"\n"
                                 << kFirstKey << "PATH" << 0 << QByteArray();
    QTest::newRow("deleted value") << header + section + "\"PATH\"=\"x\"\n\"PATH\"=-\n" << kFirstKey << "PATH" << 0 << QByteArray();
    QTest::newRow("unclosed quote") << header + section + "\"PATH\"=\"x\n" << kFirstKey << "PATH" << 0 << QByteArray();
    QTest::newRow("bad hex") << header + section + "\"B\"=hex:1g,02\n" << kFirstKey << "B" << 0 << QByteArray();
    QTest::newRow("overlong dword") << header + section + "\"N\"=dword:123456789\n" << kFirstKey << "N" << 0 << QByteArray();
    QTest::newRow("unknown root") << header + "[HKEY_NOWHERE\\SOFTWARE]\n\"PATH\"=\"x\"\n" << kFirstKey << "PATH" << 0
                                  << QByteArray();
    QTest::newRow("value before any key") << header + "\"PATH\"=\"x\"\n" << kFirstKey << "PATH" << 0 << QByteArray();
    QTest::newRow("binary junk") << header + QByteArray("\0\xFF\xFE[\x01\"", 7) + section << kFirstKey << "PATH" << 0
                                 << QByteArray();
}

void AboutTest::registryFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QByteArray, data);
    if (QByteArray(QTest::currentDataTag()) == "UTF-16 with byte-order mark") {
        const QString content = QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n"
                                               "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\r\n"
                                               "\"PATH\"=\"y\"\r\n");
        file = QByteArray("\xFF\xFE", 2) +
               QByteArray(reinterpret_cast<const char*>(content.utf16()), content.size() * 2);
    }
    const RegistryExport store = RegistryExport::parse(file);
    const RegistryExport::Values* values = store.key(registry::HKEY_LOCAL_MACHINE, key);
    const auto found = values ? values->constFind(name) : RegistryExport::Values::const_iterator();
    if (type == 0) {
        QVERIFY(!values || found == values->constEnd());
        return;
    }
    QVERIFY(values && found != values->constEnd());
    QCOMPARE(int(found->type), type);
    QCOMPARE(found->data, data);
}

void AboutTest::registryFileIsReadOnly()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registry.reg"));
    writeFile(path, "REGEDIT4\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n\"PATH\"=\"/bin/true\"\n");
    RegistryFile registry(path);
    registry::Key key = 0;
    QCOMPARE(registry.openKey(registry::HKEY_LOCAL_MACHINE, kFirstKey.toLocal8Bit(), 0, 0x2003F, key), registry::AccessDenied);
    QCOMPARE(registry.openKey(registry::HKEY_LOCAL_MACHINE, kFirstKey.toLocal8Bit(), 0, registry::Read, key), registry::Success);
    std::array<unsigned char, 4> small{};
    std::uint32_t type = 0;
    std::uint32_t count = 4;
    QCOMPARE(registry.queryValue(key, "PATH", type, small.data(), count), registry::MoreData);
    QCOMPARE(count, 10u);
    QCOMPARE(registry.closeKey(key), registry::Success);
    QCOMPARE(registry.closeKey(key), registry::InvalidHandle);

    QString value;
    QVERIFY(registry.value(registry::HKEY_LOCAL_MACHINE, kFirstKey, QStringLiteral("PATH"), value));
    QCOMPARE(value, QStringLiteral("/bin/true"));
    RegistryFile missing(dir.filePath(QStringLiteral("none.reg")));
    QVERIFY(!missing.value(registry::HKEY_LOCAL_MACHINE, kFirstKey, QStringLiteral("PATH"), value));
}

void AboutTest::registryPathThatIsNoFileHasNoKeys_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "pipe";
    QTest::newRow("endless device") << "/dev/zero";
    QTest::newRow("folder") << "folder";
}

void AboutTest::registryPathThatIsNoFileHasNoKeys()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("registry.reg"));
    if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); // no writer: reading it would wait for ever
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else
        path = kind;
    RegistryFile registry(path);
    SystemInfoLauncher launcher(registry, nullptr);
    ModalAnswer answer([](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->accept(); });
    launcher.startSystemInformation();
    QVERIFY(answer.seen());
    QCOMPARE(answer.text(), kUnavailable);
}

void AboutTest::windowAndControls()
{
    MainWindow window;
    AboutDialog about(&window);
    QCOMPARE(about.windowTitle(), QStringLiteral("About quorl"));
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QVERIFY(!about.windowIcon().isNull());
    QCOMPARE(about.picture->pixmap().size(), QSize(39, 39));
    QVERIFY(about.explanation->isReadOnly());
    QCOMPARE(about.explanation->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(about.systemInfoButton->text(), QStringLiteral("System Info..."));
    QVERIFY(about.okButton->isDefault());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY(about.screen()->geometry().contains(about.frameGeometry()));
    // Each part inside the window, apart from the others, its text whole;
    // the buttons on one row below the text, OK last.
    expectTextsFit(about);
    expectApart({about.picture, about.title, about.explanation, about.systemInfoButton, about.okButton});
    QCOMPARE(about.systemInfoButton->y(), about.okButton->y());
    QVERIFY(about.okButton->y() > about.explanation->geometry().bottom());
    QVERIFY(about.systemInfoButton->geometry().right() < about.okButton->x());
    // Every line of the text shows whole, without a horizontal scroll.
    const QFontMetrics metrics(about.explanation->font());
    for (const QString& line : aboutText().split(QStringLiteral("\r\n")))
        QVERIFY2(metrics.horizontalAdvance(line) <= about.explanation->viewport()->width(), qPrintable(line));
}

void AboutTest::explanatoryText()
{
    const QString text = aboutText();
    QVERIFY(text.endsWith(QStringLiteral("\r\n")));
    QCOMPARE(text.count(QLatin1Char('\n')), text.count(QStringLiteral("\r\n")));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();
    QCOMPARE(lines.count(QString()), 1); // two parts with a blank line between them
    // The window shows that text, line for line.
    AboutDialog about;
    QCOMPARE(about.explanation->document()->blockCount(), lines.size() + 1);
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(about.explanation->document()->findBlockByNumber(i).text(), lines[i]);
}

void AboutTest::okAndEscapeRedraw_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("OK") << false;
    QTest::newRow("Escape") << true;
}

void AboutTest::okAndEscapeRedraw()
{
    QFETCH(bool, escape);
    MainWindow window;
    inside(window).surface.horizontalLine(0, 300, 6, qRgb(0, 255, 0));
    ModalAnswer answer([escape](QWidget* modal) {
        auto* about = qobject_cast<AboutDialog*>(modal);
        QVERIFY(about);
        QCOMPARE(QApplication::focusWidget(), about->okButton);
        if (escape)
            QTest::keyClick(about, Qt::Key_Escape);
        else
            QTest::keyClick(about, Qt::Key_Return);
    });
    window.about();
    QVERIFY(answer.seen());
    QCOMPARE(inside(window).surface.picture().pixel(6, 6), qRgb(240, 240, 240));
    QCOMPARE(inside(window).surface.picture().pixel(15, 6), kBackground); // between two outlines
}

void AboutTest::closeBoxDoesNotRedraw()
{
    MainWindow window;
    inside(window).surface.horizontalLine(0, 300, 6, qRgb(0, 255, 0));
    ModalAnswer answer([](QWidget* modal) { modal->close(); });
    window.about();
    QVERIFY(answer.seen());
    QCOMPARE(inside(window).surface.picture().pixel(15, 6), qRgb(0, 255, 0));
}

QTEST_MAIN(AboutTest)
#include "tst_aboutdialog.moc"
