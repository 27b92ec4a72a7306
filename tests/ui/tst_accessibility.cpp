#include "tests/support/dialogsinside.h"
#include "tests/support/languages.h"
#include "tests/support/menuitems.h"
#include "tests/support/modalanswer.h"
#include "ui/aboutdialog.h"
#include "ui/common/messages.h"
#include "ui/mainwindow.h"
#include "ui/preferencesdialog.h"
#include "ui/splashwindow.h"
#include "ui/version.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <functional>

using namespace quorl;
using namespace quorl::test;

namespace {

// What a screen reader reads of a window: a line for each object of its
// accessibility tree, the window's included, as "Role: name", indented by
// depth, and marked "(focused)" where the object says it has the focus.
QStringList readOut(QObject* window)
{
    QStringList lines;
    const QMetaEnum roles = QMetaEnum::fromType<QAccessible::Role>();
    const std::function<void(QAccessibleInterface*, int)> visit = [&](QAccessibleInterface* node, int depth) {
        lines << QStringLiteral("%1%2: %3%4")
                     .arg(QString(depth * 2, QLatin1Char(' ')), QString::fromLatin1(roles.valueToKey(node->role())),
                          node->text(QAccessible::Name),
                          node->state().focused ? QStringLiteral(" (focused)") : QString());
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface* child = node->child(i); child && !child->state().invisible)
                visit(child, depth + 1);
    };
    visit(QAccessible::queryAccessibleInterface(window), 0);
    return lines;
}

// Every window of the program, with its menus, as a screen reader finds it;
// the message boxes are read while they are up.
QList<QStringList> readEveryWindow()
{
    QList<QStringList> windows;
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    windows << readOut(&window);
    for (const QAction* title : window.menuBar()->actions()) {
        QMenu* menu = title->menu();
        menu->popup(window.mapToGlobal(QPoint(0, 0)));
        if (!QTest::qWaitForWindowExposed(menu))
            return {};
        windows << readOut(menu);
        menu->hide();
    }

    PreferencesDialog preferences(Settings(), window);
    preferences.show();
    if (!QTest::qWaitForWindowExposed(&preferences))
        return {};
    windows << readOut(&preferences);
    {
        ModalAnswer error([&windows](QWidget* modal) {
            windows << readOut(modal);
            qobject_cast<QMessageBox*>(modal)->accept();
        });
        inside(preferences).thresholdBox->setText(QStringLiteral("2"));
        inside(preferences).okButton->click(); // the box is checked at once, and its message comes
        if (!error.seen())
            return {};
    }

    AboutDialog about(&window);
    about.show();
    if (!QTest::qWaitForWindowExposed(&about))
        return {};
    windows << readOut(&about);
    inside(about).explanation->setFocus(); // and with the focus on its text
    windows << readOut(&about);

    SplashWindow splash;
    splash.takeMainWindow(); // gone at once: only the splash is read here
    splash.show();
    if (!QTest::qWaitForWindowExposed(&splash))
        return {};
    windows << readOut(&splash);

    ModalAnswer message([&windows](QWidget* modal) {
        windows << readOut(modal);
        qobject_cast<QMessageBox*>(modal)->accept();
    });
    showMessage(&window, SplashWindow::tr("Quorl"));
    return windows;
}

// The object a screen reader finds focused in a window, as "Role: name",
// followed down to the innermost; "nothing" where none is.
QString focusedIn(QWidget& window)
{
    QAccessibleInterface* focus = QAccessible::queryAccessibleInterface(&window)->focusChild();
    while (focus && focus->focusChild() && focus->focusChild()->object() != focus->object())
        focus = focus->focusChild();
    if (!focus)
        return QStringLiteral("nothing");
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(focus->role())) +
           QStringLiteral(": ") + focus->text(QAccessible::Name);
}

// A key press of a letter, as a keyboard types it.
void typeLetter(QWidget* widget, char letter, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(QChar::toUpper(char16_t(letter))), QString(QLatin1Char(letter)),
                        modifiers);
}

// Roles that only hold other objects and are never a control of their own.
bool holdsOthers(const QString& line)
{
    // Trimming takes off the indent and the space after an empty name: "    Client: " becomes
    // "Client:", and the part before the first colon is "Client".
    const QString role = line.trimmed().section(QLatin1Char(':'), 0, 0);
    return role == QLatin1String("Client") || role == QLatin1String("Grouping");
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlIsNamed();
    void everyControlIsNamedInEveryLanguage_data();
    void everyControlIsNamedInEveryLanguage();
    void gridDescribesWhatIsSeen();
    void gridHasTheFocus_data();
    void gridHasTheFocus();
};

void AccessibilityTest::everyControlIsNamed()
{
    // One object in each window reports the focus, the one that has it;
    // the names are the words a screen reader speaks, without a label's
    // colon. The version is the build's.
    const QString version = QStringLiteral("    StaticText: Version ") + QLatin1String(kVersion);
    const QStringList about = {"  Graphic: Picture of a glider",
                               "  StaticText: Quorl, a game of cells\nby the Quorl team, December 2026"};
    const QStringList aboutText = {"    Client: ", "    Client: ", "      ScrollBar: Scrolls the text about the game",
                                   "  Button: System Info..."};
    const QList<QStringList> expected = {
        {"Window: Quorl", "  Canvas: Grid (focused)", "  MenuBar: Menus", "    MenuItem: File", "    MenuItem: Edit",
         "    MenuItem: Quorl"},
        {"PopupMenu: File", "  MenuItem: New", "  MenuItem: Open", "  MenuItem: Save", "  MenuItem: Clear",
         "  MenuItem: Exit"},
        {"PopupMenu: Edit", "  MenuItem: Preferences"},
        {"PopupMenu: Quorl", "  MenuItem: About Quorl", "  MenuItem: Go", "  MenuItem: Stop"},
        {"Dialog: Preferences", "  StaticText: Random threshold for new quorlforms (0,0 - 1.0) : ",
         "  StaticText: Graphic style : ", "  StaticText: Cell size (pixels) : ",
         "  EditableText: Random threshold for new quorlforms (0,0 - 1.0)", "  EditableText: Cell size (pixels)",
         "  Grouping: Graphic style", "    RadioButton: Circle", "    RadioButton: Square", "  Button: Cancel",
         "  Button: OK (focused)"},
        {"AlertMessage: Error!", "  StaticText: Incorrect value, threshold should be between 0.0 and 1.0",
         "  Grouping: ", "    Button: OK (focused)", "    Button: Cancel"},
        QStringList{"Dialog: About quorl"} + about + QStringList{"  EditableText: About the game"} + aboutText +
            QStringList{"  Button: OK (focused)"},
        QStringList{"Dialog: About quorl"} + about + QStringList{"  EditableText: About the game (focused)"} +
            aboutText + QStringList{"  Button: OK"},
        {"Window: Quorl is starting", "  Border: Quorl is starting", "    Graphic: Picture of a glider",
         "    StaticText: Quorl", version, "    StaticText: The Quorl Workshop",
         "    StaticText: Quorl team, December 2026"},
        {"AlertMessage: quorl", "  StaticText: Quorl", "  Grouping: ", "    Button: OK (focused)"},
    };
    const QList<QStringList> read = readEveryWindow();
    QCOMPARE(read.size(), expected.size());
    for (int i = 0; i < read.size(); ++i)
        QCOMPARE(read[i], expected[i]);
}

void AccessibilityTest::everyControlIsNamedInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("picture");
    for (const Language& language : languages())
        if (!language.code.isEmpty())
            QTest::newRow(qPrintable(language.name)) << language.code << language.grid << language.picture;
}

void AccessibilityTest::everyControlIsNamedInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, grid);
    QFETCH(QString, picture);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/quorl_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    const QList<QStringList> read = readEveryWindow();
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(!read.isEmpty());
    // Every name said, and none but a label's own text ends in its colon.
    for (const QStringList& window : read)
        for (const QString& line : window) {
            const QString name = line.section(QStringLiteral(": "), 1).remove(QStringLiteral(" (focused)"));
            QVERIFY2(holdsOthers(line) || !name.isEmpty(), qPrintable(line));
            const bool endsInColonOrBlank = name.endsWith(QLatin1Char(':')) || (!name.isEmpty() && name.back().isSpace());
            QVERIFY2(line.trimmed().startsWith(QLatin1String("StaticText")) || !endsInColonOrBlank, qPrintable(line));
        }
    QVERIFY2(read[0].contains(QStringLiteral("  Canvas: ") + grid + QStringLiteral(" (focused)")),
             qPrintable(read[0].join(QLatin1Char('\n'))));
    QVERIFY(read[6].contains(QStringLiteral("  Graphic: ") + picture));
    // In each window one object, and only one, reports the focus; a menu
    // has its items, the splash window takes every key itself.
    for (const QStringList& window : read) {
        const bool focusInside = !window.first().startsWith(QLatin1String("PopupMenu")) && window != read[8];
        QVERIFY2(window.filter(QStringLiteral("(focused)")).size() == (focusInside ? 1 : 0),
                 qPrintable(window.join(QLatin1Char('\n'))));
    }
}

void AccessibilityTest::gridDescribesWhatIsSeen()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&window.run().surface());
    const auto description = [grid] { return grid->text(QAccessible::Description); };
    QCOMPARE(description(), QStringLiteral("37 by 32 cells shown, 0 of them alive; stopped."));

    // A press, a resize, a run: each is told, the run's count at most once a second.
    QTest::mouseClick(&window.run().surface(), Qt::LeftButton, {}, QPoint(30, 20));
    QCOMPARE(description(), QStringLiteral("37 by 32 cells shown, 1 of them alive; stopped."));
    window.resize(window.width() + 100, window.height());
    QTRY_COMPARE(description(), QStringLiteral("47 by 32 cells shown, 1 of them alive; stopped."));
    chooseMenuItem(window, "goAction");
    QCOMPARE(description(), QStringLiteral("47 by 32 cells shown, 1 of them alive; running."));
    // The lone cell dies at the first generation; the description follows within a second.
    QTRY_COMPARE_WITH_TIMEOUT(description(), QStringLiteral("47 by 32 cells shown, 0 of them alive; running."), 3000);
    chooseMenuItem(window, "stopAction");
    QCOMPARE(description(), QStringLiteral("47 by 32 cells shown, 0 of them alive; stopped."));

    // A cell size that makes the extent reach past the grid shows the grid's
    // 999 columns, and counts no cell beyond them.
    window.run().setSettings({.cellSize = QStringLiteral("1")});
    window.run().world().at(1000, 1) = 1;
    window.resize(1100, window.height());
    QTRY_COMPARE(description(), QStringLiteral("999 by 331 cells shown, 0 of them alive; stopped."));
}

void AccessibilityTest::gridHasTheFocus_data()
{
    // What is done in the main window once it shows: the focus then rests
    // on the grid again, where a screen reader hears its description.
    QTest::addColumn<QString>("done");
    for (const char* done : {"nothing", "a menu item chosen by its keys", "a menu left by Escape",
                             "a menu item chosen by the pointer", "Preferences", "About", "a message",
                             "the file chooser"})
        QTest::newRow(done) << done;
}

void AccessibilityTest::gridHasTheFocus()
{
    QFETCH(QString, done);
    // The main window as the program shows it: from the splash window.
    auto* splash = new SplashWindow;
    splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    const std::unique_ptr<MainWindow> owner = splash->takeMainWindow();
    QPointer<MainWindow> window = owner.get();
    splash->close();
    QVERIFY(QTest::qWaitForWindowActive(window));
    const QString grid = QStringLiteral("Canvas: Grid");
    QTRY_COMPARE_WITH_TIMEOUT(focusedIn(*window), grid, 2000);

    const auto answered = [&](const char* action, std::function<void(QWidget*)> answer) {
        ModalAnswer modal(std::move(answer));
        window->findChild<QAction*>(QLatin1String(action))->trigger();
        return modal.seen();
    };
    QMenu* quorlMenu = window->findChild<QMenu*>(QStringLiteral("quorlMenu"));
    if (done == QLatin1String("a menu item chosen by its keys")) {
        typeLetter(window, 'q', Qt::AltModifier);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activePopupWidget(), quorlMenu, 2000);
        typeLetter(quorlMenu, 's'); // Stop
        QTRY_VERIFY_WITH_TIMEOUT(!quorlMenu->isVisible(), 2000);
    } else if (done == QLatin1String("a menu left by Escape")) {
        typeLetter(window, 'q', Qt::AltModifier);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activePopupWidget(), quorlMenu, 2000);
        QTest::keyClick(quorlMenu, Qt::Key_Escape); // the menu closes, its title stays chosen
        QTRY_VERIFY_WITH_TIMEOUT(!quorlMenu->isVisible(), 2000);
        QTest::keyClick(window->menuBar(), Qt::Key_Escape); // and the menu bar is left
    } else if (done == QLatin1String("a menu item chosen by the pointer")) {
        QTest::mouseClick(window->menuBar(), Qt::LeftButton, {},
                          window->menuBar()->actionGeometry(quorlMenu->menuAction()).center());
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activePopupWidget(), quorlMenu, 2000);
        QAction* stop = window->findChild<QAction*>(QStringLiteral("stopAction"));
        QTest::mouseClick(quorlMenu, Qt::LeftButton, {}, quorlMenu->actionGeometry(stop).center());
        QTRY_VERIFY_WITH_TIMEOUT(!quorlMenu->isVisible(), 2000);
    } else if (done == QLatin1String("Preferences")) {
        QVERIFY(answered("preferencesAction", [](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); }));
    } else if (done == QLatin1String("About")) {
        QVERIFY(answered("aboutAction", [](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); }));
    } else if (done == QLatin1String("a message")) {
        ModalAnswer message([](QWidget* box) { static_cast<QDialog*>(box)->accept(); });
        window->openFile(QDir::temp().filePath(QStringLiteral("quorl-none/x.qrl")));
        QVERIFY(message.seen());
    } else if (done == QLatin1String("the file chooser")) {
        QVERIFY(answered("openAction", [](QWidget* chooser) { static_cast<QDialog*>(chooser)->reject(); }));
    }
    // Once a dialog goes, the window manager activates the main window
    // again; Qt's offscreen platform has none, and is asked to.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTRY_COMPARE_WITH_TIMEOUT(focusedIn(*window), grid, 2000);
    QVERIFY(QAccessible::queryAccessibleInterface(&window->run().surface())->state().focused);
    window->close();
}

// Makes a main() with a QApplication, which widgets need. The moc file is included below because
// the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
