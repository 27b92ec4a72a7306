/*
 * Drives a real main window through its menus, resizes and drops, and reads the outcome from the
 * run behind it: its world of cells, its drawing surface and its generation timer. Each test
 * builds its own window on the stack, so cells and check marks do not pass from one to the next.
 * What is done at once is compared directly, while sizes and opened patterns that may arrive later
 * through the event loop are polled with the QTRY macros.
 */
#include "tests/support/board.h"
#include "tests/support/files.h"
#include "tests/support/menuitems.h"
#include "ui/mainwindow.h"
#include "view/drawingsurface.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <memory>

using namespace quorl;
using namespace quorl::test;

// Qt Test calls the private slots as tests in the order declared. A slot whose name ends in _data
// is not a test itself: it fills the table of rows for the slot of the same name, which then runs
// once per row.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startsStoppedWithTheGridDrawn();
    void menus();
    void goAndStopMoveTheCheckMark();
    void newAndClearStopARun_data();
    void newAndClearStopARun();
    void resizeChangesNoCellAndDrawsNothing();
    void aSurfaceOfNoSizeShowsNoCells_data();
    void aSurfaceOfNoSizeShowsNoCells();
    void aWindowSqueezedToItsMenuBarStopsTheGrid();
    void exitCloses();
    void dropOpensOneLocalFileOrAText_data();
    void dropOpensOneLocalFileOrAText();
};

void MainWindowTest::startsStoppedWithTheGridDrawn()
{
    MainWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Quorl"));
    // The window is never shown here, so its size and first drawing must be ready after
    // construction. The extent follows from ten pixels a cell: nearest(382 / 10) - 1 = 37 and
    // nearest(332 / 10) - 1 = 32.
    QCOMPARE(window.run().surface().size(), QSize(382, 332));
    QCOMPARE(window.run().world().maxX(), 37);
    QCOMPARE(window.run().world().maxY(), 32);
    QVERIFY(!window.run().generationTimer().isActive());
    QVERIFY(menuItem(window, "stopAction").isChecked());
    QVERIFY(!menuItem(window, "goAction").isChecked());
    // The run's empty grid, drawn on the window's surface.
    QCOMPARE(window.run().surface().picture().pixel(374, 324), qRgb(240, 240, 240)); // cell (37, 32)
    QCOMPARE(window.run().surface().accessibleDescription(),
             QStringLiteral("37 by 32 cells shown, 0 of them alive; stopped."));
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void MainWindowTest::menus()
{
    MainWindow window;
    struct Expected {
        const char* menu;
        const char* title;
        QList<std::tuple<const char*, const char*, QKeySequence>> items;
    };
    // The order of menus and items counts, because both are compared by index. An empty
    // QKeySequence asserts that the item has no shortcut.
    const QList<Expected> expected = {
        {"fileMenu", "File", {{"newAction", "New", QKeySequence("Ctrl+N")}, {"openAction", "Open", QKeySequence("Ctrl+O")},
                       {"saveAction", "Save", QKeySequence("Ctrl+S")}, {"clearAction", "Clear", QKeySequence()},
                       {"exitAction", "Exit", QKeySequence("Ctrl+Q")}}},
        {"editMenu", "Edit", {{"preferencesAction", "Preferences", QKeySequence()}}},
        {"quorlMenu", "Quorl", {{"aboutAction", "About Quorl", QKeySequence()}, {"goAction", "Go", QKeySequence()},
                                {"stopAction", "Stop", QKeySequence()}}},
    };
    const QList<QAction*> menus = window.menuBar()->actions();
    // QCOMPARE returns from the test on failure, so a differing count ends it before the loop can
    // index past the expected list. The item count below guards the inner loop likewise, and since
    // actions() includes separators, adding one would fail there.
    QCOMPARE(menus.size(), expected.size());
    for (int m = 0; m < menus.size(); ++m) {
        QMenu* menu = menus[m]->menu();
        QCOMPARE(menu->objectName(), QString::fromLatin1(expected[m].menu));
        // The captions, once the access keys' marks are taken out.
        QCOMPARE(QString(menu->title()).remove(QLatin1Char('&')), QString::fromLatin1(expected[m].title));
        const QList<QAction*> items = menu->actions();
        QCOMPARE(items.size(), expected[m].items.size());
        for (int i = 0; i < items.size(); ++i) {
            const auto& [name, caption, shortcut] = expected[m].items[i];
            QCOMPARE(items[i]->objectName(), QString::fromLatin1(name));
            QCOMPARE(QString(items[i]->text()).remove(QLatin1Char('&')), QString::fromLatin1(caption));
            QCOMPARE(items[i]->shortcut(), shortcut);
            QVERIFY(items[i]->isEnabled());
        }
    }
}

void MainWindowTest::goAndStopMoveTheCheckMark()
{
    MainWindow window;
    menuItem(window, "goAction").trigger();
    QVERIFY(window.run().generationTimer().isActive());
    QVERIFY(menuItem(window, "goAction").isChecked());
    QVERIFY(!menuItem(window, "stopAction").isChecked());
    menuItem(window, "goAction").trigger(); // Go while running changes nothing
    QVERIFY(window.run().generationTimer().isActive());
    QVERIFY(menuItem(window, "goAction").isChecked());
    menuItem(window, "stopAction").trigger();
    QVERIFY(!window.run().generationTimer().isActive());
    QVERIFY(!menuItem(window, "goAction").isChecked());
    QVERIFY(menuItem(window, "stopAction").isChecked());
    // Triggering a lone checkable action flips its mark, so a second Stop would clear it unless
    // the action keeps its mark when already chosen.
    menuItem(window, "stopAction").trigger();
    QVERIFY(menuItem(window, "stopAction").isChecked());
}

void MainWindowTest::newAndClearStopARun_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("New") << "newAction";
    QTest::newRow("Clear") << "clearAction";
}

void MainWindowTest::newAndClearStopARun()
{
    QFETCH(QString, action);
    MainWindow window;
    chooseMenuItem(window, "goAction");
    // The row holds the action's object name, not its caption; findChild gives null for an unknown
    // name, and the call would then crash.
    window.findChild<QAction*>(action)->trigger();
    QVERIFY(!window.run().generationTimer().isActive());
    QVERIFY(window.findChild<QAction*>("stopAction")->isChecked());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void MainWindowTest::resizeChangesNoCellAndDrawsNothing()
{
    MainWindow window;
    window.show();
    // A hidden widget gets its resize event only when it is shown, so the window must be on screen
    // before its size is changed.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The block covers columns 36 to 37 and rows 31 to 32, the last corner of the old extent,
    // where a shift or clipping would show first.
    place(window.run().world(), 36, 31, "oo/oo");
    const QImage before = window.run().surface().picture().copy();
    window.resize(window.width() + 100, window.height() + 50);
    QTRY_COMPARE(window.run().surface().width(), 482);
    // The surface grows to 482 x 382, so the extent becomes 48 - 1 = 47 by 38 - 1 = 37.
    QCOMPARE(window.run().world().maxX(), 47);
    QCOMPARE(window.run().world().maxY(), 37);
    QCOMPARE(QString::fromStdString(pictureOf(window.run().world(), 36, 31, 2, 2)), QStringLiteral("oo/oo"));
    const QImage after = window.run().surface().picture();
    // The new picture is larger, so just the rectangle of the old one is compared, pixel for
    // pixel.
    QCOMPARE(after.copy(before.rect()), before);
    QCOMPARE(after.pixel(420, 350), kBackground); // the new area shows the background
}

void MainWindowTest::aSurfaceOfNoSizeShowsNoCells_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("0 x 0") << QSize(0, 0);
    QTest::newRow("1 x 0") << QSize(1, 0);
    QTest::newRow("0 x 1") << QSize(0, 1);
}

void MainWindowTest::aSurfaceOfNoSizeShowsNoCells()
{
    QFETCH(QSize, size);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // An upright bar of three would turn into a level one under the Life rules, so finding it
    // unchanged after the tick shows that no generation was worked out.
    place(window.run().world(), 4, 4, ".o./.o./.o.");
    // The surface itself is resized, not the window, to reach sizes such as 1 x 0 that differ in
    // one direction only.
    window.run().surface().resize(size);
    QTRY_VERIFY(window.run().world().extentIsEmpty());
    chooseMenuItem(window, "goAction");
    window.run().tick();
    QCOMPARE(QString::fromStdString(pictureOf(window.run().world(), 4, 4, 3, 3)), QStringLiteral(".o./.o./.o."));
}

void MainWindowTest::aWindowSqueezedToItsMenuBarStopsTheGrid()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(300, window.menuBar()->height());
    QTRY_VERIFY(window.run().world().extentIsEmpty()); // nearest(0 / 10) - 1 = -1
    // The menu bar keeps its height, which leaves 300 x 100 for the surface: 30 - 1 = 29 columns
    // and 10 - 1 = 9 rows. The grid must recover from the empty extent.
    window.resize(300, window.menuBar()->height() + 100);
    QTRY_COMPARE(window.run().world().maxY(), 9);
    QCOMPARE(window.run().world().maxX(), 29);
}

void MainWindowTest::exitCloses()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // While it runs: a frame is on its way when the window goes.
    menuItem(window, "goAction").trigger();
    window.run().tick();
    menuItem(window, "exitAction").trigger();
    // Closing hides the window, but the object lives on the stack until the test ends, so its run
    // can still be examined.
    QVERIFY(!window.isVisible());
    QVERIFY(!window.run().generationTimer().isActive());
    QCOMPARE(window.run().surface().framePacer().state(), FramePacer::State::Finished);
}

void MainWindowTest::dropOpensOneLocalFileOrAText_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<bool>("local");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("opens");
    QTest::newRow("one local file") << 1 << true << "" << true;
    QTest::newRow("two files") << 2 << true << "" << false;
    QTest::newRow("a web address") << 1 << false << "" << false;
    // Run-length text for three live cells in a row, with a bare carriage return as its line end.
    // It gives the same pattern as the file, so one expected picture serves both.
    QTest::newRow("a pattern text") << 0 << false << "x = 3, y = 1\r3o!" << true;
    // The text alone does not rescue a drop that also carries a web address.
    QTest::newRow("a web address and its text") << 1 << false << "https://example.org/blinker.cells" << false;
}

void MainWindowTest::dropOpensOneLocalFileOrAText()
{
    QFETCH(int, files);
    QFETCH(bool, local);
    QFETCH(QString, text);
    QFETCH(bool, opens);
    // Declared before the window and so destroyed after it: the file stays on disk for as long as
    // the window might still read it.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("blinker.cells"));
    writeFile(file, "OOO\n");
    MainWindow window;
    QMimeData data;
    QList<QUrl> urls;
    // Two files means the same valid path twice, so the number of addresses is the sole reason to
    // refuse them.
    for (int i = 0; i < files; ++i)
        urls << (local ? QUrl::fromLocalFile(file) : QUrl(QStringLiteral("https://example.org/blinker.cells")));
    // A format is set only when the row has it, so that it is otherwise absent rather than present
    // but empty.
    if (!urls.isEmpty())
        data.setUrls(urls);
    if (!text.isEmpty())
        data.setText(text);
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, {});
    // The enter event has to come first, since QApplication hands a drop to the widget that
    // accepted the drag.
    QApplication::sendEvent(&window, &enter);
    QCOMPARE(enter.isAccepted(), opens);
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&window, &drop);
    // The blinker, centred in the 37 x 32 extent, once the drop is over.
    if (opens)
        QTRY_COMPARE(QString::fromStdString(pictureOf(window.run().world(), 18, 16, 3, 1)), QStringLiteral("ooo"));
    else {
        // Opening happens after the drop has returned, so an immediate look would pass even if a
        // pattern were on its way. Columns 18 to 20 leave 17 free on either side of 37; row 16 has
        // 15 rows above it and 16 below.
        QTest::qWait(20);
        QCOMPARE(QString::fromStdString(pictureOf(window.run().world(), 18, 16, 3, 1)), QStringLiteral("..."));
    }
}

// Creates the QApplication that widgets need and runs the class. The moc output is included below
// because a Q_OBJECT class defined in a source file needs its meta-object code compiled in the
// same unit.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
