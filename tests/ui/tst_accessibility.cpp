/*
 * Reads each window through Qt's accessibility interface and compares what a screen reader would
 * find with fixed texts. readEveryWindow opens the windows one after another and has readOut
 * flatten each tree into lines, so a window's place in the returned list is fixed by the order of
 * opening, and the tests index it by that order. An empty list means that a window or an expected
 * message did not come up. The translated runs ask only that each control has some name, plus two
 * exact names per language, while the last test follows the grid's description through a press,
 * resizes and a run.
 */
#include "tests/support/mainwindowinside.h"
#include "tests/support/modalanswer.h"
#include "ui/aboutdialog.h"
#include "ui/common/messages.h"
#include "ui/mainwindow.h"
#include "ui/preferencesdialog.h"
#include "ui/splashwindow.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <functional>

using namespace quorl;
using namespace quorl::test;

namespace {

// What a screen reader reads of a window: a line for each object of its
// accessibility tree, the window's included, as "Role: name", indented by depth.
QStringList readOut(QObject* window)
{
    QStringList lines;
    const QMetaEnum roles = QMetaEnum::fromType<QAccessible::Role>();
    // A std::function rather than a plain lambda, because the visitor calls itself by name for the
    // children.
    const std::function<void(QAccessibleInterface*, int)> visit = [&](QAccessibleInterface* node, int depth) {
        lines << QStringLiteral("%1%2: %3")
                     .arg(QString(depth * 2, QLatin1Char(' ')), QString::fromLatin1(roles.valueToKey(node->role())),
                          node->text(QAccessible::Name));
        // A null or invisible child is left out with everything below it. The window itself is
        // read whatever its state, since the check is made on children alone.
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
    // The order below fixes the indexes: 0 the main window, 1 to 3 its menus, 4 the preferences, 5
    // their error message, 6 the about dialog, 7 the splash window, 8 the plain message.
    QList<QStringList> windows;
    MainWindow window;
    window.show();
    // QVERIFY cannot stand here, as it returns without a value. The empty list carries the failure
    // to the caller, whose check of the list then fails.
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    windows << readOut(&window);
    for (const QAction* title : window.menuBar()->actions()) {
        QMenu* menu = title->menu();
        // popup() returns at once, where exec() would wait for a choice, so the open menu can be
        // read in the lines that follow.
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
        // Set up before the click, because the message box holds up the click until it is closed.
        // The callback reads the box first and accepts it after, as its tree must be read while it
        // is visible.
        ModalAnswer error([&windows](QWidget* modal) {
            windows << readOut(modal);
            qobject_cast<QMessageBox*>(modal)->accept();
        });
        // 2 lies outside the range 0.0 to 1.0, so OK brings up the error message instead of taking
        // the value.
        preferences.thresholdBox->setText(QStringLiteral("2"));
        preferences.okButton->click(); // the box is checked at once, and its message comes
        if (!error.seen())
            return {};
    }

    AboutDialog about(&window);
    about.show();
    if (!QTest::qWaitForWindowExposed(&about))
        return {};
    windows << readOut(&about);

    SplashWindow splash;
    splash.show();
    if (!QTest::qWaitForWindowExposed(&splash))
        return {};
    windows << readOut(&splash);
    splash.mainWindow()->close();

    // If no box came, the list would end one entry short, and the comparison of sizes in
    // everyControlIsNamed would fail.
    ModalAnswer message([&windows](QWidget* modal) {
        windows << readOut(modal);
        qobject_cast<QMessageBox*>(modal)->accept();
    });
    showMessage(&window, SplashWindow::tr("Quorl"));
    return windows;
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

// Qt Test runs everyControlIsNamedInEveryLanguage once for each row that the slot of the same name
// with _data adds.
class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlIsNamed();
    void everyControlIsNamedInEveryLanguage_data();
    void everyControlIsNamedInEveryLanguage();
    void gridDescribesWhatIsSeen();
};

void AccessibilityTest::everyControlIsNamed()
{
    // Whole trees are compared, so a control added, renamed, hidden or moved in the reading order
    // has to be changed here too. In the preferences each edit box carries the same name as the
    // label that describes it.
    const QList<QStringList> expected = {
        {"Window: Quorl", "  Canvas: Grid", "  MenuBar: Menus", "    MenuItem: File", "    MenuItem: Edit",
         "    MenuItem: Quorl"},
        {"PopupMenu: File", "  MenuItem: New", "  MenuItem: Open", "  MenuItem: Save", "  MenuItem: Clear",
         "  MenuItem: Exit"},
        {"PopupMenu: Edit", "  MenuItem: Preferences"},
        {"PopupMenu: Quorl", "  MenuItem: About Quorl", "  MenuItem: Go", "  MenuItem: Stop"},
        {"Dialog: Preferences", "  StaticText: Random threshold for new quorlforms (0,0 - 1.0) : ",
         "  StaticText: Graphic style : ", "  StaticText: Cell size (pixels) : ",
         "  EditableText: Random threshold for new quorlforms (0,0 - 1.0) : ", "  EditableText: Cell size (pixels) : ",
         "  RadioButton: Circle", "  RadioButton: Square", "  Button: Cancel", "  Button: OK"},
        {"AlertMessage: Error!", "  StaticText: Incorrect value, threshold should be between 0.0 and 1.0",
         "  Grouping: ", "    Button: OK", "    Button: Cancel"},
        {"Dialog: About quorl", "  Graphic: Picture of a glider",
         "  StaticText: Quorl, a game of cells\nby the Quorl team, December 2026", "  EditableText: About the game",
         "    Client: ", "    Client: ", "      ScrollBar: Scrolls the text about the game", "  Button: System Info...",
         "  Button: OK"},
        {"Client: Quorl is starting", "  Border: Quorl is starting", "    Graphic: Picture of a glider",
         "    StaticText: Quorl", "    StaticText: Version 0.1.10", "    StaticText: The Quorl Workshop",
         "    StaticText: Quorl team, December 2026"},
        {"AlertMessage: quorl", "  StaticText: Quorl", "  Grouping: ", "    Button: OK"},
    };
    const QList<QStringList> read = readEveryWindow();
    // Compared first, so that the loop indexes both lists within their bounds. A window that
    // failed to show gives 0 against 9 here.
    QCOMPARE(read.size(), expected.size());
    for (int i = 0; i < read.size(); ++i)
        QCOMPARE(read[i], expected[i]);
}

void AccessibilityTest::everyControlIsNamedInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    // The names of two objects in the language. Without them a window left in English would pass,
    // since its names are not empty either.
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("picture");
    QTest::newRow("German") << "de" << "Raster" << "Bild eines Gleiters";
    QTest::newRow("French") << "fr" << "Grille" << "Image d’un planeur";
    QTest::newRow("Arabic") << "ar" << "الشبكة" << "صورة طائرة شراعية";
}

void AccessibilityTest::everyControlIsNamedInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, grid);
    QFETCH(QString, picture);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/quorl_%1.qm").arg(language)));
    // Installed before readEveryWindow makes the windows, so that they are built with the
    // translated texts.
    QCoreApplication::installTranslator(&translator);
    const QList<QStringList> read = readEveryWindow();
    // Taken out before the checks, because a failing check leaves the function at once. The lines
    // already read are strings of their own and do not change.
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(!read.isEmpty());
    // A name is all that follows the first ": ", so a name that holds a colon itself stays whole.
    // "  Grouping: " has nothing there and passes only through holdsOthers.
    for (const QStringList& window : read)
        for (const QString& line : window)
            QVERIFY2(holdsOthers(line) || !line.section(QStringLiteral(": "), 1).isEmpty(), qPrintable(line));
    // Entry 0 is the main window and entry 6 the about dialog. The two spaces before the role are
    // the indent of a direct child, so the object must also stand at that depth.
    QVERIFY2(read[0].contains(QStringLiteral("  Canvas: ") + grid), qPrintable(read[0].join(QLatin1Char('\n'))));
    QVERIFY(read[6].contains(QStringLiteral("  Graphic: ") + picture));
}

void AccessibilityTest::gridDescribesWhatIsSeen()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The interface is fetched once, while the description is asked for anew by each call of the
    // lambda, as it changes with the window.
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&inside(window).surface);
    const auto description = [grid] { return grid->text(QAccessible::Description); };
    QCOMPARE(description(), QStringLiteral("37 by 32 cells shown, 0 of them alive; stopped."));

    // A press, a resize, a run: each is told, the run's count at most once a second.
    QTest::mouseClick(&inside(window).surface, Qt::LeftButton, {}, QPoint(30, 20));
    QCOMPARE(description(), QStringLiteral("37 by 32 cells shown, 1 of them alive; stopped."));
    // 100 pixels more at 10 pixels a cell are 10 more columns, 37 to 47. The new size may reach
    // the surface only with later events, hence the comparison that tries again.
    window.resize(window.width() + 100, window.height());
    QTRY_COMPARE(description(), QStringLiteral("47 by 32 cells shown, 1 of them alive; stopped."));
    window.go();
    QCOMPARE(description(), QStringLiteral("47 by 32 cells shown, 1 of them alive; running."));
    // The lone cell dies at the first generation; the description follows within a second.
    QTRY_COMPARE_WITH_TIMEOUT(description(), QStringLiteral("47 by 32 cells shown, 0 of them alive; running."), 3000);
    window.stop();
    QCOMPARE(description(), QStringLiteral("47 by 32 cells shown, 0 of them alive; stopped."));

    // A cell size that makes the extent reach past the grid shows the grid's
    // 999 columns, and counts no cell beyond them.
    inside(window).settings.cellSize = QStringLiteral("1");
    // A live cell just past the last column shown. Were it counted, the description would say 1
    // alive instead of 0.
    inside(window).world.at(1000, 1) = 1;
    // At 1 pixel a cell this width would hold more than 999 columns, so the number told is the
    // grid's limit and not the window's.
    window.resize(1100, window.height());
    QTRY_COMPARE(description(), QStringLiteral("999 by 331 cells shown, 0 of them alive; stopped."));
}

// Makes a main() with a QApplication, which widgets need. The moc file is included below because
// the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
