/*
 * Tests the form by triggering its menu actions or calling its handlers directly, then comparing
 * the cells of its world and the pixels of its surface. Ticks are made by calling Timer1_Timer(),
 * and the tests that start a run never enter the event loop, so the real timer adds no generations
 * of its own. At the default cell size of 10, cell (x, y) is centred at (10x, 10y) and its outline
 * lies 4 pixels away, which gives the pixel positions used throughout.
 */
#include "tests/support/board.h"
#include "ui/quorlform.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <memory>

using namespace quorl;
using namespace quorl::test;

namespace {

// Finds an action by its object name, not by its caption: "Load" is the item that reads "Open". An
// unknown name gives a null pointer.
QAction* item(quorlForm& form, const char* name) { return form.findChild<QAction*>(QString::fromLatin1(name)); }

} // namespace

// Every test makes a form of its own, so each starts stopped and with default settings.
class QuorlFormTest : public QObject {
    Q_OBJECT
private slots:
    void startsStoppedWithTheGridDrawn();
    void menus();
    void timerTicksEveryTenMilliseconds();
    void goAndStopMoveTheCheckMark();
    void tickWhileStoppedDrawsNothing();
    void tickStepsAndRedrawsWhileRunning();
    void newAndClearStopARun_data();
    void newAndClearStopARun();
    void newFillsTheExtent();
    void newWithUnreadableThresholdChangesNoCell();
    void clearEmptiesTheExtentOnly();
    void resizeChangesNoCellAndDrawsNothing();
    void immediateRepaintLeavesTheBackground();
    void unusableCellSizeEmptiesTheExtent();
    void exitCloses();
};

void QuorlFormTest::startsStoppedWithTheGridDrawn()
{
    quorlForm form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Quorl"));
    QCOMPARE(form.surface().size(), QSize(382, 332));
    QCOMPARE(form.world().maxX(), 37);
    QCOMPARE(form.world().maxY(), 32);
    QVERIFY(!form.isRunning());
    QVERIFY(item(form, "Stop")->isChecked());
    QVERIFY(!item(form, "Go")->isChecked());
    QCOMPARE(form.settings.cellsize, QStringLiteral("10"));
    QCOMPARE(form.settings.shapeValue, QStringLiteral("1"));
    QCOMPARE(form.settings.randThreshold, QStringLiteral("0.5"));

    const QImage& picture = form.surface().picture();
    const QRgb grey = qRgb(240, 240, 240);
    // The first cell's upper left corner is at 10 - 4 = 6, and the last cell's lower right corner
    // at (370 + 4, 320 + 4). Column 38 would begin at 380 - 4 = 376 and row 33 at 330 - 4 = 326,
    // both still on the 382 x 332 surface, so their absence is a real check.
    QCOMPARE(picture.pixel(6, 6), grey);      // cell (1, 1)
    QCOMPARE(picture.pixel(374, 324), grey);  // cell (37, 32)
    QCOMPARE(picture.pixel(376, 6), kBackground); // column 38 is not drawn
    QCOMPARE(picture.pixel(6, 326), kBackground); // nor row 33
    QCOMPARE(picture.pixel(10, 10), kBackground); // inside an outline
    // An override cursor applies to the whole application until it is restored, so none may be
    // left once the form is built.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void QuorlFormTest::menus()
{
    quorlForm form;
    struct Expected {
        const char* menu;
        const char* title;
        // Each item gives the object name, the caption and the shortcut; an empty QKeySequence
        // means that the item must have no shortcut.
        QList<std::tuple<const char*, const char*, QKeySequence>> items;
    };
    const QList<Expected> expected = {
        {"e", "File", {{"New", "New", QKeySequence("Ctrl+N")}, {"Load", "Open", QKeySequence("Ctrl+O")},
                       {"Save", "Save", QKeySequence("Ctrl+S")}, {"Clear", "Clear", QKeySequence()},
                       {"exit", "Exit", QKeySequence("Ctrl+Q")}}},
        {"Edit", "Edit", {{"Preferences", "Preferences", QKeySequence()}}},
        {"QuorlMenu", "Quorl", {{"about", "About Quorl", QKeySequence()}, {"Go", "Go", QKeySequence()},
                                {"Stop", "Stop", QKeySequence()}}},
    };
    const QList<QAction*> menus = form.menuBar()->actions();
    // The sizes are compared first because the loop uses one index for both lists; a mismatch ends
    // the test before it can read past the end.
    QCOMPARE(menus.size(), expected.size());
    for (int m = 0; m < menus.size(); ++m) {
        QMenu* menu = menus[m]->menu();
        QCOMPARE(menu->objectName(), QString::fromLatin1(expected[m].menu));
        QCOMPARE(menu->title(), QString::fromLatin1(expected[m].title));
        const QList<QAction*> items = menu->actions();
        QCOMPARE(items.size(), expected[m].items.size());
        for (int i = 0; i < items.size(); ++i) {
            const auto& [name, caption, shortcut] = expected[m].items[i];
            QCOMPARE(items[i]->objectName(), QString::fromLatin1(name));
            QCOMPARE(items[i]->text(), QString::fromLatin1(caption));
            QCOMPARE(items[i]->shortcut(), shortcut);
            QVERIFY(items[i]->isEnabled());
        }
    }
}

void QuorlFormTest::timerTicksEveryTenMilliseconds()
{
    quorlForm form;
    QVERIFY(form.timer().isActive());
    QCOMPARE(form.timer().interval(), 10);
    // Qt's default coarse timers may drift from their interval; a precise one aims at millisecond
    // accuracy.
    QCOMPARE(form.timer().timerType(), Qt::PreciseTimer);
}

void QuorlFormTest::goAndStopMoveTheCheckMark()
{
    quorlForm form;
    item(form, "Go")->trigger();
    QVERIFY(form.isRunning());
    QVERIFY(item(form, "Go")->isChecked());
    QVERIFY(!item(form, "Stop")->isChecked());
    // Triggering a lone checkable action would toggle its mark off, so a second Go, and likewise a
    // second Stop, must keep its own mark.
    item(form, "Go")->trigger(); // Go while running changes nothing
    QVERIFY(form.isRunning());
    QVERIFY(item(form, "Go")->isChecked());
    item(form, "Stop")->trigger();
    QVERIFY(!form.isRunning());
    QVERIFY(!item(form, "Go")->isChecked());
    QVERIFY(item(form, "Stop")->isChecked());
    item(form, "Stop")->trigger();
    QVERIFY(item(form, "Stop")->isChecked());
}

void QuorlFormTest::tickWhileStoppedDrawsNothing()
{
    quorlForm form;
    // In these patterns "o" is a live cell, "." an empty one, and "/" starts the next row; (4, 4)
    // is the upper left cell. One generation would turn this column into a row, so a tick that
    // stepped by mistake would be noticed.
    place(form.world(), 4, 4, ".o./.o./.o.");
    const QImage before = form.surface().picture();
    form.Timer1_Timer();
    QCOMPARE(QString::fromStdString(pictureOf(form.world(), 4, 4, 3, 3)), QStringLiteral(".o./.o./.o."));
    QCOMPARE(form.surface().picture(), before);
}

void QuorlFormTest::tickStepsAndRedrawsWhileRunning()
{
    quorlForm form;
    place(form.world(), 4, 4, ".o./.o./.o.");
    form.Go_Click();
    form.Timer1_Timer();
    // Cell (4, 5) has the three live cells of the column as neighbours and is born; (5, 4) has
    // only one and dies; (5, 5) has two and survives.
    QCOMPARE(QString::fromStdString(pictureOf(form.world(), 4, 4, 3, 3)), QStringLiteral(".../ooo/..."));
    const QImage& picture = form.surface().picture();
    // Red marks a live cell and grey an empty one. The corner of cell (4, 5) is at (40 - 4, 50 -
    // 4), that of cell (5, 4) at (50 - 4, 40 - 4).
    QCOMPARE(picture.pixel(36, 46), qRgb(255, 0, 0));    // cell (4, 5) born
    QCOMPARE(picture.pixel(46, 36), qRgb(240, 240, 240)); // cell (5, 4) died
    QVERIFY(form.isRunning());
}

void QuorlFormTest::newAndClearStopARun_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("New") << "New";
    QTest::newRow("Clear") << "Clear";
}

void QuorlFormTest::newAndClearStopARun()
{
    QFETCH(QString, command);
    quorlForm form;
    form.Go_Click();
    form.findChild<QAction*>(command)->trigger();
    QVERIFY(!form.isRunning());
    QVERIFY(form.findChild<QAction*>("Stop")->isChecked());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void QuorlFormTest::newFillsTheExtent()
{
    quorlForm form;
    // A threshold of 1 brings every cell in the extent to life, which makes the random fill
    // predictable.
    form.settings.randThreshold = QStringLiteral("1");
    form.New_Click();
    // The loops go beyond the extent on all sides, to column 0 and columns 38 and 39, and to row 0
    // and rows 33 and 34, to show that New writes nothing there.
    for (int x = 0; x <= 39; ++x)
        for (int y = 0; y <= 34; ++y) {
            const bool visible = x >= 1 && x <= 37 && y >= 1 && y <= 32;
            QCOMPARE(form.world().at(x, y), visible ? Alive : Empty);
        }
    QCOMPARE(form.surface().picture().pixel(374, 324), qRgb(255, 0, 0));
}

void QuorlFormTest::newWithUnreadableThresholdChangesNoCell()
{
    quorlForm form;
    place(form.world(), 1, 1, "o.o/.o.");
    form.settings.randThreshold = QStringLiteral("half");
    // New with such a threshold leaves the pattern as it was instead of filling or emptying the
    // grid.
    form.New_Click();
    QCOMPARE(QString::fromStdString(pictureOf(form.world(), 1, 1, 3, 2)), QStringLiteral("o.o/.o."));
    QVERIFY(!form.isRunning());
}

void QuorlFormTest::clearEmptiesTheExtentOnly()
{
    quorlForm form;
    // The whole array is made alive, including cells outside the extent, so that a Clear reaching
    // too far would leave a trace in column 0, column 38 or row 33.
    std::fill(form.world().bytes().begin(), form.world().bytes().end(), Alive);
    form.Clear_Click();
    QCOMPARE(form.world().at(1, 1), Empty);
    QCOMPARE(form.world().at(37, 32), Empty);
    QCOMPARE(form.world().at(0, 5), Alive);
    QCOMPARE(form.world().at(38, 5), Alive);
    QCOMPARE(form.world().at(5, 33), Alive);
    QCOMPARE(form.surface().picture().pixel(374, 324), qRgb(240, 240, 240));
}

void QuorlFormTest::resizeChangesNoCellAndDrawsNothing()
{
    quorlForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The block lies in the far corner of the old extent and is put into the world without being
    // drawn. A redraw on resizing would turn these four cells red and so change the picture.
    place(form.world(), 36, 31, "oo/oo");
    const QImage before = form.surface().picture().copy();
    form.resize(form.width() + 100, form.height() + 50);
    // The surface takes up the form's growth: 382 + 100 = 482 wide and 332 + 50 = 382 high, which
    // makes room for 47 x 37 cells.
    QTRY_COMPARE(form.surface().width(), 482);
    QCOMPARE(form.world().maxX(), 47);
    QCOMPARE(form.world().maxY(), 37);
    QCOMPARE(QString::fromStdString(pictureOf(form.world(), 36, 31, 2, 2)), QStringLiteral("oo/oo"));
    const QImage after = form.surface().picture();
    // The new picture is cut to the old size before comparing, since images of different sizes are
    // never equal.
    QCOMPARE(after.copy(before.rect()), before);
    QCOMPARE(after.pixel(420, 350), kBackground); // the new area shows the background
}

void QuorlFormTest::immediateRepaintLeavesTheBackground()
{
    quorlForm form;
    form.immediateRepaint();
    const QImage& picture = form.surface().picture();
    QImage white(picture.size(), picture.format());
    white.fill(kBackground);
    QCOMPARE(picture, white);
}

void QuorlFormTest::unusableCellSizeEmptiesTheExtent()
{
    quorlForm form;
    // Zero, text that is no number, and a size far larger than the surface each have to give an
    // empty extent. The commands that follow have no checks of their own: they need only get
    // through with no cell to work on.
    for (const char* text : {"0", "abc", "99999"}) {
        form.settings.cellsize = QString::fromLatin1(text);
        form.initVariables();
        QVERIFY(form.world().extentIsEmpty());
        form.New_Click();
        form.Go_Click();
        form.Timer1_Timer();
    }
}

void QuorlFormTest::exitCloses()
{
    quorlForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    item(form, "exit")->trigger();
    QVERIFY(!form.isVisible());
    // Closing has to stop the timer as well, or it would go on ticking for a form that is no
    // longer shown.
    QVERIFY(!form.timer().isActive());
}

QTEST_MAIN(QuorlFormTest)
#include "tst_quorlform.moc"
