#pragma once

#include "patterns/patternfiles.h"
#include "platform/drawingsurface.h"
#include "platform/randomnumbers.h"
#include "view/cellpainter.h"
#include "view/mouseediting.h"
#include "view/settingsholders.h"
#include "world/world.h"

#include <QMainWindow>
#include <QTimer>

#include <memory>

class QAction;

namespace quorl {

// The one main window. It owns the world, the run flag, the settings holders
// and the generation timer; every other window writes its results into it.
class quorlForm : public QMainWindow {
    Q_OBJECT
public:
    explicit quorlForm(QWidget* parent = nullptr);
    ~quorlForm() override;

    World& world() { return *world_; }
    DrawingSurface& surface() { return *surface_; }
    CellPainter& painter() { return *painter_; }
    MouseEditor& mouseEditor() { return *mouseEditor_; }
    PatternFiles& patternFiles() { return *patternFiles_; }
    bool isRunning() const { return running; }
    const QTimer& timer() const { return Timer1; }

    // Recomputes the visible extent from the surface's size and the cell size.
    void initVariables();
    // Stops any run and empties the surface and the visible cells.
    void clearQuorl();
    // Stops any run and fills the visible cells at random.
    void initialise();
    // Leaves the whole surface in the background colour.
    void immediateRepaint();

    void New_Click();
    void Load_Click();
    void Save_Click();
    void Clear_Click();
    void exit_Click();
    void Preferences_Click();
    void about_Click();
    void Go_Click();
    void Stop_Click();
    void Timer1_Timer();

    // The three settings, as text.
    SettingsHolders settings;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenus();
    void Form_Load();
    void Form_Resize();

    std::unique_ptr<World> world_ = std::make_unique<World>();
    DrawingSurface* surface_ = nullptr;
    std::unique_ptr<CellPainter> painter_;
    std::unique_ptr<MouseEditor> mouseEditor_;
    std::unique_ptr<PatternFiles> patternFiles_;
    ClockSeededRandom random_;
    QTimer Timer1;
    bool running = false;
    QAction* Go = nullptr;
    QAction* Stop = nullptr;
};

} // namespace quorl
