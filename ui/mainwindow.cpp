#include "ui/mainwindow.h"

#include "ui/aboutdialog.h"
#include "ui/common/accessibility.h"
#include "ui/pictures.h"
#include "ui/preferencesdialog.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMenuBar>

namespace quorl {

namespace {

constexpr QSize kStartSurface(382, 332);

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
    // The client area starts at 382 x 332 pixels below the menu bar; the
    // surface gets that size at once, so the hidden window can load and draw.
    surface_->resize(kStartSurface);
    // The run starts stopped, with an empty grid drawn.
    run_ = std::make_unique<GridRun>(*surface_, this);
    openAndSave_ = std::make_unique<OpenAndSave>(*run_, this);
    createActions();
    // Once the menu bar holds its menus: only then does it know its height.
    resize(kStartSurface.width(), kStartSurface.height() + menuBar()->sizeHint().height());
    connect(run_.get(), &GridRun::runningChanged, this, &MainWindow::showRunning);
    connect(run_.get(), &GridRun::descriptionChanged, surface_, &QWidget::setAccessibleDescription);
    showRunning(run_->isRunning());
    surface_->setAccessibleDescription(run_->description());
}

MainWindow::~MainWindow() = default;

void MainWindow::createActions()
{
    const auto addItem = [](QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                                auto* receiver, auto handler) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, receiver, handler);
        return action;
    };
    GridRun* run = run_.get();

    // Every title and item has an access key, the letter after "&", unique
    // within its menu in every language: Alt and the title's letter open a
    // menu, the item's letter chooses in it.
    menuBar()->setAccessibleName(tr("Menus"));
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    addItem(file, "newAction", tr("&New"), QKeySequence(Qt::CTRL | Qt::Key_N), run, &GridRun::newRandomGrid);
    addItem(file, "openAction", tr("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O), this, &MainWindow::open);
    addItem(file, "saveAction", tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), this, &MainWindow::save);
    addItem(file, "clearAction", tr("&Clear"), {}, run, &GridRun::clearGrid);
    addItem(file, "exitAction", tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q), this, &MainWindow::close);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("editMenu"));
    addItem(edit, "preferencesAction", tr("&Preferences"), {}, this, &MainWindow::editPreferences);

    QMenu* quorl = menuBar()->addMenu(tr("&Quorl"));
    quorl->setObjectName(QStringLiteral("quorlMenu"));
    addItem(quorl, "aboutAction", tr("&About Quorl"), {}, this, &MainWindow::about);
    goAction_ = addItem(quorl, "goAction", tr("&Go"), {}, run, &GridRun::go);
    stopAction_ = addItem(quorl, "stopAction", tr("&Stop"), {}, run, &GridRun::stop);
    goAction_->setCheckable(true);
    stopAction_->setCheckable(true);
    // An open menu is named by its title, without the access key's mark.
    for (QMenu* menu : {file, edit, quorl})
        menu->setAccessibleName(menu->menuAction()->iconText());
}

void MainWindow::showRunning(bool running)
{
    goAction_->setChecked(running);
    stopAction_->setChecked(!running);
}

void MainWindow::open()
{
    // A cancelled Open still draws the grid anew.
    if (!openAndSave_->open())
        run_->showCells();
}

void MainWindow::openFile(const QString& path) { openAndSave_->openFile(path); }

void MainWindow::save() { openAndSave_->save(); }

void MainWindow::editPreferences()
{
    PreferencesDialog dialog(run_->settings(), *this);
    dialog.exec();
    // OK takes the settings, Cancel only redraws, the frame's close box
    // only closes.
    switch (dialog.outcome()) {
    case PreferencesDialog::Outcome::Accepted:
        run_->setSettings(dialog.settings());
        break;
    case PreferencesDialog::Outcome::Cancelled:
        run_->redraw();
        break;
    case PreferencesDialog::Outcome::Closed:
        break;
    }
}

void MainWindow::about()
{
    AboutDialog dialog(this);
    // OK and Escape redraw the grid; the frame's close box only closes.
    if (dialog.exec() == QDialog::Accepted)
        run_->redraw();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // A surface squeezed out of the window gets no resize of its own; the
    // extent must still follow it, down to nothing, or the grid runs on unseen.
    run_->followSurface();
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
        QMetaObject::invokeMethod(this, [this, text = event->mimeData()->text().toUtf8()] { openAndSave_->openText(text); },
                                  Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    run_->stop();
    surface_->framePacer().finishShowing();
    event->accept();
}

} // namespace quorl
