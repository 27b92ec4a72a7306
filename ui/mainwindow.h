#pragma once

#include "platform/randomnumbers.h"
#include "ui/openandsave.h"
#include "view/cellpainter.h"
#include "view/drawingsurface.h"
#include "view/mouseeditor.h"
#include "view/settings.h"
#include "world/world.h"

#include <QMainWindow>
#include <QTimer>

#include <memory>

class QAction;

namespace quorl {

class MainWindow;

namespace test {
struct MainWindowInside;
// What the tests reach inside the main window (tests/support/mainwindowinside.h).
MainWindowInside inside(MainWindow& window);
} // namespace test

// The one main window. It owns the world, the settings and the generation
// timer, which runs exactly while the grid does; the dialogs hand back what
// the user chose, and the window applies it.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Open of a file named on the command line or dropped on the window.
    void openFile(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    // The menu commands, reached through their items.
    void newRandomGrid();
    void open();
    void save();
    void clearGrid();
    void editPreferences();
    void about();
    void go();
    void stop();
    // The timer's tick: exactly one generation, while running. A tick that
    // comes late runs one generation all the same; ticks never queue up.
    void tick();

private:
    friend test::MainWindowInside test::inside(MainWindow& window);

    void createActions();
    bool isRunning() const { return generationTimer_.isActive(); }
    // Recomputes the visible extent from the surface's size and the cell size.
    void updateExtent();
    // Stops any run and empties the surface and the visible cells.
    void emptyGrid();
    // Stops any run and fills the visible cells at random.
    void fillAtRandom();
    // Blanks the surface and draws every visible cell on it.
    void redrawGrid();
    // Open of a pattern text dropped on the window.
    void openText(const QByteArray& text);
    // Tells a screen reader what the grid shows: the cells in sight, how
    // many live, and whether it runs.
    void describeGrid();

    Settings settings_;
    std::unique_ptr<World> world_ = std::make_unique<World>();
    DrawingSurface* surface_ = nullptr;
    std::unique_ptr<CellPainter> painter_;
    std::unique_ptr<MouseEditor> mouseEditor_;
    std::unique_ptr<OpenAndSave> openAndSave_;
    ClockSeededRandom random_;
    QTimer generationTimer_;
    QTimer descriptionTimer_;
    QAction* goAction_ = nullptr;
    QAction* stopAction_ = nullptr;
};

} // namespace quorl
