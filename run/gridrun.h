#pragma once

#include "patterns/patternfile.h"
#include "platform/randomnumbers.h"
#include "view/cellpainter.h"
#include "view/mouseeditor.h"
#include "view/settings.h"
#include "world/world.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

class QByteArray;

namespace quorl {

class DrawingSurface;

// The grid's run: the cells, the settings they are drawn with, the painter
// and the mouse editing on the surface, and the generation timer, which
// runs exactly while the grid does. The main window turns its commands into
// calls; the run says by its signals what the window shows of it. It needs
// no window: its tests build it on a surface alone.
class GridRun : public QObject {
    Q_OBJECT
public:
    // The surface outlives the run; a press on it toggles the nearest cell.
    explicit GridRun(DrawingSurface& surface, QObject* parent = nullptr);
    ~GridRun() override;

    World& world() { return *world_; }
    const World& world() const { return *world_; }
    DrawingSurface& surface() { return surface_; }
    CellPainter& painter() { return *painter_; }
    const Settings& settings() const { return settings_; }
    const QTimer& generationTimer() const { return generationTimer_; }
    bool isRunning() const { return generationTimer_.isActive(); }
    // What a screen reader hears of the grid: the cells in sight, how many
    // live, and whether it runs.
    const QString& description() const { return description_; }

    // Takes the settings (Preferences' OK): the extent follows the cell
    // size, and the grid is drawn anew with them.
    void setSettings(const Settings& settings);
    // The extent follows the part of the surface in sight and the cell size,
    // and the description follows the extent; no cell changes or is drawn.
    // The surface's own resizes move the extent at once; its window calls
    // this on each of its own, which also reach a surface squeezed out of
    // sight, where the surface gets none.
    void followSurface();

    // New: stops, fills the extent at random and draws the grid.
    void newRandomGrid();
    // Clear: stops, blanks the surface and empties the extent.
    void clearGrid();
    // Open of a pattern file or of dropped data: the cells replaced and
    // drawn, or on a refusal left as they were, with the reason in words for
    // the user. A run goes on with the new cells.
    PatternReading openFile(const QString& path);
    PatternReading openData(const QByteArray& data, const QString& sourceName);
    // Draws every visible cell over what the surface holds, and says anew
    // what the grid shows (after an Open the user cancelled, too).
    void showCells();
    // Blanks the surface and draws every visible cell on it.
    void redraw();

    void go();
    void stop();
    // The timer's tick: exactly one generation, while running. A tick that
    // comes late runs one generation all the same; ticks never queue up.
    void tick();

signals:
    // After every Go and Stop, also one that changed nothing, so that a
    // check mark that its own click moved is put back.
    void runningChanged(bool running);
    void descriptionChanged(const QString& description);

private:
    // Recomputes the visible extent from the surface's size in sight and the
    // cell size.
    void updateExtent();
    // Stops any run and empties the surface and the visible cells.
    void emptyGrid();
    // Stops any run and fills the visible cells at random.
    void fillAtRandom();
    void describeGrid();

    DrawingSurface& surface_;
    Settings settings_;
    std::unique_ptr<World> world_ = std::make_unique<World>();
    std::unique_ptr<CellPainter> painter_;
    std::unique_ptr<MouseEditor> mouseEditor_;
    ClockSeededRandom random_;
    QTimer generationTimer_;
    QTimer descriptionTimer_;
    QString description_;
};

} // namespace quorl
