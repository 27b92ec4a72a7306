/*
 * Builds the main window and drives the cell grid from menu commands, mouse presses and a timer.
 * New, Open and Clear change the world first and then have the painter print it. The timer ticks
 * from loading until the window closes, but moves the world on only while the run flag is set.
 * Clearing and random filling both stop a run and recompute the extent, which follows the
 * surface's size and the cell size setting, before they touch the cells.
 */
#include "ui/quorlform.h"

#include "platform/busypointer.h"
#include "platform/text.h"
#include "ui/aboutdialog.h"
#include "ui/options.h"
#include "ui/pictures.h"
#include "world/numbertext.h"

#include <QCloseEvent>
#include <QMenuBar>

namespace quorl {

namespace {

constexpr QSize kStartSurface(382, 332);
constexpr int kGenerationMs = 10;

} // namespace

quorlForm::quorlForm(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Quorl"));
    setWindowIcon(gridIcon());
    surface_ = new DrawingSurface(this);
    setCentralWidget(surface_);
    // The painter is given the surface and the mouse editor is given the painter, so they are
    // built in this order.
    painter_ = std::make_unique<CellPainter>(*world_, *surface_, settings);
    mouseEditor_ = std::make_unique<MouseEditor>(*world_, *painter_, settings);
    patternFiles_ = std::make_unique<PatternFiles>(*world_, this);
    // Must come before the resize, which adds the menu bar's height, and before Form_Load, which
    // reaches Stop_Click and there dereferences Go and Stop.
    createMenus();

    // The client area starts at 382 x 332 pixels below the menu bar; the
    // surface gets that size at once, so the hidden window can load and draw.
    resize(kStartSurface.width(), kStartSurface.height() + menuBar()->sizeHint().height());
    surface_->resize(kStartSurface);

    // Connected after the first resize; Form_Load sets the first extent itself, through
    // clearQuorl.
    connect(surface_, &DrawingSurface::resized, this, &quorlForm::Form_Resize);
    connect(surface_, &DrawingSurface::pressed, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position) {
                mouseEditor_->Form_MouseDown(int(button), int(modifiers), float(position.x()), float(position.y()));
            });
    Timer1.setTimerType(Qt::PreciseTimer);
    // At 10 ms a tick, a run makes at most about 100 generations a second.
    Timer1.setInterval(kGenerationMs);
    connect(&Timer1, &QTimer::timeout, this, &quorlForm::Timer1_Timer);

    Form_Load();
}

quorlForm::~quorlForm() = default;

void quorlForm::createMenus()
{
    const auto addItem = [this](QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                                void (quorlForm::*handler)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("e"));
    addItem(file, "New", QStringLiteral("New"), QKeySequence(Qt::CTRL | Qt::Key_N), &quorlForm::New_Click);
    addItem(file, "Load", QStringLiteral("Open"), QKeySequence(Qt::CTRL | Qt::Key_O), &quorlForm::Load_Click);
    addItem(file, "Save", QStringLiteral("Save"), QKeySequence(Qt::CTRL | Qt::Key_S), &quorlForm::Save_Click);
    addItem(file, "Clear", QStringLiteral("Clear"), {}, &quorlForm::Clear_Click);
    addItem(file, "exit", QStringLiteral("Exit"), QKeySequence(Qt::CTRL | Qt::Key_Q), &quorlForm::exit_Click);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit"));
    edit->setObjectName(QStringLiteral("Edit"));
    addItem(edit, "Preferences", QStringLiteral("Preferences"), {}, &quorlForm::Preferences_Click);

    QMenu* quorl = menuBar()->addMenu(QStringLiteral("Quorl"));
    quorl->setObjectName(QStringLiteral("QuorlMenu"));
    addItem(quorl, "about", QStringLiteral("About Quorl"), {}, &quorlForm::about_Click);
    Go = addItem(quorl, "Go", QStringLiteral("Go"), {}, &quorlForm::Go_Click);
    Stop = addItem(quorl, "Stop", QStringLiteral("Stop"), {}, &quorlForm::Stop_Click);
    Go->setCheckable(true);
    Stop->setCheckable(true);
}

void quorlForm::Form_Load()
{
    clearQuorl();
    running = false;
    painter_->printCells();
    Timer1.start();
}

void quorlForm::Form_Resize() { initVariables(); }

void quorlForm::initVariables()
{
    world_->setExtent(surface_->width(), surface_->height(), cellSizeOf(settings));
}

// Leaves the drawing to the caller: Form_Load and Clear_Click print the cells afterwards.
void quorlForm::clearQuorl()
{
    Stop_Click();
    BusyPointer busy;
    surface_->clear();
    initVariables();
    world_->clearExtent();
}

void quorlForm::initialise()
{
    Stop_Click();
    BusyPointer busy;
    const std::optional<double> threshold = realNumber(textOf(settings.randThreshold));
    initVariables();
    if (!threshold)
        return; // no probability to fill with: every cell keeps its state
    random_.reseedFromClock();
    world_->fillExtentAtRandom(float(*threshold), [this] { return random_.next(); });
}

void quorlForm::immediateRepaint() { surface_->clear(); }

// Prints even when the threshold is not a number; the cells then keep their states, but the run
// has been stopped.
void quorlForm::New_Click()
{
    initialise();
    painter_->printCells();
}

void quorlForm::Load_Click()
{
    patternFiles_->loadOrSave(OpenPattern);
    painter_->printCells();
}

void quorlForm::Save_Click() { patternFiles_->loadOrSave(SavePattern); }

void quorlForm::Clear_Click()
{
    clearQuorl();
    painter_->printCells();
}

void quorlForm::exit_Click() { close(); }

void quorlForm::Preferences_Click()
{
    // exec() runs its own event loop, so the timer can keep ticking while the dialog is open.
    options dialog(*this);
    dialog.exec();
}

void quorlForm::about_Click()
{
    aboutDialog dialog(*this);
    dialog.exec();
}

void quorlForm::Go_Click()
{
    running = true;
    // A click on a checkable item flips its mark before this runs, so both marks are set outright;
    // a second click on Go leaves it ticked.
    Go->setChecked(true);
    Stop->setChecked(false);
}

void quorlForm::Stop_Click()
{
    running = false;
    Go->setChecked(false);
    Stop->setChecked(true);
}

void quorlForm::Timer1_Timer()
{
    if (!running)
        return;
    // The count is finished before updateCells starts. No printCells follows here, as updateCells
    // is handed the painter.
    world_->countTheCells();
    world_->updateCells(*painter_);
}

void quorlForm::closeEvent(QCloseEvent* event)
{
    // Only Form_Load starts the timer, so a window closed and shown again would stand still even
    // after Go.
    Timer1.stop();
    event->accept();
}

} // namespace quorl
