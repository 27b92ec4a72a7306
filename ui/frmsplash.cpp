/*
 * Shows the splash window and builds the main window hidden behind it. The constructor lays out
 * the controls, starts the timer, centres the window and then creates the main window through
 * Form_Load. The timer, a click on the frame and a key press all lead to handOver, which acts
 * once: it closes the splash and shows the main window. The main window is held by a QPointer and
 * has no parent, so it survives the splash.
 */
#include "ui/frmsplash.h"

#include "ui/pictures.h"
#include "ui/quorlform.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace quorl {

namespace {

constexpr int kShowMs = 2500;

// Takes fractions of a point, as sizes such as 8.25 and 32.25 need.
QFont arial(double points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

QString versionText(int major, int minor, int revision)
{
    return QStringLiteral("Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

frmSplash::frmSplash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    // Closing deletes the object, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(279, 140);
    setWindowIcon(gridIcon());
    createControls();
    splashtimer.setSingleShot(true);
    splashtimer.setInterval(kShowMs);
    connect(&splashtimer, &QTimer::timeout, this, &frmSplash::splashtimer_Timer);
    // The timeout arrives through the event loop, so the time Form_Load takes counts towards the
    // 2.5 seconds.
    splashtimer.start();
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->geometry();
        // On a screen of 1920 x 1080 at the origin this gives 820, 470. Adding the area's own
        // corner keeps it right on a second screen.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    Form_Load();
}

void frmSplash::createControls()
{
    Frame1 = new QFrame(this);
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Frame1->setGeometry(10, 4, 264, 129);
    // A QFrame has no clicked signal, so its mouse events are watched in eventFilter.
    Frame1->installEventFilter(this);

    picIcon = gridPictureBox(Frame1, QPoint(20, 19));

    const auto label = [this](const QString& text, QPoint place, const QFont& font) {
        auto* l = new QLabel(text, Frame1);
        l->setFont(font);
        l->move(place);
        l->adjustSize();
        return l;
    };
    lblProductName = label(QStringLiteral("Quorl"), QPoint(72, 22), arial(32.25, true));
    lblVersion = label(QStringLiteral("Version"), QPoint(20, 67), arial(12, true));
    lblCompanyProduct = label(QStringLiteral("The Quorl Workshop"), QPoint(21, 87), arial(12, true));
    lblCopyright = new QLabel(QStringLiteral("Quorl team, December 2026"), Frame1);
    lblCopyright->setFont(arial(8.25, false));
    lblCopyright->setGeometry(22, 104, 172, 17);
}

// Null once the main window has been destroyed.
quorlForm* frmSplash::mainWindow() const { return main_.data(); }

void frmSplash::Form_Load()
{
    lblVersion->setText(versionText(PROJECT_VERSION_MAJOR, PROJECT_VERSION_MINOR, PROJECT_VERSION_PATCH));
    // The label was sized for the bare word "Version"; without a new size the numbers would be cut
    // off.
    lblVersion->adjustSize();
    main_ = new quorlForm; // loads hidden: clears the world and draws the grid now
    main_->setAttribute(Qt::WA_DeleteOnClose);
}

void frmSplash::handOver()
{
    // The splash is deleted some time after close, so a second trigger can still arrive and must
    // do nothing.
    if (handedOver_)
        return;
    handedOver_ = true;
    splashtimer.stop();
    close();
    // Still readable after close, which only schedules the deletion. The check covers a main
    // window that is already gone.
    if (main_) {
        main_->show();
        main_->activateWindow();
    }
}

void frmSplash::splashtimer_Timer() { handOver(); }

void frmSplash::Frame1_Click() { handOver(); }

void frmSplash::Form_KeyPress(int /*KeyAscii*/) { handOver(); }

bool frmSplash::eventFilter(QObject* watched, QEvent* event)
{
    // A click on the frame itself; clicks on the picture and the labels
    // reach the frame too, and are told apart by where they fall.
    if (watched == Frame1 && event->type() == QEvent::MouseButtonRelease) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (Frame1->rect().contains(at) && !Frame1->childAt(at))
            Frame1_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmSplash::keyPressEvent(QKeyEvent* event)
{
    // Keys that yield no text, such as Shift or the arrows, leave the splash open.
    if (!event->text().isEmpty())
        Form_KeyPress(event->text().at(0).unicode());
}

void frmSplash::paintEvent(QPaintEvent*)
{
    // The fixed border of a window without a title bar.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so without
    // the - 1 its right and bottom sides would fall outside the window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace quorl
