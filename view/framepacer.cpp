#include "view/framepacer.h"

#include "platform/lastframe.h"
#include "platform/windowbuffers.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quorl {

namespace {

// Longer than any compositor takes for a frame of a window it shows.
constexpr qint64 kFrameWaitLimitMs = 1000;
// The refresh of a screen that does not tell its own.
constexpr qreal kDefaultRefreshRate = 60;

// Wayland compositors tell a window when to draw its next frame; other
// window systems leave the pace to the program.
bool framesComeFromTheCompositor() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

} // namespace

FramePacer::FramePacer(QWidget& widget) : QObject(&widget), widget_(widget)
{
    showTimer_.setSingleShot(true);
    showTimer_.setTimerType(Qt::PreciseTimer);
    // The next refresh's time has come, or a frame asked of the compositor
    // never came (a window it hides, or a request lost): what was drawn does
    // not stay off the screen for good.
    // A frame the buffers are not ready for after that long goes all the same.
    connect(&showTimer_, &QTimer::timeout, this, [this] {
        const bool waited = waitingForFrame_ || waitingForBuffers_;
        waitingForFrame_ = false;
        waitingForBuffers_ = false;
        if (waited)
            showNow();
        else
            showWhenBuffersAllow();
    });
}

void FramePacer::setBuffers(WindowBuffers* buffers)
{
    if (buffers_)
        disconnect(buffers_, nullptr, this, nullptr);
    buffers_ = buffers;
    if (waitingForBuffers_) {
        waitingForBuffers_ = false;
        showTimer_.stop();
        scheduleShow();
    }
    if (!buffers)
        return;
    connect(buffers, &WindowBuffers::ready, this, [this] {
        if (!waitingForBuffers_)
            return;
        waitingForBuffers_ = false;
        showTimer_.stop();
        showNow();
    });
}

void FramePacer::finishShowing(int timeoutMs)
{
    showTimer_.stop();
    waitingForFrame_ = false;
    waitingForBuffers_ = false;
    finished_ = true;
    waitForLastFrame(*widget_.window(), timeoutMs);
}

qint64 FramePacer::refreshNs() const
{
    const QScreen* const screen = widget_.screen();
    const qreal rate = screen && screen->refreshRate() >= 1 ? screen->refreshRate() : kDefaultRefreshRate;
    return qint64(1e9 / rate);
}

void FramePacer::scheduleShow()
{
    if (showPosted_ || showTimer_.isActive() || waitingForFrame_ || waitingForBuffers_ || finished_)
        return;
    if (buffers_ && buffers_->pacesFrames() && widget_.isVisible()) {
        // The compositor asks for each frame through the buffers: the frame
        // goes once the current event is done when it has, or when it does.
        if (buffers_->isReady())
            postShow();
        else
            showWhenBuffersAllow();
        return;
    }
    if (framesComeFromTheCompositor() && widget_.isVisible()) {
        requestShow();
        return;
    }
    // What is drawn between two refreshes of the screen could never be seen
    // alone: a frame goes at the next refresh after the last one. Anything
    // drawn after a refresh or more without a frame (a press, New or Clear
    // on a stopped grid) goes once the current event is done, ahead of any
    // timer or input that waits.
    const qint64 sinceShown = shownClock_.isValid() ? shownClock_.nsecsElapsed() : refreshNs();
    const qint64 waitMs = (refreshNs() - sinceShown) / 1000000;
    if (widget_.isVisible() && waitMs > 0) {
        showTimer_.start(int(waitMs));
        return;
    }
    postShow();
}

void FramePacer::postShow()
{
    showPosted_ = true;
    QMetaObject::invokeMethod(this, [this] {
        showPosted_ = false;
        showWhenBuffersAllow();
    }, Qt::QueuedConnection);
}

void FramePacer::showWhenBuffersAllow()
{
    if (buffers_ && !buffers_->isReady() && widget_.isVisible()) {
        waitingForBuffers_ = true;
        showTimer_.start(int(kFrameWaitLimitMs));
        return;
    }
    showNow();
}

int FramePacer::msUntilShown() const
{
    if (showTimer_.isActive() && !waitingForFrame_ && !waitingForBuffers_)
        return showTimer_.remainingTime();
    return 0;
}

void FramePacer::requestShow()
{
    // The window's next update request comes when the compositor has taken
    // the last frame and wants the next; updating before that makes Qt wait
    // for it, and the generations with it.
    QWindow* const frames = widget_.window()->windowHandle();
    if (!frames) {
        showNow();
        return;
    }
    if (frames != frameSource_) {
        if (frameSource_)
            frameSource_->removeEventFilter(this);
        frameSource_ = frames;
        frames->installEventFilter(this);
    }
    waitingForFrame_ = true;
    frames->requestUpdate();
    showTimer_.start(int(kFrameWaitLimitMs));
}

bool FramePacer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != frameSource_ || event->type() != QEvent::UpdateRequest || !waitingForFrame_)
        return QObject::eventFilter(watched, event);
    waitingForFrame_ = false;
    showTimer_.stop();
    showNow();
    // The widget window would answer the request by repainting all of
    // itself; what it asked for is painted already.
    return true;
}

void FramePacer::showNow()
{
    shownClock_.start();
    emit frameDue();
}

} // namespace quorl
