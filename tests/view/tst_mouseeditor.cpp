/*
 * Checks how mouse presses change the cells of a world and the picture painted of them. A
 * simulated press makes the surface emit its signal, which the fixture hands to the editor; the
 * tests then read the result back from the world's bytes and from pixels of the surface's picture.
 * Positions far off the surface go straight to the editor instead. Painter and editor are given
 * the same world and settings, so a test changes the cell size for both by writing one string.
 * Each test builds its own fixture, so no cell or setting carries over.
 */
#include "platform/language.h"
#include "tests/support/board.h"
#include "view/cellpainter.h"
#include "view/drawingsurface.h"
#include "view/mouseeditor.h"
#include "view/settings.h"
#include "world/world.h"

#include <QGuiApplication>
#include <QTest>

#include <memory>

using namespace quorl;
using namespace quorl::test;

namespace {

// qRgb sets alpha to 255, so a pixel has to be opaque as well as of the right colour to compare
// equal.
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kEmptyGrey = qRgb(240, 240, 240);

// The mouse editing over a world, an unshown surface and a painter, with
// the surface's presses handed to it and the extent and grid the main
// window starts with: 37 by 32 cells of size 10, drawn empty.
struct Editing {
    Editing()
    {
        // This has to come before setCellSize, which computes the extent from the surface's width
        // and height.
        surface.resize(382, 332);
        QObject::connect(&surface, &DrawingSurface::pressed, [this](QPointF position) { editor.press(position); });
        setCellSize(QStringLiteral("10"));
    }
    // The cell size, and the extent that follows from it.
    void setCellSize(const QString& size)
    {
        // Stored first because cellSizeOf reads it for the extent on the next line. The surface is
        // cleared before drawing so that nothing painted at the old size stays between the new
        // cells.
        settings.cellSize = size;
        world->setExtent(surface.width(), surface.height(), cellSizeOf(settings));
        surface.clear();
        painter.drawAllCells();
    }
    QRgb pixel(int x, int y) { return surface.picture().pixel(x, y); }

    // The order of these members matters: C++ initialises them as declared, and painter and editor
    // are built from the ones above them. Moved below, world would be dereferenced before it
    // exists.
    std::unique_ptr<World> world = std::make_unique<World>();
    DrawingSurface surface;
    Settings settings;
    CellPainter painter{*world, surface, settings};
    MouseEditor editor{*world, painter, settings};
};

} // namespace

class MouseEditingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pressSelectsTheNearestCell_data();
    void pressSelectsTheNearestCell();
    void secondPressRestoresTheCell();
    void pressMakesAnyOtherByteAlive_data();
    void pressMakesAnyOtherByteAlive();
    void everyButtonAndModifierToggles_data();
    void everyButtonAndModifierToggles();
    void draggingTogglesOnce();
    void cellsBeyondTheExtentAreToggled();
    void pressesOutsideTheArrayOrWithoutACellSizeAreIgnored();
    void theArraysLastIndexIsTheLastCellPressed_data();
    void theArraysLastIndexIsTheLastCellPressed();
};

// Run in the user's language, as the program is: a second run in a
// right-to-left one finds the same cells and pixels.
void MouseEditingTest::initTestCase()
{
    installTranslations();
    // Without this check, a run in a right-to-left language could pass while still laid out left
    // to right.
    QCOMPARE(QGuiApplication::layoutDirection(), QLocale::system().textDirection());
}

// Positions are divided by the cell size and rounded, with exact halves going to the even number:
// at size 10, x = 25 is 2.5 and gives 2, while x = 35 is 3.5 and gives 4.
void MouseEditingTest::pressSelectsTheNearestCell_data()
{
    QTest::addColumn<QString>("cellSize");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("cell");

    QTest::newRow("centre of (3, 2)") << "10" << QPoint(30, 20) << QPoint(3, 2);
    QTest::newRow("2.5 goes to 2") << "10" << QPoint(25, 20) << QPoint(2, 2);
    QTest::newRow("3.5 goes to 4") << "10" << QPoint(35, 20) << QPoint(4, 2);
    QTest::newRow("1.5 goes to 2") << "10" << QPoint(15, 15) << QPoint(2, 2);
    QTest::newRow("half a cell from the corner") << "10" << QPoint(5, 5) << QPoint(0, 0);
    QTest::newRow("next to the corner") << "10" << QPoint(1, 2) << QPoint(0, 0);
    QTest::newRow("6 is column 1") << "10" << QPoint(6, 14) << QPoint(1, 1);
    QTest::newRow("size 5, x = 7") << "5" << QPoint(7, 20) << QPoint(1, 4);
    QTest::newRow("size 5, x = 8") << "5" << QPoint(8, 20) << QPoint(2, 4);
}

void MouseEditingTest::pressSelectsTheNearestCell()
{
    QFETCH(QString, cellSize);
    QFETCH(QPoint, press);
    QFETCH(QPoint, cell);
    Editing editing;
    editing.setCellSize(cellSize);
    QTest::mousePress(&editing.surface, Qt::LeftButton, {}, press);
    // Looks at the neighbours too, so a press that changed a second cell nearby fails. The cell of
    // a new data row must lie within 0 to 5 both ways, or its change goes unseen here.
    for (int x = 0; x <= 5; ++x)
        for (int y = 0; y <= 5; ++y)
            QCOMPARE(editing.world->at(x, y), QPoint(x, y) == cell ? Alive : Empty);
    const int c = cellSize.toInt();
    // In row 0 the outline's top edge is above the surface, at minus h, so the check below clamps
    // y to 0 and reads the right-hand edge there.
    const int h = CellPainter::halfSize(c);
    // The top-right corner of the outline, which is on the surface even for column 0 and row 0.
    QCOMPARE(editing.pixel(c * cell.x() + h, std::max(c * cell.y() - h, 0)), kRed);
}

void MouseEditingTest::secondPressRestoresTheCell()
{
    Editing editing;
    QTest::mousePress(&editing.surface, Qt::LeftButton, {}, QPoint(30, 20));
    QCOMPARE(editing.pixel(26, 16), kRed);
    // One pixel off the first press on purpose: 3.1 and 2.1 still round to cell (3, 2).
    QTest::mousePress(&editing.surface, Qt::LeftButton, {}, QPoint(31, 21));
    QCOMPARE(editing.world->at(3, 2), Empty);
    QCOMPARE(editing.pixel(26, 16), kEmptyGrey);
}

// The toggle is not a flip between two values: Alive becomes Empty, and anything else becomes
// Alive.
void MouseEditingTest::pressMakesAnyOtherByteAlive_data()
{
    QTest::addColumn<int>("state");
    QTest::newRow("newborn") << 2;
    QTest::newRow("dying") << 3;
    QTest::newRow("byte 7") << 7;
}

void MouseEditingTest::pressMakesAnyOtherByteAlive()
{
    QFETCH(int, state);
    Editing editing;
    editing.world->at(3, 2) = CellState(state);
    QTest::mousePress(&editing.surface, Qt::LeftButton, {}, QPoint(30, 20));
    QCOMPARE(editing.world->at(3, 2), Alive);
}

void MouseEditingTest::everyButtonAndModifierToggles_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("right") << Qt::RightButton << Qt::KeyboardModifiers();
    QTest::newRow("middle") << Qt::MiddleButton << Qt::KeyboardModifiers();
    QTest::newRow("shift") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("ctrl") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier);
}

void MouseEditingTest::everyButtonAndModifierToggles()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    Editing editing;
    QTest::mousePress(&editing.surface, button, modifiers, QPoint(30, 20));
    QCOMPARE(editing.world->at(3, 2), Alive);
    // A release must not toggle. If it did, the cell would go Alive, Empty, Alive, and the last
    // comparison would fail.
    QTest::mouseRelease(&editing.surface, button, modifiers, QPoint(30, 20));
    QTest::mousePress(&editing.surface, button, modifiers, QPoint(30, 20));
    QCOMPARE(editing.world->at(3, 2), Empty);
}

void MouseEditingTest::draggingTogglesOnce()
{
    Editing editing;
    QTest::mousePress(&editing.surface, Qt::LeftButton, {}, QPoint(30, 20));
    QTest::mouseMove(&editing.surface, QPoint(60, 20));
    QTest::mouseMove(&editing.surface, QPoint(90, 50));
    QTest::mouseRelease(&editing.surface, Qt::LeftButton, {}, QPoint(90, 50));
    // The block starts at (2, 1) and is 8 columns by 5 rows, so it also holds (6, 2) and (9, 5),
    // the cells the drag passed over and ended on.
    QCOMPARE(QString::fromStdString(pictureOf(*editing.world, 2, 1, 8, 5)),
             QStringLiteral("......../.o....../......../......../........"));
}

void MouseEditingTest::cellsBeyondTheExtentAreToggled()
{
    Editing editing;
    QCOMPARE(editing.world->maxX(), 37);
    QCOMPARE(editing.world->maxY(), 32);
    // 37.5 rounds to column 38 and, in the next press, 32.6 to row 33, each one past the extent.
    QTest::mousePress(&editing.surface, Qt::LeftButton, {}, QPoint(375, 20));
    QTest::mousePress(&editing.surface, Qt::LeftButton, {}, QPoint(100, 326));
    QCOMPARE(editing.world->at(38, 2), Alive);
    QCOMPARE(editing.world->at(10, 33), Alive);
    QCOMPARE(editing.pixel(376, 16), kRed); // the part of the outline on the surface
    QCOMPARE(editing.pixel(96, 329), kRed);
}

void MouseEditingTest::pressesOutsideTheArrayOrWithoutACellSizeAreIgnored()
{
    Editing editing;
    // Written directly, not through setCellSize, so the extent and the picture stay as they were
    // and any difference found later comes from a press.
    editing.settings.cellSize = QStringLiteral("5");
    const std::vector<CellState> before(editing.world->bytes().begin(), editing.world->bytes().end());
    const QImage picture = editing.surface.picture().copy();
    editing.editor.press(QPointF(5008, 20)); // column 1002
    editing.editor.press(QPointF(5005, 20)); // column 1001, which would be cell (0, 5)
    editing.editor.press(QPointF(20, 5003)); // row 1001
    editing.settings.cellSize = QStringLiteral("abc");
    QTest::mousePress(&editing.surface, Qt::LeftButton, {}, QPoint(30, 20));
    editing.settings.cellSize = QStringLiteral("0");
    QTest::mousePress(&editing.surface, Qt::LeftButton, {}, QPoint(30, 20));
    QVERIFY(std::equal(before.begin(), before.end(), editing.world->bytes().begin()));
    QCOMPARE(editing.surface.picture(), picture);
    // The same editor still takes a valid press, so the presses above were ignored for their
    // position or cell size.
    editing.settings.cellSize = QStringLiteral("5");
    editing.editor.press(QPointF(5000, 5000)); // the last index of the array
    QCOMPARE(editing.world->at(1000, 1000), Alive);
}

void MouseEditingTest::theArraysLastIndexIsTheLastCellPressed_data()
{
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<QPoint>("cell"); // (-1, -1): none
    const QPoint none(-1, -1);
    // At size 5 the limit lies between 5002, which is 1000.4 and rounds to 1000, and 5003, which
    // is 1000.6 and rounds to 1001.
    QTest::newRow("column 1000") << QPointF(5002, 20) << QPoint(1000, 4);
    QTest::newRow("row 1000") << QPointF(20, 5002) << QPoint(4, 1000);
    QTest::newRow("column 1001") << QPointF(5003, 20) << none;
    QTest::newRow("row 1001") << QPointF(20, 5003) << none;
    QTest::newRow("both 1001") << QPointF(5005, 5005) << none;
    // Negative positions are not refused like those past the end: -40 is column -8, which becomes
    // 0.
    QTest::newRow("left of the surface") << QPointF(-40, 20) << QPoint(0, 4);
}

void MouseEditingTest::theArraysLastIndexIsTheLastCellPressed()
{
    QFETCH(QPointF, press);
    QFETCH(QPoint, cell);
    Editing editing;
    editing.settings.cellSize = QStringLiteral("5");
    const std::optional<QPoint> found = editing.editor.cellAt(press);
    // (-1, -1) can stand for no cell because a cell found never has a negative index.
    QCOMPARE(found.value_or(QPoint(-1, -1)), cell);
}

QTEST_MAIN(MouseEditingTest)
#include "tst_mouseeditor.moc"
