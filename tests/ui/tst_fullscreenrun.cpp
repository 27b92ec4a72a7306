// A run of the main window as large as the screen makes it: whatever the
// window system, each tick of the timer is one generation, and after Stop
// the window shows exactly the grid.
#include "display/lastframe.h"
#include "tests/support/menuitems.h"
#include "tests/support/referencestep.h"
#include "tests/support/screen.h"
#include "ui/mainwindow.h"

#include <QTest>

#include <algorithm>

using namespace quorl;
using namespace quorl::test;

class FullScreenRunTest : public QObject {
    Q_OBJECT
private slots:
    // As the program does: the main window's close waits for its last frame.
    void initTestCase() { installLastFrameWait(); }
    void eachTickIsOneGeneration();
    void afterStopTheWindowShowsTheGrid_data();
    void afterStopTheWindowShowsTheGrid();
};

void FullScreenRunTest::eachTickIsOneGeneration()
{
    MainWindow window;
    window.run().setSettings({.cellSize = QStringLiteral("5")});
    window.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(window.run().surface().width() > 382, 10000);
    chooseMenuItem(window, "newAction");
    World expected = window.run().world();
    // Counted after the window's own handler of the tick has run.
    int ticks = 0;
    connect(&window.run().generationTimer(), &QTimer::timeout, this, [&ticks] { ++ticks; });
    chooseMenuItem(window, "goAction");
    // Long enough for frames of the whole screen to come between ticks, and
    // for late ticks where they cost the program its turn.
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 60, 30000);
    chooseMenuItem(window, "stopAction");
    for (int i = 0; i < ticks; ++i)
        referenceGeneration(expected);
    QVERIFY2(std::ranges::equal(window.run().world().bytes(), expected.bytes()),
             qPrintable(QStringLiteral("the cells after %1 ticks are not those of %1 generations").arg(ticks)));
    window.close();
}

void FullScreenRunTest::afterStopTheWindowShowsTheGrid_data()
{
    QTest::addColumn<QString>("shape");
    QTest::newRow("squares") << QStringLiteral("1");
    QTest::newRow("circles") << QStringLiteral("0");
}

void FullScreenRunTest::afterStopTheWindowShowsTheGrid()
{
    QFETCH(QString, shape);
    MainWindow window;
    window.run().setSettings({.cellSize = QStringLiteral("5"), .shape = shape});
    window.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(window.run().surface().width() > 382, 10000);
    window.run().surface().clear();
    chooseMenuItem(window, "newAction");
    // A fresh soup, its changes all over the screen at every generation.
    chooseMenuItem(window, "goAction");
    QTest::qWait(2000);
    chooseMenuItem(window, "stopAction");

    // The same grid drawn whole on a surface of its own.
    DrawingSurface reference;
    reference.resize(window.run().surface().size());
    reference.clear();
    CellPainter(window.run().world(), reference, window.run().settings()).drawAllCells();
    const QImage expected = reference.picture().convertToFormat(QImage::Format_RGB32);
    QVERIFY2(pictureDifference(window.run().surface().picture(), expected).isEmpty(),
             qPrintable(QStringLiteral("drawn: ") + pictureDifference(window.run().surface().picture(), expected)));
    QTRY_VERIFY2_WITH_TIMEOUT(pictureDifference(shownOnScreen(window, window.run().surface()), expected).isEmpty(),
                              qPrintable(QStringLiteral("shown: ") +
                                         pictureDifference(shownOnScreen(window, window.run().surface()), expected)),
                              10000);
    window.close(); // as a user ends the program
}

QTEST_MAIN(FullScreenRunTest)
#include "tst_fullscreenrun.moc"
