#include "ui/mainwindow.h"

#include "platform/busypointer.h"
#include "platform/text.h"
#include "ui/aboutdialog.h"
#include "ui/pictures.h"
#include "ui/preferencesdialog.h"
#include "world/numbertext.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMenuBar>

namespace quorl {

namespace {

constexpr QSize kStartSurface(382, 332);
constexpr int kGenerationMs = 10;
// A run held up longer than this does not make up what it missed.
constexpr qint64 kLongestMadeUpHoldMs = 100;

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), schedule_(kGenerationMs, kLongestMadeUpHoldMs)
{
    setWindowTitle(tr("Quorl"));
    setWindowIcon(gridIcon());
    surface_ = new DrawingSurface(this);
    setCentralWidget(surface_);
    setAcceptDrops(true);
    painter_ = std::make_unique<CellPainter>(*world_, *surface_, settings);
    mouseEditor_ = std::make_unique<MouseEditor>(*world_, *painter_, settings);
    openAndSave_ = std::make_unique<OpenAndSave>(*world_, this);
    createActions();

    // The client area starts at 382 x 332 pixels below the menu bar; the
    // surface gets that size at once, so the hidden window can load and draw.
    resize(kStartSurface.width(), kStartSurface.height() + menuBar()->sizeHint().height());
    surface_->resize(kStartSurface);

    connect(surface_, &DrawingSurface::resized, this, &MainWindow::updateExtent);
    connect(surface_, &DrawingSurface::pressed, this, [this](QPointF position) {
        mouseEditor_->press(position);
    });
    generationTimer_.setTimerType(Qt::PreciseTimer);
    generationTimer_.setInterval(kGenerationMs);
    connect(&generationTimer_, &QTimer::timeout, this, &MainWindow::runDueGenerations);

    // The window starts stopped, with an empty grid drawn.
    emptyGrid();
    painter_->drawAllCells();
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

    QMenu* file = menuBar()->addMenu(tr("File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    addItem(file, "newAction", tr("New"), QKeySequence(Qt::CTRL | Qt::Key_N), &MainWindow::newRandomGrid);
    addItem(file, "openAction", tr("Open"), QKeySequence(Qt::CTRL | Qt::Key_O), &MainWindow::open);
    addItem(file, "saveAction", tr("Save"), QKeySequence(Qt::CTRL | Qt::Key_S), &MainWindow::save);
    addItem(file, "clearAction", tr("Clear"), {}, &MainWindow::clearGrid);
    addItem(file, "exitAction", tr("Exit"), QKeySequence(Qt::CTRL | Qt::Key_Q), &MainWindow::close);

    QMenu* edit = menuBar()->addMenu(tr("Edit"));
    edit->setObjectName(QStringLiteral("editMenu"));
    addItem(edit, "preferencesAction", tr("Preferences"), {}, &MainWindow::editPreferences);

    QMenu* quorl = menuBar()->addMenu(tr("Quorl"));
    quorl->setObjectName(QStringLiteral("quorlMenu"));
    addItem(quorl, "aboutAction", tr("About Quorl"), {}, &MainWindow::about);
    goAction_ = addItem(quorl, "goAction", tr("Go"), {}, &MainWindow::go);
    stopAction_ = addItem(quorl, "stopAction", tr("Stop"), {}, &MainWindow::stop);
    goAction_->setCheckable(true);
    stopAction_->setCheckable(true);
}

void MainWindow::updateExtent()
{
    // With no room left for it, the layout does not shrink the surface to
    // nothing but moves it out of the window, keeping its size: such a
    // surface shows no cells at all.
    const bool outOfSight = !surface_->geometry().intersects(rect());
    const QSize shown = outOfSight ? QSize(0, 0) : surface_->size();
    world_->setExtent(shown.width(), shown.height(), cellSizeOf(settings));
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
    const std::optional<double> threshold = realNumber(textOf(settings.fillThreshold));
    updateExtent();
    if (!threshold)
        return; // no probability to fill with: every cell keeps its state
    random_.reseedFromClock();
    world_->fillExtentAtRandom(float(*threshold), [this] { return random_.next(); });
}

void MainWindow::blankSurface() { surface_->clear(); }

void MainWindow::newRandomGrid()
{
    fillAtRandom();
    painter_->drawAllCells();
}

void MainWindow::open()
{
    openAndSave_->open();
    painter_->drawAllCells();
}

void MainWindow::openFile(const QString& path)
{
    openAndSave_->openFile(path);
    painter_->drawAllCells();
}

void MainWindow::openText(const QByteArray& text)
{
    openAndSave_->openText(text);
    painter_->drawAllCells();
}

void MainWindow::save() { openAndSave_->save(); }

void MainWindow::clearGrid()
{
    emptyGrid();
    painter_->drawAllCells();
}

void MainWindow::editPreferences()
{
    PreferencesDialog dialog(*this);
    dialog.exec();
}

void MainWindow::about()
{
    AboutDialog dialog(*this);
    dialog.exec();
}

void MainWindow::go()
{
    // The timer runs only while the grid does, and is the run flag: a
    // stopped program does no periodic work. Go while running keeps the
    // generations' rhythm.
    if (!generationTimer_.isActive()) {
        generationTimer_.start();
        runClock_.start();
        schedule_.start(0);
    }
    goAction_->setChecked(true);
    stopAction_->setChecked(false);
}

void MainWindow::stop()
{
    generationTimer_.stop();
    goAction_->setChecked(false);
    stopAction_->setChecked(true);
}

void MainWindow::tick()
{
    if (!isRunning())
        return;
    world_->markGeneration();
    painter_->commitAndDraw(*world_);
    ++generationCount_;
}

void MainWindow::runDueGenerations()
{
    // A timer's late tick fires once, however many ticks it stood for; the
    // generations it missed are made up here, so that the run keeps its rate
    // where showing a frame holds the program up longer than an interval.
    // The made-up ones fit in one interval, so that input and frames still
    // come between ticks; a machine too slow for the rate makes up nothing.
    QElapsedTimer spent;
    spent.start();
    const qint64 overdue = schedule_.due(runClock_.elapsed()) - 1; // besides this tick's own
    tick();
    schedule_.ran();
    for (qint64 i = 0; i < overdue && isRunning() && spent.elapsed() < kGenerationMs; ++i) {
        tick();
        schedule_.ran();
    }
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // A surface squeezed out of the window gets no resize of its own; the
    // extent must still follow it, down to nothing, or the grid runs on unseen.
    updateExtent();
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
    surface_->finishShowing();
    event->accept();
}

} // namespace quorl
