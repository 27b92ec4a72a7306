// A run of the main window as large as the screen makes it: whatever the
// window system, after Stop the window shows exactly the grid.
#include "tests/support/screen.h"
#include "ui/mainwindow.h"

#include <QTest>

using namespace quorl;
using namespace quorl::test;

class FullScreenRunTest : public QObject {
    Q_OBJECT
private slots:
    void afterStopTheWindowShowsTheGrid_data();
    void afterStopTheWindowShowsTheGrid();
};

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
    window.settings.cellSize = QStringLiteral("5");
    window.settings.shape = shape;
    window.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(window.surface().width() > 382, 10000);
    window.blankSurface();
    window.newRandomGrid();
    // A fresh soup, its changes all over the screen at every generation.
    window.go();
    QTest::qWait(2000);
    window.stop();

    // The same grid drawn whole on a surface of its own.
    DrawingSurface reference;
    reference.resize(window.surface().size());
    reference.clear();
    CellPainter(window.world(), reference, window.settings).drawAllCells();
    const QImage expected = reference.picture().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(window.surface().picture().convertToFormat(QImage::Format_RGB32), expected);
    QTRY_COMPARE_WITH_TIMEOUT(shownOnScreen(window, window.surface()), expected, 10000);
    window.close(); // as a user ends the program
}

QTEST_MAIN(FullScreenRunTest)
#include "tst_fullscreenrun.moc"
