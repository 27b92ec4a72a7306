#include "tests/support/board.h"
#include "tests/support/files.h"
#include "tests/support/mainwindowinside.h"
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

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startsStoppedWithTheGridDrawn();
    void menus();
    void timerTicksEveryTenMillisecondsOnlyWhileRunning_data();
    void timerTicksEveryTenMillisecondsOnlyWhileRunning();
    void goAndStopMoveTheCheckMark();
    void tickWhileStoppedDrawsNothing();
    void tickStepsAndRedrawsWhileRunning();
    void pressWhileRunningIsSeenByTheNextTick();
    void cellsPressedBeyondTheExtentStayFrozen();
    void newAndClearStopARun_data();
    void newAndClearStopARun();
    void newFillsTheExtent();
    void newWithUnreadableThresholdChangesNoCell();
    void clearEmptiesTheExtentOnly();
    void clearLeavesOnlyTheExtentsOutlines();
    void fillsInQuickSuccessionDiffer();
    void resizeChangesNoCellAndDrawsNothing();
    void blankSurfaceLeavesTheBackground();
    void unusableCellSizeEmptiesTheExtent();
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
    QCOMPARE(inside(window).surface.size(), QSize(382, 332));
    QCOMPARE(inside(window).world.maxX(), 37);
    QCOMPARE(inside(window).world.maxY(), 32);
    QVERIFY(!inside(window).generationTimer.isActive());
    QVERIFY(menuItem(window, "stopAction").isChecked());
    QVERIFY(!menuItem(window, "goAction").isChecked());
    QCOMPARE(inside(window).settings.cellSize, QStringLiteral("10"));
    QCOMPARE(inside(window).settings.shape, QStringLiteral("1"));
    QCOMPARE(inside(window).settings.fillThreshold, QStringLiteral("0.5"));

    const QImage& picture = inside(window).surface.picture();
    const QRgb grey = qRgb(240, 240, 240);
    QCOMPARE(picture.pixel(6, 6), grey);      // cell (1, 1)
    QCOMPARE(picture.pixel(374, 324), grey);  // cell (37, 32)
    QCOMPARE(picture.pixel(376, 6), kBackground); // column 38 is not drawn
    QCOMPARE(picture.pixel(6, 326), kBackground); // nor row 33
    QCOMPARE(picture.pixel(10, 10), kBackground); // inside an outline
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
    const QList<Expected> expected = {
        {"fileMenu", "File", {{"newAction", "New", QKeySequence("Ctrl+N")}, {"openAction", "Open", QKeySequence("Ctrl+O")},
                       {"saveAction", "Save", QKeySequence("Ctrl+S")}, {"clearAction", "Clear", QKeySequence()},
                       {"exitAction", "Exit", QKeySequence("Ctrl+Q")}}},
        {"editMenu", "Edit", {{"preferencesAction", "Preferences", QKeySequence()}}},
        {"quorlMenu", "Quorl", {{"aboutAction", "About Quorl", QKeySequence()}, {"goAction", "Go", QKeySequence()},
                                {"stopAction", "Stop", QKeySequence()}}},
    };
    const QList<QAction*> menus = window.menuBar()->actions();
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

void MainWindowTest::timerTicksEveryTenMillisecondsOnlyWhileRunning_data()
{
    QTest::addColumn<QString>("stopping"); // the action that ends the run
    QTest::newRow("Stop") << "stopAction";
    QTest::newRow("New") << "newAction";
    QTest::newRow("Clear") << "clearAction";
}

void MainWindowTest::timerTicksEveryTenMillisecondsOnlyWhileRunning()
{
    QFETCH(QString, stopping);
    MainWindow window;
    QVERIFY(!inside(window).generationTimer.isActive()); // stopped: no periodic work at all
    menuItem(window, "goAction").trigger();
    QVERIFY(inside(window).generationTimer.isActive());
    QCOMPARE(inside(window).generationTimer.interval(), 10);
    QCOMPARE(inside(window).generationTimer.timerType(), Qt::PreciseTimer);
    const int timerId = inside(window).generationTimer.timerId();
    menuItem(window, "goAction").trigger(); // Go while running keeps the rhythm
    QCOMPARE(inside(window).generationTimer.timerId(), timerId);
    window.findChild<QAction*>(stopping)->trigger();
    QVERIFY(!inside(window).generationTimer.isActive());
}

void MainWindowTest::goAndStopMoveTheCheckMark()
{
    MainWindow window;
    menuItem(window, "goAction").trigger();
    QVERIFY(inside(window).generationTimer.isActive());
    QVERIFY(menuItem(window, "goAction").isChecked());
    QVERIFY(!menuItem(window, "stopAction").isChecked());
    menuItem(window, "goAction").trigger(); // Go while running changes nothing
    QVERIFY(inside(window).generationTimer.isActive());
    QVERIFY(menuItem(window, "goAction").isChecked());
    menuItem(window, "stopAction").trigger();
    QVERIFY(!inside(window).generationTimer.isActive());
    QVERIFY(!menuItem(window, "goAction").isChecked());
    QVERIFY(menuItem(window, "stopAction").isChecked());
    menuItem(window, "stopAction").trigger();
    QVERIFY(menuItem(window, "stopAction").isChecked());
}

void MainWindowTest::tickWhileStoppedDrawsNothing()
{
    MainWindow window;
    place(inside(window).world, 4, 4, ".o./.o./.o.");
    const QImage before = inside(window).surface.picture();
    inside(window).tick();
    QCOMPARE(QString::fromStdString(pictureOf(inside(window).world, 4, 4, 3, 3)), QStringLiteral(".o./.o./.o."));
    QCOMPARE(inside(window).surface.picture(), before);
}

void MainWindowTest::tickStepsAndRedrawsWhileRunning()
{
    MainWindow window;
    place(inside(window).world, 4, 4, ".o./.o./.o.");
    chooseMenuItem(window, "goAction");
    inside(window).tick();
    QCOMPARE(QString::fromStdString(pictureOf(inside(window).world, 4, 4, 3, 3)), QStringLiteral(".../ooo/..."));
    const QImage& picture = inside(window).surface.picture();
    QCOMPARE(picture.pixel(36, 46), qRgb(255, 0, 0));    // cell (4, 5) born
    QCOMPARE(picture.pixel(46, 36), qRgb(240, 240, 240)); // cell (5, 4) died
    QVERIFY(inside(window).generationTimer.isActive());
}

// The surface's presses reach the cells while the grid runs, and the next
// generation steps what they made.
void MainWindowTest::pressWhileRunningIsSeenByTheNextTick()
{
    MainWindow window;
    chooseMenuItem(window, "goAction");
    for (const QPoint p : {QPoint(50, 40), QPoint(50, 50), QPoint(50, 60)})
        QTest::mousePress(&inside(window).surface, Qt::LeftButton, {}, p);
    QCOMPARE(QString::fromStdString(pictureOf(inside(window).world, 4, 4, 3, 3)), QStringLiteral(".o./.o./.o."));
    inside(window).tick();
    QCOMPARE(QString::fromStdString(pictureOf(inside(window).world, 4, 4, 3, 3)), QStringLiteral(".../ooo/..."));
}

void MainWindowTest::cellsPressedBeyondTheExtentStayFrozen()
{
    MainWindow window;
    QTest::mousePress(&inside(window).surface, Qt::LeftButton, {}, QPoint(375, 20));
    QTest::mousePress(&inside(window).surface, Qt::LeftButton, {}, QPoint(100, 326));
    QCOMPARE(inside(window).world.at(38, 2), Alive);
    QCOMPARE(inside(window).world.at(10, 33), Alive);
    chooseMenuItem(window, "goAction");
    for (int i = 0; i < 3; ++i)
        inside(window).tick();
    // Lone cells, yet alive: outside the extent nothing is stepped.
    QCOMPARE(inside(window).world.at(38, 2), Alive);
    QCOMPARE(inside(window).world.at(10, 33), Alive);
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
    window.findChild<QAction*>(action)->trigger();
    QVERIFY(!inside(window).generationTimer.isActive());
    QVERIFY(window.findChild<QAction*>("stopAction")->isChecked());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void MainWindowTest::newFillsTheExtent()
{
    MainWindow window;
    inside(window).settings.fillThreshold = QStringLiteral("1");
    chooseMenuItem(window, "newAction");
    for (int x = 0; x <= 39; ++x)
        for (int y = 0; y <= 34; ++y) {
            const bool visible = x >= 1 && x <= 37 && y >= 1 && y <= 32;
            QCOMPARE(inside(window).world.at(x, y), visible ? Alive : Empty);
        }
    QCOMPARE(inside(window).surface.picture().pixel(374, 324), qRgb(255, 0, 0));
}

void MainWindowTest::newWithUnreadableThresholdChangesNoCell()
{
    MainWindow window;
    place(inside(window).world, 1, 1, "o.o/.o.");
    inside(window).settings.fillThreshold = QStringLiteral("half");
    chooseMenuItem(window, "newAction");
    QCOMPARE(QString::fromStdString(pictureOf(inside(window).world, 1, 1, 3, 2)), QStringLiteral("o.o/.o."));
    QVERIFY(!inside(window).generationTimer.isActive());
}

void MainWindowTest::clearEmptiesTheExtentOnly()
{
    MainWindow window;
    std::fill(inside(window).world.bytes().begin(), inside(window).world.bytes().end(), Alive);
    chooseMenuItem(window, "clearAction");
    QCOMPARE(inside(window).world.at(1, 1), Empty);
    QCOMPARE(inside(window).world.at(37, 32), Empty);
    QCOMPARE(inside(window).world.at(0, 5), Alive);
    QCOMPARE(inside(window).world.at(38, 5), Alive);
    QCOMPARE(inside(window).world.at(5, 33), Alive);
    QCOMPARE(inside(window).surface.picture().pixel(374, 324), qRgb(240, 240, 240));
}

void MainWindowTest::clearLeavesOnlyTheExtentsOutlines()
{
    MainWindow window;
    inside(window).settings.fillThreshold = QStringLiteral("1");
    chooseMenuItem(window, "newAction");
    inside(window).surface.horizontalLine(0, 381, 10, qRgb(0, 255, 0));
    QTest::mousePress(&inside(window).surface, Qt::LeftButton, {}, QPoint(2, 60)); // column 0, outside the extent
    inside(window).surface.resize(203, 151); // the extent shrinks to 19 x 14; the old outlines stay drawn
    chooseMenuItem(window, "clearAction");

    // What a blank surface of that size shows with the extent's empty cells drawn on it.
    DrawingSurface expected;
    expected.resize(203, 151);
    expected.clear();
    auto world = std::make_unique<World>();
    world->setExtent(203, 151, 10);
    CellPainter painter(*world, expected, inside(window).settings);
    painter.drawAllCells();
    QCOMPARE(inside(window).world.maxX(), 19);
    QCOMPARE(inside(window).surface.picture(), expected.picture());
}

void MainWindowTest::fillsInQuickSuccessionDiffer()
{
    MainWindow window;
    std::vector<std::string> fills;
    for (int i = 0; i < 5; ++i) {
        chooseMenuItem(window, "newAction");
        fills.push_back(pictureOf(inside(window).world, 1, 1, 37, 32));
    }
    std::sort(fills.begin(), fills.end());
    QVERIFY2(std::adjacent_find(fills.begin(), fills.end()) == fills.end(), "two fills gave the same grid");
}

void MainWindowTest::resizeChangesNoCellAndDrawsNothing()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    place(inside(window).world, 36, 31, "oo/oo");
    const QImage before = inside(window).surface.picture().copy();
    window.resize(window.width() + 100, window.height() + 50);
    QTRY_COMPARE(inside(window).surface.width(), 482);
    QCOMPARE(inside(window).world.maxX(), 47);
    QCOMPARE(inside(window).world.maxY(), 37);
    QCOMPARE(QString::fromStdString(pictureOf(inside(window).world, 36, 31, 2, 2)), QStringLiteral("oo/oo"));
    const QImage after = inside(window).surface.picture();
    QCOMPARE(after.copy(before.rect()), before);
    QCOMPARE(after.pixel(420, 350), kBackground); // the new area shows the background
}

void MainWindowTest::blankSurfaceLeavesTheBackground()
{
    MainWindow window;
    inside(window).surface.clear();
    const QImage& picture = inside(window).surface.picture();
    QImage white(picture.size(), picture.format());
    white.fill(kBackground);
    QCOMPARE(picture, white);
}

void MainWindowTest::unusableCellSizeEmptiesTheExtent()
{
    MainWindow window;
    for (const char* text : {"0", "abc", "99999"}) {
        inside(window).settings.cellSize = QString::fromLatin1(text);
        inside(window).updateExtent();
        QVERIFY(inside(window).world.extentIsEmpty());
        chooseMenuItem(window, "newAction");
        chooseMenuItem(window, "goAction");
        inside(window).tick();
    }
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
    place(inside(window).world, 4, 4, ".o./.o./.o.");
    inside(window).surface.resize(size);
    QTRY_VERIFY(inside(window).world.extentIsEmpty());
    chooseMenuItem(window, "goAction");
    inside(window).tick();
    QCOMPARE(QString::fromStdString(pictureOf(inside(window).world, 4, 4, 3, 3)), QStringLiteral(".o./.o./.o."));
}

void MainWindowTest::aWindowSqueezedToItsMenuBarStopsTheGrid()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(300, window.menuBar()->height());
    QTRY_VERIFY(inside(window).world.extentIsEmpty()); // nearest(0 / 10) - 1 = -1
    window.resize(300, window.menuBar()->height() + 100);
    QTRY_COMPARE(inside(window).world.maxY(), 9);
    QCOMPARE(inside(window).world.maxX(), 29);
}

void MainWindowTest::exitCloses()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // While it runs: a frame is on its way when the window goes.
    menuItem(window, "goAction").trigger();
    inside(window).tick();
    menuItem(window, "exitAction").trigger();
    QVERIFY(!window.isVisible());
    QVERIFY(!inside(window).generationTimer.isActive());
    QCOMPARE(inside(window).surface.framePacer().state(), FramePacer::State::Finished);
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
    QTest::newRow("a pattern text") << 0 << false << "x = 3, y = 1\r3o!" << true;
    QTest::newRow("a web address and its text") << 1 << false << "https://example.org/blinker.cells" << false;
}

void MainWindowTest::dropOpensOneLocalFileOrAText()
{
    QFETCH(int, files);
    QFETCH(bool, local);
    QFETCH(QString, text);
    QFETCH(bool, opens);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("blinker.cells"));
    writeFile(file, "OOO\n");
    MainWindow window;
    QMimeData data;
    QList<QUrl> urls;
    for (int i = 0; i < files; ++i)
        urls << (local ? QUrl::fromLocalFile(file) : QUrl(QStringLiteral("https://example.org/blinker.cells")));
    if (!urls.isEmpty())
        data.setUrls(urls);
    if (!text.isEmpty())
        data.setText(text);
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&window, &enter);
    QCOMPARE(enter.isAccepted(), opens);
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&window, &drop);
    // The blinker, centred in the 37 x 32 extent, once the drop is over.
    if (opens)
        QTRY_COMPARE(QString::fromStdString(pictureOf(inside(window).world, 18, 16, 3, 1)), QStringLiteral("ooo"));
    else {
        QTest::qWait(20);
        QCOMPARE(QString::fromStdString(pictureOf(inside(window).world, 18, 16, 3, 1)), QStringLiteral("..."));
    }
}

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
