#include "ui/mainwindow.h"

#include "platform/language.h"
#include "ui/aboutdialog.h"
#include "ui/common/accessibility.h"
#include "ui/pictures.h"
#include "ui/preferencesdialog.h"
#include "view/busypointer.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMenuBar>

#include <algorithm>

namespace quorl {

namespace {

constexpr QSize kStartSurface(382, 332);
constexpr int kGenerationMs = 10;
constexpr int kDescriptionMs = 1000;

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(tr("Quorl"));
    setWindowIcon(gridIcon());
    surface_ = new DrawingSurface(this);
    setCentralWidget(surface_);
    // The grid is a picture that the user draws into: a canvas to a screen
    // reader, not the "filler" of a plain widget.
    setAccessibleRole(*surface_, QAccessible::Canvas);
    surface_->setAccessibleName(tr("Grid"));
    // The keyboard's focus rests on the grid, where a screen reader finds
    // its description: when the window shows, and again once a menu or a
    // dialog is done with. It takes no key of its own.
    surface_->setFocusPolicy(Qt::StrongFocus);
    surface_->setFocus();
    setAcceptDrops(true);
    painter_ = std::make_unique<CellPainter>(*world_, *surface_, settings_);
    mouseEditor_ = std::make_unique<MouseEditor>(*world_, *painter_, settings_);
    openAndSave_ = std::make_unique<OpenAndSave>(*world_, this);
    createActions();

    // The client area starts at 382 x 332 pixels below the menu bar; the
    // surface gets that size at once, so the hidden window can load and draw.
    resize(kStartSurface.width(), kStartSurface.height() + menuBar()->sizeHint().height());
    surface_->resize(kStartSurface);

    connect(surface_, &DrawingSurface::resized, this, &MainWindow::updateExtent);
    connect(surface_, &DrawingSurface::pressed, this, [this](QPointF position) {
        mouseEditor_->press(position);
        describeGrid();
    });
    // Named, so that whoever watches the window from outside can count its ticks.
    generationTimer_.setParent(this);
    generationTimer_.setObjectName(QStringLiteral("generationTimer"));
    generationTimer_.setTimerType(Qt::PreciseTimer);
    generationTimer_.setInterval(kGenerationMs);
    connect(&generationTimer_, &QTimer::timeout, this, &MainWindow::tick);
    // A screen reader hears the grid's description at most once a second
    // while it runs: more often would only make noise.
    descriptionTimer_.setInterval(kDescriptionMs);
    connect(&descriptionTimer_, &QTimer::timeout, this, &MainWindow::describeGrid);

    // The window starts stopped, with an empty grid drawn.
    emptyGrid();
    painter_->drawAllCells();
    describeGrid();
}

MainWindow::~MainWindow() = default;

void MainWindow::createActions()
{
    const auto addItem = [this](QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                                auto handler) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    // Every title and item has an access key, the letter after "&", unique
    // within its menu in every language: Alt and the title's letter open a
    // menu, the item's letter chooses in it.
    menuBar()->setAccessibleName(tr("Menus"));
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    addItem(file, "newAction", tr("&New"), QKeySequence(Qt::CTRL | Qt::Key_N), &MainWindow::newRandomGrid);
    addItem(file, "openAction", tr("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O), &MainWindow::open);
    addItem(file, "saveAction", tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), &MainWindow::save);
    addItem(file, "clearAction", tr("&Clear"), {}, &MainWindow::clearGrid);
    addItem(file, "exitAction", tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q), &MainWindow::close);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("editMenu"));
    addItem(edit, "preferencesAction", tr("&Preferences"), {}, &MainWindow::editPreferences);

    QMenu* quorl = menuBar()->addMenu(tr("&Quorl"));
    quorl->setObjectName(QStringLiteral("quorlMenu"));
    addItem(quorl, "aboutAction", tr("&About Quorl"), {}, &MainWindow::about);
    goAction_ = addItem(quorl, "goAction", tr("&Go"), {}, &MainWindow::go);
    stopAction_ = addItem(quorl, "stopAction", tr("&Stop"), {}, &MainWindow::stop);
    goAction_->setCheckable(true);
    stopAction_->setCheckable(true);
    // An open menu is named by its title, without the access key's mark.
    for (QMenu* menu : {file, edit, quorl})
        menu->setAccessibleName(menu->menuAction()->iconText());
}

void MainWindow::describeGrid()
{
    // The extent may reach past the grid on a large screen: only the grid's
    // cells are shown.
    const World& world = *world_;
    const int columns = std::clamp<int>(world.maxX(), 0, kMaxExtent);
    const int rows = std::clamp<int>(world.maxY(), 0, kMaxExtent);
    const long long live = world.liveCellsInExtent();
    const QString description =
        (isRunning() ? tr("%1 by %2 cells shown, %3 of them alive; running.")
                     : tr("%1 by %2 cells shown, %3 of them alive; stopped."))
            .arg(localCount(columns), localCount(rows), localCount(live));
    // Setting it tells a screen reader that it changed: only when it did.
    if (surface_->accessibleDescription() != description)
        surface_->setAccessibleDescription(description);
}

void MainWindow::updateExtent()
{
    // With no room left for it, the layout does not shrink the surface to
    // nothing but moves it out of the window, keeping its size: such a
    // surface shows no cells at all.
    const bool outOfSight = !surface_->geometry().intersects(rect());
    const QSize shown = outOfSight ? QSize(0, 0) : surface_->size();
    world_->setExtent(shown.width(), shown.height(), cellSizeOf(settings_));
}

void MainWindow::emptyGrid()
{
    stop();
    BusyPointer busy;
    surface_->clear();
    updateExtent();
    world_->clearExtent();
}

void MainWindow::fillAtRandom()
{
    stop();
    BusyPointer busy;
    const std::optional<double> threshold = fillThresholdOf(settings_);
    updateExtent();
    if (!threshold)
        return; // no probability to fill with: every cell keeps its state
    random_.reseedFromClock();
    world_->fillExtentAtRandom(float(*threshold), [this] { return random_.next(); });
}

void MainWindow::redrawGrid()
{
    surface_->clear();
    painter_->drawAllCells();
}

void MainWindow::newRandomGrid()
{
    fillAtRandom();
    painter_->drawAllCells();
    describeGrid();
}

void MainWindow::open()
{
    openAndSave_->open();
    painter_->drawAllCells();
    describeGrid();
}

void MainWindow::openFile(const QString& path)
{
    openAndSave_->openFile(path);
    painter_->drawAllCells();
    describeGrid();
}

void MainWindow::openText(const QByteArray& text)
{
    openAndSave_->openText(text);
    painter_->drawAllCells();
    describeGrid();
}

void MainWindow::save() { openAndSave_->save(); }

void MainWindow::clearGrid()
{
    emptyGrid();
    painter_->drawAllCells();
    describeGrid();
}

void MainWindow::editPreferences()
{
    PreferencesDialog dialog(settings_, *this);
    dialog.exec();
    // OK takes the settings, Cancel only redraws, the frame's close box
    // only closes.
    switch (dialog.outcome()) {
    case PreferencesDialog::Outcome::Accepted:
        settings_ = dialog.settings();
        updateExtent();
        redrawGrid();
        break;
    case PreferencesDialog::Outcome::Cancelled:
        redrawGrid();
        break;
    case PreferencesDialog::Outcome::Closed:
        break;
    }
    describeGrid(); // a new cell size shows more or fewer cells
}

void MainWindow::about()
{
    AboutDialog dialog(this);
    // OK and Escape redraw the grid; the frame's close box only closes.
    if (dialog.exec() == QDialog::Accepted)
        redrawGrid();
}

void MainWindow::go()
{
    // The timer runs only while the grid does, and is the run flag: a
    // stopped program does no periodic work. Go while running keeps the
    // generations' rhythm.
    if (!generationTimer_.isActive()) {
        generationTimer_.start();
        descriptionTimer_.start();
    }
    goAction_->setChecked(true);
    stopAction_->setChecked(false);
    // Once the timer runs: the description says so.
    describeGrid();
}

void MainWindow::stop()
{
    generationTimer_.stop();
    descriptionTimer_.stop();
    goAction_->setChecked(false);
    stopAction_->setChecked(true);
    describeGrid();
}

void MainWindow::tick()
{
    if (!isRunning())
        return;
    world_->markGeneration();
    painter_->commitAndDraw(*world_);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // A surface squeezed out of the window gets no resize of its own; the
    // extent must still follow it, down to nothing, or the grid runs on unseen.
    updateExtent();
    describeGrid();
}

namespace {

// The one local file a drag carries, or nothing.
QString droppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return {};
    return data->urls().first().toLocalFile();
}

// Text with no file or address, as a browser or an editor drags a selection.
bool carriesText(const QMimeData* data) { return data && !data->hasUrls() && data->hasText(); }

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedFile(event->mimeData()).isEmpty() || carriesText(event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty() && !carriesText(event->mimeData()))
        return;
    event->acceptProposedAction();
    // Once the drop is over: a message box in its midst would hold up the
    // program the file or text came from.
    if (!path.isEmpty())
        QMetaObject::invokeMethod(this, [this, path] { openFile(path); }, Qt::QueuedConnection);
    else
        QMetaObject::invokeMethod(this, [this, text = event->mimeData()->text().toUtf8()] { openText(text); },
                                  Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    generationTimer_.stop();
    surface_->framePacer().finishShowing();
    event->accept();
}

} // namespace quorl
