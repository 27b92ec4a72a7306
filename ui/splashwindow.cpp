#include "ui/splashwindow.h"

#include "ui/common/accessibility.h"
#include "ui/common/fittext.h"
#include "ui/common/righttoleft.h"
#include "ui/mainwindow.h"
#include "ui/pictures.h"
#include "ui/version.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <functional>

namespace quorl {

namespace {

constexpr int kShowMs = 2500;

// Where each part stands, left to right (a right-to-left language mirrors
// them): the frame in the window, the rest in the frame; a label grows from
// its place to its text's size, the credit keeps its own.
constexpr QSize kWindowSize(279, 140);
constexpr QRect kFramePlace(10, 4, 264, 129);
constexpr QPoint kPicturePlace(20, 19);
constexpr QPoint kProductNamePlace(72, 22);
constexpr QPoint kVersionPlace(20, 67);
constexpr QPoint kCompanyPlace(21, 87);
constexpr QRect kCopyrightPlace(22, 104, 172, 17);

QFont arial(double points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Runs an action once, after the window has been exposed on the screen.
class ExposeWaiter : public QObject {
public:
    ExposeWaiter(QWindow* window, std::function<void()> action) : QObject(window), action_(std::move(action))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            // Not inside the expose event: the action may show a modal box.
            QMetaObject::invokeMethod(watched, std::move(action_), Qt::QueuedConnection);
            deleteLater();
            watched->removeEventFilter(this);
        }
        return false;
    }

private:
    std::function<void()> action_;
};

void whenExposed(QWidget* window, std::function<void()> action)
{
    QWindow* handle = window->windowHandle();
    if (!handle || handle->isExposed())
        QMetaObject::invokeMethod(window, std::move(action), Qt::QueuedConnection);
    else
        new ExposeWaiter(handle, std::move(action));
}

} // namespace

SplashWindow::SplashWindow(QString patternFile)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), patternFile_(std::move(patternFile))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWindowSize);
    setWindowIcon(gridIcon());
    createControls();
    timer_.setSingleShot(true);
    timer_.setInterval(kShowMs);
    connect(&timer_, &QTimer::timeout, this, &SplashWindow::close);
    timer_.start();
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    version_->setText(tr("Version %1").arg(QLatin1String(kVersion)));
    version_->adjustSize();
    mirrorPlacesForRightToLeft(*frame_);
    mirrorPlacesForRightToLeft(*this);
    built_ = std::make_unique<MainWindow>(); // loads hidden: clears the world and draws the grid now
    main_ = built_.get();
}

SplashWindow::~SplashWindow() = default;

std::unique_ptr<MainWindow> SplashWindow::takeMainWindow() { return std::move(built_); }

void SplashWindow::createControls()
{
    frame_ = new QFrame(this);
    frame_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame_->setGeometry(kFramePlace);
    frame_->installEventFilter(this);
    // A window without a title, and the frame a click on which goes on.
    setAccessibleRole(*this, QAccessible::Window);
    setAccessibleName(tr("Quorl is starting"));
    frame_->setAccessibleName(tr("Quorl is starting"));
    frame_->setAccessibleDescription(tr("A click here or a key goes on to the grid."));

    picture_ = gridPictureBox(frame_, kPicturePlace);

    const auto label = [this](const QString& text, QPoint place, const QFont& font) {
        auto* l = new QLabel(text, frame_);
        l->setFont(font);
        l->move(place);
        l->adjustSize();
        return l;
    };
    productName_ = label(tr("Quorl"), kProductNamePlace, arial(32.25, true));
    version_ = label(tr("Version"), kVersionPlace, arial(12, true));
    company_ = label(tr("The Quorl Workshop"), kCompanyPlace, arial(12, true));
    copyright_ = new QLabel(tr("Quorl team, December 2026"), frame_);
    copyright_->setFont(arial(8.25, false));
    copyright_->setGeometry(kCopyrightPlace);
    shrinkToFit(*copyright_);
}

void SplashWindow::finish()
{
    if (finished_)
        return;
    finished_ = true;
    timer_.stop();
    if (!main_)
        return;
    main_->show();
    main_->activateWindow();
    if (!patternFile_.isEmpty()) {
        // Once the main window is on the screen, where the window manager
        // placed it, so that a failure's message stands over it; until then
        // the window's place is not known, and a message would be centred
        // on the screen's corner.
        whenExposed(main_, [window = main_, path = patternFile_] {
            if (window)
                window->openFile(path);
        });
    }
}

void SplashWindow::closeEvent(QCloseEvent* event)
{
    // Every way of closing hands over: the timer, a click, a key, and the
    // window manager or the session too, or the program would run on with
    // no window at all.
    finish();
    QWidget::closeEvent(event);
}

bool SplashWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A click on the frame itself; clicks on the picture and the labels
    // reach the frame too, and are told apart by where they fall.
    if (watched == frame_ && event->type() == QEvent::MouseButtonRelease) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (frame_->rect().contains(at) && !frame_->childAt(at))
            close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SplashWindow::keyPressEvent(QKeyEvent* event)
{
    // Any key that types a character; Shift and the like alone do not.
    if (!event->text().isEmpty())
        close();
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    // The fixed border of a window without a title bar.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace quorl
