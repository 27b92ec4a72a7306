/*
 * Draws cells into an offscreen picture and checks the pixels, by hand-counted positions for
 * single shapes and by comparing two ways of drawing for whole grids. A test writes cell bytes
 * into a Canvas's world, has its painter draw, and reads the surface's picture back. The comparing
 * tests start two canvases from the same bytes and demand equal pictures. A generation is always
 * markGeneration first, then commitAndDraw, or commitGeneration into a sink where the commit
 * itself shall draw nothing. Drawing also adds to a region on the surface that processing events
 * empties, so a test that measures one generation's region processes events before it and reads
 * the region before processing more.
 */
#include "display/windowbuffers.h"
#include "platform/language.h"
#include "tests/support/board.h"
#include "tests/support/drawingsurfaceinside.h"
#include "view/cellpainter.h"
#include "view/drawingsurface.h"

#include <QGuiApplication>
#include <QTest>

#include <functional>
#include <memory>
#include <random>

using namespace quorl;
using namespace quorl::test;

namespace {

// qRgb sets full opacity, and the comparisons with it are exact: a blended or antialiased red
// would not be counted.
constexpr QRgb kRed = qRgb(255, 0, 0);

// A world, an unshown surface and a painter over them, as the main window has.
struct Canvas {
    // At cell size 10 the default of 382 x 332 pixels gives an extent of 37 x 32 cells, and leaves
    // part of column 38 and row 33 visible, so that drawing too far would show.
    explicit Canvas(QSize size = QSize(382, 332))
    {
        surface.resize(size);
        surface.clear();
    }
    // Members are initialised in the order they are declared, so the world, surface and settings
    // have to stand above the painter that is built from them.
    std::unique_ptr<World> world = std::make_unique<World>();
    DrawingSurface surface;
    Settings settings;
    // The tests change the settings after this line and expect the next drawing to follow them, so
    // the painter has to read this very object and not values taken at construction.
    CellPainter painter{*world, surface, settings};

    // The position must lie inside the picture, as QImage::pixel has no useful answer outside it.
    QRgb at(int x, int y) { return surface.picture().pixel(x, y); }
    // Scans row by row, so the positions come ordered by y and then by x. The list is empty where
    // no pixel has exactly this colour.
    QList<QPoint> pixelsOf(QRgb colour)
    {
        QList<QPoint> found;
        const QImage& image = surface.picture();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == colour)
                    found.append(QPoint(x, y));
        return found;
    }
};

// Takes the rows that a commit reports and drops them, so that a world can move on a generation
// without anything being drawn.
class NullSink final : public CellRowSink {
public:
    void drawCellRow(int, int, int) override {}
};

} // namespace

// Qt Test runs the slots in the order declared here, initTestCase once before the others. A slot
// ending in _data fills the table for the slot of the same name, which then runs once for each
// row.
class CellPainterTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void squareOutline();
    void circleOutline();
    void colours_data();
    void colours();
    void halfSize_data();
    void halfSize();
    void neighbouringOutlines_data();
    void neighbouringOutlines();
    void redrawCoversTheOldOutline();
    void otherShapeCodesDrawNothing();
    void drawAllCellsDrawsOnlyTheExtent();
    void drawAllCellsLeavesThePointerAsItWas();
    void cellsAtTheEdgeAreClipped();
    void gridPassesDrawWhatSingleCellsDraw_data();
    void gridPassesDrawWhatSingleCellsDraw();
    void drawingWhatChangedDrawsWhatDrawingEveryCellDraws_data();
    void drawingWhatChangedDrawsWhatDrawingEveryCellDraws();
    void theRegionHandedOverCoversTheChangesClosely_data();
    void theRegionHandedOverCoversTheChangesClosely();
    void oneChangedCellIsShownInATileOfItsSize_data();
    void oneChangedCellIsShownInATileOfItsSize();
    void bandsDrawWhatOneThreadDraws_data();
    void bandsDrawWhatOneThreadDraws();
};

// Run in the user's language, as the program is: a second run in a
// right-to-left one finds the same cells and pixels.
void CellPainterTest::initTestCase()
{
    installTranslations();
    // The layout direction has to be the user's before any cell is drawn; otherwise a run in a
    // right-to-left language would pass without having tested one.
    QCOMPARE(QGuiApplication::layoutDirection(), QLocale::system().textDirection());
}

// At cell size 10 cell (3, 2) is centred on (30, 20) and its half size is 4, so the outline runs
// from 26 to 34 across and from 16 to 24 down.
void CellPainterTest::squareOutline()
{
    Canvas canvas;
    canvas.world->at(3, 2) = Alive;
    canvas.painter.drawCell(3, 2);
    QList<QPoint> expected;
    // The top and bottom edges take the corners, 9 pixels each. The sides below therefore start
    // and end one pixel further in, 7 pixels each, since a corner listed twice would make the
    // lists differ. That makes 32 pixels in all.
    for (int i = 26; i <= 34; ++i)
        expected << QPoint(i, 16) << QPoint(i, 24);
    for (int j = 17; j <= 23; ++j)
        expected << QPoint(26, j) << QPoint(34, j);
    QList<QPoint> red = canvas.pixelsOf(kRed);
    // Lists compare element by element, so both are put in the same order, by row and then by
    // column.
    const auto byPosition = [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); };
    std::sort(expected.begin(), expected.end(), byPosition);
    std::sort(red.begin(), red.end(), byPosition);
    QCOMPARE(red, expected);
}

void CellPainterTest::circleOutline()
{
    Canvas canvas;
    canvas.world->at(3, 2) = Alive;
    canvas.settings.shape = QStringLiteral("0");
    canvas.painter.drawCell(3, 2);
    const QList<QPoint> red = canvas.pixelsOf(kRed);
    // The circle reaches 3 pixels from the centre (30, 20) in each of the four directions, one
    // less than the square's edges at 4.
    QVERIFY(red.contains(QPoint(33, 20)) && red.contains(QPoint(27, 20)));
    QVERIFY(red.contains(QPoint(30, 17)) && red.contains(QPoint(30, 23)));
    QCOMPARE(canvas.at(30, 20), kBackground); // an outline, not a disc
    for (const QPoint p : red) {
        // A ring around radius 3. Pixel (32, 22) lies 2.83 from the centre and passes; (32, 21) at
        // 2.24 is too far in and (33, 22) at 3.61 too far out.
        const double distance = std::hypot(p.x() - 30, p.y() - 20);
        QVERIFY2(distance > 2.4 && distance < 3.6, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    }
    // The same across and down, and whole: every octant has its pixels.
    QCOMPARE(red.size() % 4, 0);
    // The four outermost pixels alone would pass every check above; asking for twelve demands the
    // arcs between them too.
    QVERIFY(red.size() >= 12);
}

// Bytes 0 to 3 have colours of their own. The last two rows stand for bytes that are no known
// state, which are drawn black and neither skipped nor taken for another state.
void CellPainterTest::colours_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("empty") << 0 << QColor(240, 240, 240);
    QTest::newRow("alive") << 1 << QColor(255, 0, 0);
    QTest::newRow("newborn") << 2 << QColor(200, 200, 200);
    QTest::newRow("dying") << 3 << QColor(0, 0, 200);
    QTest::newRow("byte 7") << 7 << QColor(0, 0, 0);
    QTest::newRow("byte 255") << 255 << QColor(0, 0, 0);
}

void CellPainterTest::colours()
{
    QFETCH(int, state);
    QFETCH(QColor, colour);
    Canvas canvas;
    canvas.world->at(3, 2) = CellState(state);
    canvas.painter.drawCell(3, 2);
    // Two opposite corners, top left and bottom right, so that the colour is seen to hold for both
    // ends of the outline.
    QCOMPARE(canvas.at(26, 16), colour.rgb());
    QCOMPARE(canvas.at(34, 24), colour.rgb());
}

void CellPainterTest::halfSize_data()
{
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<int>("half");
    // Indexed by the size less 5. The values repeat every four sizes, two higher each time: sizes
    // 5, 9, 13 and 17 give 2, 4, 6 and 8.
    const int halves[] = {2, 2, 2, 3, 4, 4, 4, 5, 6, 6, 6, 7, 8, 8, 8, 9}; // sizes 5 to 20
    for (int c = 5; c <= 20; ++c)
        QTest::addRow("size %d", c) << c << halves[c - 5];
    // Below 5 the half size goes down to 0, where the shape is a single pixel, and must not become
    // negative.
    QTest::newRow("size 4") << 4 << 1;
    QTest::newRow("size 3") << 3 << 0;
    QTest::newRow("size 1") << 1 << 0;
}

void CellPainterTest::halfSize()
{
    QFETCH(int, cellSize);
    QFETCH(int, half);
    QCOMPARE(CellPainter::halfSize(cellSize), half);
}

// Neighbouring centres are one cell size apart and each square reaches the half size towards the
// other, so the gap is cellSize - 2 * half - 1. Size 9 with half 4 gives 0, size 10 gives 1 and
// size 11 gives 2.
void CellPainterTest::neighbouringOutlines_data()
{
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<int>("gap");
    for (int c : {5, 9, 13, 17})
        QTest::addRow("size %d touches", c) << c << 0;
    for (int c : {6, 10, 14, 20})
        QTest::addRow("size %d leaves one pixel", c) << c << 1;
    for (int c : {7, 11, 15, 19})
        QTest::addRow("size %d leaves two pixels", c) << c << 2;
}

void CellPainterTest::neighbouringOutlines()
{
    QFETCH(int, cellSize);
    QFETCH(int, gap);
    Canvas canvas;
    canvas.settings.cellSize = QString::number(cellSize);
    canvas.world->at(1, 1) = Alive;
    canvas.world->at(2, 1) = Alive;
    canvas.painter.drawCell(1, 1);
    canvas.painter.drawCell(2, 1);
    // At size 6 the half size is 2: the first square ends at x = 8, the second starts at x = 10,
    // and only x = 9 lies between them.
    const int h = CellPainter::halfSize(cellSize);
    const int row = cellSize - h; // the top edges
    const int rightOfFirst = cellSize + h;
    const int leftOfSecond = 2 * cellSize - h;
    // Checks the arithmetic alone; the pixels read below show that the painter draws to the same
    // positions.
    QCOMPARE(leftOfSecond - rightOfFirst - 1, gap);
    QCOMPARE(canvas.at(rightOfFirst, row), kRed);
    QCOMPARE(canvas.at(leftOfSecond, row), kRed);
    // Does not run where the squares touch, as there is no pixel between them.
    for (int x = rightOfFirst + 1; x < leftOfSecond; ++x)
        QCOMPARE(canvas.at(x, row), kBackground);
}

// An empty cell has an outline too, in light grey. Drawing it over the red one is what takes a
// dead cell off the picture, so both must cover exactly the same pixels.
void CellPainterTest::redrawCoversTheOldOutline()
{
    Canvas canvas;
    canvas.world->at(3, 2) = Alive;
    canvas.painter.drawCell(3, 2);
    canvas.world->at(3, 2) = Empty;
    canvas.painter.drawCell(3, 2);
    QVERIFY(canvas.pixelsOf(kRed).isEmpty());
    QCOMPARE(canvas.at(26, 16), qRgb(240, 240, 240));
}

// Shape "1" is the square and "0" the circle. Any other code has to leave the picture untouched,
// both for one cell and for the whole grid, and leave no override pointer set.
void CellPainterTest::otherShapeCodesDrawNothing()
{
    Canvas canvas;
    setExtentTo(*canvas.world, 37, 32);
    canvas.settings.shape = QStringLiteral("2");
    const QImage before = canvas.surface.picture();
    canvas.painter.drawCell(3, 2);
    canvas.painter.drawAllCells();
    QCOMPARE(canvas.surface.picture(), before);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void CellPainterTest::drawAllCellsDrawsOnlyTheExtent()
{
    Canvas canvas;
    // Every byte is alive, those outside the extent as well, so a cell drawn beyond it would turn
    // up as extra red.
    std::fill(canvas.world->bytes().begin(), canvas.world->bytes().end(), Alive);
    setExtentTo(*canvas.world, 37, 32);
    canvas.painter.drawAllCells();
    // 37 x 32 squares of 32 pixels each, and nothing of column 0, row 0,
    // column 38 or row 33.
    const QList<QPoint> red = canvas.pixelsOf(kRed);
    // At size 10 neighbouring squares keep one pixel apart and share none, so the counts simply
    // add up: 37 * 32 * 32 = 37888.
    QCOMPARE(red.size(), 37 * 32 * 32);
    for (const QPoint p : red) {
        // The first column's left edge is at 10 - 4 = 6 and the last one's right edge at 370 + 4 =
        // 374. Down, the same sum gives 6 and 320 + 4 = 324.
        QVERIFY(p.x() >= 6 && p.x() <= 374);
        QVERIFY(p.y() >= 6 && p.y() <= 324);
    }
}

void CellPainterTest::drawAllCellsLeavesThePointerAsItWas()
{
    Canvas canvas;
    setExtentTo(*canvas.world, 3, 3);
    canvas.painter.drawAllCells();
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    // A pointer set before the redraw, by another part, stays.
    QGuiApplication::setOverrideCursor(QCursor(Qt::ClosedHandCursor));
    canvas.painter.drawAllCells();
    const QCursor* after = QGuiApplication::overrideCursor();
    QVERIFY(after && after->shape() == Qt::ClosedHandCursor);
    // Override pointers are a stack belonging to the application, so the one set here has to come
    // off again or the tests that follow would find it.
    QGuiApplication::restoreOverrideCursor();
}

// Cell (0, 0) spans -4 to 4 both ways, so only its right and bottom edges are in the picture. Cell
// (4, 3) spans 36 to 44 and 26 to 34, so only its left and top edges are.
void CellPainterTest::cellsAtTheEdgeAreClipped()
{
    Canvas canvas(QSize(40, 30));
    canvas.world->at(0, 0) = Alive;
    canvas.world->at(4, 3) = Alive; // centred on (40, 30), just outside the surface
    canvas.painter.drawCell(0, 0);
    canvas.painter.drawCell(4, 3);
    QCOMPARE(canvas.at(4, 0), kRed);
    QCOMPARE(canvas.at(0, 4), kRed);
    QCOMPARE(canvas.at(36, 29), kRed);
    QCOMPARE(canvas.at(39, 26), kRed);
}

// Forty rows, both shapes at each size from 1 to 20; the random test further down uses the same
// table.
void CellPainterTest::gridPassesDrawWhatSingleCellsDraw_data()
{
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<int>("shape");
    for (int c = 1; c <= 20; ++c) {
        QTest::addRow("size %d squares", c) << c << 1;
        QTest::addRow("size %d circles", c) << c << 0;
    }
}

void CellPainterTest::gridPassesDrawWhatSingleCellsDraw()
{
    QFETCH(int, cellSize);
    QFETCH(int, shape);
    // A surface that is not a whole number of cells, so that shapes cross the right and bottom edges.
    const QSize size(173, 131);
    Canvas grid(size);
    Canvas single(size);
    for (Canvas* canvas : {&grid, &single}) {
        canvas->settings.cellSize = QString::number(cellSize);
        canvas->settings.shape = QString::number(shape);
    }
    // Seeded by the cell size, so that a failing row fails again with the same cells.
    std::mt19937 random{unsigned(cellSize)};
    std::uniform_int_distribution<int> anyByte(0, 5);
    // About one byte in six is 200, which is no known state; the others are 0 to 3. The whole
    // world is filled, border included.
    for (CellState& b : grid.world->bytes())
        b = CellState(anyByte(random) == 5 ? 200 : anyByte(random) % 4);
    std::copy(grid.world->bytes().begin(), grid.world->bytes().end(), single.world->bytes().begin());
    // An extent one cell wider and taller than the surface's.
    const int maxX = 173 / cellSize + 1;
    const int maxY = 131 / cellSize + 1;
    // At size 10 maxX is 18. Column 17, centred on x = 170, is cut by the right edge, and column
    // 18 starts at 176, wholly outside the 173 pixels. Both ways of drawing must clip the two
    // alike.
    grid.world->setExtent((maxX + 1) * cellSize, (maxY + 1) * cellSize, std::int16_t(cellSize));

    grid.painter.drawAllCells();
    for (int x = 1; x <= grid.world->maxX(); ++x)
        for (int y = 1; y <= grid.world->maxY(); ++y)
            single.painter.drawCell(x, y);
    QCOMPARE(grid.surface.picture(), single.surface.picture());
}

void CellPainterTest::drawingWhatChangedDrawsWhatDrawingEveryCellDraws_data()
{
    gridPassesDrawWhatSingleCellsDraw_data();
}

// Random steps of everything that writes the picture, applied to a painter
// that draws only what changed and to one whose generations draw every
// cell: after each step the two pictures are the same, pixel for pixel.
void CellPainterTest::drawingWhatChangedDrawsWhatDrawingEveryCellDraws()
{
    QFETCH(int, cellSize);
    QFETCH(int, shape);
    Canvas changed(QSize(173, 131));
    Canvas every(QSize(173, 131));
    // Each row of the table gets a seed of its own: size 5 gives 10 for circles and 11 for
    // squares.
    std::mt19937 random{unsigned(cellSize * 2 + shape)};
    // A number from 0 to n - 1; n must be at least 1.
    const auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    std::uniform_int_distribution<int> anyByte(0, 255);
    for (CellState& b : changed.world->bytes())
        b = below(4) == 0 ? CellState(anyByte(random)) : CellState(below(2)); // every byte value, mostly 0 and 1
    std::copy(changed.world->bytes().begin(), changed.world->bytes().end(), every.world->bytes().begin());
    QSize size(173, 131);
    int c = cellSize;
    int s = shape;
    // Random numbers have to be drawn before a step is handed in. Drawn inside it they would
    // differ between the two canvases, and the pictures with them.
    const auto both = [&](const std::function<void(Canvas&)>& step) {
        step(changed);
        step(every);
    };
    // Changes the look without drawing. The painter that draws only changes must notice at its
    // next generation that the old picture no longer serves, or unchanged cells would keep their
    // former size and shape.
    const auto setLook = [&](Canvas& canvas) {
        canvas.settings.cellSize = QString::number(c);
        canvas.settings.shape = QString::number(s);
        canvas.world->setExtent(canvas.surface.width(), canvas.surface.height(), std::int16_t(c));
    };
    both(setLook);
    both([](Canvas& canvas) { canvas.painter.drawAllCells(); });
    NullSink sink;
    for (int step = 0; step < 60; ++step) {
        QCoreApplication::processEvents(); // shows what the step before drew
        // Starting from an empty region, whatever it holds after the step was drawn by that step.
        QVERIFY(test::DrawingSurfaceInside::drawnRegion(changed.surface).isEmpty());
        // A deep copy, as the step is going to write into the surface's own pixels.
        const QImage before = changed.surface.picture().copy();
        // Of 13 outcomes six are generations and two are presses; the other five kinds of step
        // have one each.
        const int what = below(13);
        QString name;
        if (what < 6) {
            name = QStringLiteral("tick");
            changed.world->markGeneration();
            changed.painter.commitAndDraw(*changed.world);
            every.world->markGeneration();
            // The commit draws nothing here; the line after it draws every cell, which gives the
            // picture that the quicker way has to match.
            every.world->commitGeneration(sink);
            every.painter.drawAllCells();
        } else if (what < 8) {
            name = QStringLiteral("press");
            // From 0 to maxX + 2, so presses also fall on the border column and on two columns
            // beyond the extent.
            const int x = below(changed.world->maxX() + 3);
            const int y = below(changed.world->maxY() + 3);
            both([x, y](Canvas& canvas) {
                CellState& cell = canvas.world->at(x, y);
                cell = cell == Alive ? Empty : Alive;
                canvas.painter.drawCell(x, y);
            });
        } else if (what == 8) {
            name = QStringLiteral("clear");
            both([](Canvas& canvas) {
                canvas.surface.clear();
                canvas.world->clearExtent();
                canvas.painter.drawAllCells();
            });
        } else if (what == 9) {
            name = QStringLiteral("resize");
            // Now and then by a pixel or two, which may keep the extent.
            size = below(2) ? QSize(40 + below(200), 30 + below(160))
                            : QSize(std::max(size.width() + below(5) - 2, 1), std::max(size.height() + below(5) - 2, 1));
            // Nothing is redrawn after the resize: what the surface leaves in the picture is
            // compared as it is, and the next generation has to cope with it.
            both([&](Canvas& canvas) {
                canvas.surface.resize(size);
                canvas.world->setExtent(size.width(), size.height(), std::int16_t(c));
            });
        } else if (what == 10) {
            name = QStringLiteral("new look");
            c = 1 + below(20);
            s = below(2);
            both(setLook);
        } else if (what == 11) {
            name = QStringLiteral("blank");
            // The cells stay in the world while their outlines are gone, so the next generation
            // must draw the unchanged ones again as well.
            both([](Canvas& canvas) { canvas.surface.clear(); });
        } else {
            name = QStringLiteral("draw every cell");
            both([](Canvas& canvas) { canvas.painter.drawAllCells(); });
        }
        const QImage& after = changed.surface.picture();
        // Compared after every step, so that a difference is reported at the step that made it and
        // not when a later one happens to show it.
        QVERIFY2(after == every.surface.picture(),
                 qPrintable(QStringLiteral("pictures differ after step %1, %2").arg(step).arg(name)));
        // Whatever changed on the surface is to be shown.
        if (after.size() == before.size())
            for (int y = 0; y < after.height(); ++y)
                for (int x = 0; x < after.width(); ++x)
                    if (after.pixel(x, y) != before.pixel(x, y) && !test::DrawingSurfaceInside::drawnRegion(changed.surface).contains(QPoint(x, y)))
                        QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) changed unshown at step %3, %4")
                                             .arg(x).arg(y).arg(step).arg(name)));
    }
}

void CellPainterTest::theRegionHandedOverCoversTheChangesClosely_data()
{
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<QString>("pattern");
    // The most pixels handed over for each pixel of the changed cells' squares.
    QTest::addColumn<double>("mostPerChangedPixel");
    // A changed cell shows its tile; a soup's tiles are mostly full.
    QTest::newRow("a lone glider") << 5 << QStringLiteral("glider") << 16.0;
    // The limits come from whole tiles 8 cells across. At size 10 a tile one row tall has 80 x 10
    // = 800 pixels for a changed cell of 100, which is 8. At size 5 two rows make 40 x 10 = 400
    // for 25, which is 16. In a soup changed cells share tiles, so its limits are lower.
    QTest::newRow("a line of changes from corner to corner") << 10 << QStringLiteral("line") << 8.0;
    QTest::newRow("a full soup, cell size 10") << 10 << QStringLiteral("soup") << 6.0;
    QTest::newRow("a full soup, cell size 5") << 5 << QStringLiteral("soup") << 8.5;
}

// A generation on a 4K screen: what the window system is handed for it holds
// every changed cell's square and little besides, in few enough rectangles.
void CellPainterTest::theRegionHandedOverCoversTheChangesClosely()
{
    QFETCH(int, cellSize);
    QFETCH(QString, pattern);
    QFETCH(double, mostPerChangedPixel);
    Canvas canvas(QSize(3840, 2141));
    canvas.settings.cellSize = QString::number(cellSize);
    World& world = *canvas.world;
    world.setExtent(3840, 2141, std::int16_t(cellSize));
    // The patterns differ in how changes lie: a few close together, a thin line across the whole
    // screen, and changes scattered everywhere.
    if (pattern == QLatin1String("glider")) {
        place(world, 100, 100, ".o./..o/ooo");
    } else if (pattern == QLatin1String("line")) {
        // Blinkers on the diagonal, each turning at every generation.
        for (int i = 2; i + 3 < std::min(world.maxX(), world.maxY()); i += 5)
            place(world, i, i, "ooo");
    } else {
        // A fixed seed repeats the same soup. The fifty generations after the fill let it thin
        // out, so that the measured generation is not the first upheaval of a half-full grid.
        std::mt19937 random(7);
        world.fillExtentAtRandom(0.5f, [&random] { return std::uniform_real_distribution<float>(0, 1)(random); });
        NullSink sink;
        for (int settle = 0; settle < 50; ++settle) {
            world.markGeneration();
            world.commitGeneration(sink);
        }
    }
    canvas.painter.drawAllCells();
    QCoreApplication::processEvents(); // shows what was drawn so far
    QVERIFY(test::DrawingSurfaceInside::drawnRegion(canvas.surface).isEmpty());
    // The commit changes the bytes in place, so finding the changed cells afterwards takes a copy
    // from before.
    const std::vector<CellState> before(world.bytes().begin(), world.bytes().end());
    world.markGeneration();
    canvas.painter.commitAndDraw(world);
    const QRegion drawn = test::DrawingSurfaceInside::drawnRegion(canvas.surface);
    // Two regions are measured: what the painter marked, and what is made of it for the window
    // system by joining narrow gaps.
    const QRegion handed = handedOver(drawn);

    QVERIFY2(handed.rectCount() <= kMostRectsHandedOver, qPrintable(QString::number(handed.rectCount())));
    const int h = CellPainter::halfSize(cellSize);
    qint64 changedPixels = 0;
    for (int y = 1; y <= world.maxY(); ++y)
        for (int x = 1; x <= world.maxX(); ++x)
            if (before[std::size_t(World::index(x, y))] != world.at(x, y)) {
                // Counts the cell's whole share of the grid and not just its square: at size 10
                // that is 100 pixels, while the square covers 9 x 9 = 81.
                changedPixels += qint64(cellSize) * cellSize;
                // Built from its two corners, both inclusive, so it is 2 * h + 1 pixels wide and
                // tall.
                const QRect square(QPoint(cellSize * x - h, cellSize * y - h), QPoint(cellSize * x + h, cellSize * y + h));
                if (!handed.contains(square & canvas.surface.rect()))
                    QFAIL(qPrintable(QStringLiteral("cell (%1, %2) changed, not handed over").arg(x).arg(y)));
            }
    // If no cell had changed, the loop above would have checked nothing.
    QVERIFY(changedPixels > 0);
    // The rectangles of a QRegion do not overlap, so their areas add up to the region's.
    const auto areaOf = [](const QRegion& region) {
        qint64 area = 0;
        for (const QRect& r : region)
            area += qint64(r.width()) * r.height();
        return area;
    };
    const qint64 area = areaOf(handed);
    const QString figures = QStringLiteral("%1 pixels handed over in %2 rectangles, %3 drawn in %4, for %5 of changed cells")
                                .arg(area).arg(handed.rectCount()).arg(areaOf(drawn)).arg(drawn.rectCount())
                                .arg(changedPixels);
    QVERIFY2(double(area) <= mostPerChangedPixel * double(changedPixels), qPrintable(figures));
    // Joining gaps adds a little to what was drawn, never a multiple of it.
    QVERIFY2(double(area) <= 1.5 * double(areaOf(drawn)), qPrintable(figures));
}

void CellPainterTest::oneChangedCellIsShownInATileOfItsSize_data()
{
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<int>("rows"); // of cells: as many as make about 10 pixels, one at least
    // Four rows of size 2 make 8 pixels and four of size 3 make 12; from size 10 on, one row is
    // tall enough by itself.
    QTest::newRow("size 2") << 2 << 4;
    QTest::newRow("size 3") << 3 << 4;
    QTest::newRow("size 5") << 5 << 2;
    QTest::newRow("size 7") << 7 << 2;
    QTest::newRow("size 10") << 10 << 1;
    QTest::newRow("size 20") << 20 << 1;
}

// What the screen is handed for one cell that changed: a tile of 8 cells
// across and a few pixels tall, never several rows of large cells.
void CellPainterTest::oneChangedCellIsShownInATileOfItsSize()
{
    QFETCH(int, cellSize);
    QFETCH(int, rows);
    Canvas canvas;
    canvas.settings.cellSize = QString::number(cellSize);
    canvas.world->setExtent(canvas.surface.width(), canvas.surface.height(), std::int16_t(cellSize));
    place(*canvas.world, 10, 9, "o"); // alone, it dies
    canvas.painter.drawAllCells();
    QCoreApplication::processEvents(); // shows what was drawn so far
    canvas.world->markGeneration();
    canvas.painter.commitAndDraw(*canvas.world);
    // Read before any events are processed, since showing the frame would empty the region.
    const QRegion& shown = test::DrawingSurfaceInside::drawnRegion(canvas.surface);
    const int h = CellPainter::halfSize(cellSize);
    QVERIFY(shown.contains(QRect(cellSize * 10 - h, cellSize * 9 - h, 2 * h + 1, 2 * h + 1)));
    const QRect box = shown.boundingRect();
    // At size 5 the limit is 40 x 10 pixels, at size 20 it is 160 x 20.
    QVERIFY2(box.height() <= rows * cellSize && box.width() <= 8 * cellSize,
             qPrintable(QStringLiteral("%1 x %2 pixels").arg(box.width()).arg(box.height())));
}

// Even band counts draw circles and odd ones squares, which covers both shapes without doubling
// these large runs.
void CellPainterTest::bandsDrawWhatOneThreadDraws_data()
{
    QTest::addColumn<int>("bands");
    QTest::addColumn<int>("shape");
    for (int bands = 2; bands <= 8; ++bands)
        QTest::addRow("%d bands", bands) << bands << bands % 2;
}

void CellPainterTest::bandsDrawWhatOneThreadDraws()
{
    QFETCH(int, bands);
    QFETCH(int, shape);
    // 997 x 601 cells: enough to be banded, and no band count divides the rows.
    const QSize size(998 * 5, 602 * 5);
    Canvas banded(size);
    Canvas single(size);
    std::mt19937 random{unsigned(bands)};
    for (CellState& b : banded.world->bytes())
        b = CellState(random() % 2);
    std::copy(banded.world->bytes().begin(), banded.world->bytes().end(), single.world->bytes().begin());
    for (Canvas* canvas : {&banded, &single}) {
        canvas->settings.cellSize = QStringLiteral("5");
        canvas->settings.shape = QString::number(shape);
        canvas->world->setExtent(size.width(), size.height(), 5);
        // Both start from a full drawing made before the band counts are set, so a later
        // difference can only come from the generations.
        canvas->painter.drawAllCells();
    }
    QCOMPARE(banded.world->maxY(), 601);
    banded.painter.setBandCount(bands);
    single.painter.setBandCount(1);
    // Several generations, because a cell wrongly counted where two bands meet changes its
    // neighbours in the next one and so spreads.
    for (int generation = 0; generation < 6; ++generation) {
        for (Canvas* canvas : {&banded, &single}) {
            canvas->world->markGeneration();
            canvas->painter.commitAndDraw(*canvas->world);
        }
        // The cells are compared before the pictures, which tells a wrong generation from a right
        // one wrongly drawn.
        QVERIFY(std::equal(banded.world->bytes().begin(), banded.world->bytes().end(), single.world->bytes().begin()));
        QVERIFY(banded.surface.picture() == single.surface.picture());
        QCOMPARE(test::DrawingSurfaceInside::drawnRegion(banded.surface), test::DrawingSurfaceInside::drawnRegion(single.surface));
    }
}

QTEST_MAIN(CellPainterTest)
#include "tst_cellpainter.moc"
