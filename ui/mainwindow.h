#pragma once

#include "run/gridrun.h"
#include "ui/openandsave.h"
#include "view/drawingsurface.h"

#include <QMainWindow>

#include <memory>

class QAction;

namespace quorl {

// The one main window: the grid's surface, the menus, and the run of the
// grid, to which its commands go; the dialogs hand back what the user
// chose, and the window hands it on.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Open of a file named on the command line or dropped on the window.
    void openFile(const QString& path);

    GridRun& run() { return *run_; }
    // Open and Save, whose file chooser a test stands in for.
    OpenAndSave& openAndSave() { return *openAndSave_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    // The menu commands, reached through their items.
    void open();
    void save();
    void editPreferences();
    void about();

private:
    void createActions();
    void showRunning(bool running);

    DrawingSurface* surface_ = nullptr;
    // A child of the window, so that its generation timer is found by name
    // from outside; it goes before the surface it draws on.
    std::unique_ptr<GridRun> run_;
    std::unique_ptr<OpenAndSave> openAndSave_;
    QAction* goAction_ = nullptr;
    QAction* stopAction_ = nullptr;
};

} // namespace quorl
