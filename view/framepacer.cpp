#include "view/framepacer.h"

#include "display/windowbuffers.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace quorl {

namespace {

// Longer than any compositor takes for a frame of a window it shows.
constexpr int kFrameWaitLimitMs = 1000;
// The refresh of a screen that does not tell its own.
constexpr qreal kDefaultRefreshRate = 60;

} // namespace

FramePacer::FramePacer(QWidget& widget, Pace pace) : QObject(&widget), widget_(widget), pace_(pace)
{
    waitLimit_.setSingleShot(true);
    waitLimit_.setTimerType(Qt::PreciseTimer);
    connect(&waitLimit_, &QTimer::timeout, this, &FramePacer::waitEnded);
}

void FramePacer::wait(State state, int ms)
{
    state_ = state;
    waitLimit_.start(ms);
}

void FramePacer::waitEnded()
{
    switch (state_) {
    case State::AtNextRefresh:
        showWhenBuffersAllow();
        return;
    case State::AwaitingCompositor:
    case State::AwaitingBuffers:
        // A frame asked of the compositor never came (a window it hides, or
        // a request lost), or the buffers stayed busy: what was drawn does
        // not stay off the screen for good, torn rather than not at all.
        showNow();
        return;
    case State::Idle:
    case State::AtEndOfEvent:
    case State::Finished:
        return;
    }
}

void FramePacer::setBuffers(WindowBuffers* buffers)
{
    if (buffers_)
        disconnect(buffers_, nullptr, this, nullptr);
    buffers_ = buffers;
    if (state_ == State::AwaitingBuffers) {
        // Waiting for buffers that are gone: the frame goes at once.
        waitLimit_.stop();
        state_ = State::Idle;
        postShow();
    }
    if (!buffers)
        return;
    connect(buffers, &WindowBuffers::ready, this, [this] {
        if (state_ != State::AwaitingBuffers)
            return;
        waitLimit_.stop();
        showNow();
    });
}

void FramePacer::finishShowing()
{
    waitLimit_.stop();
    state_ = State::Finished;
}

void FramePacer::resume()
{
    if (state_ == State::Finished)
        state_ = State::Idle;
}

qint64 FramePacer::refreshNs() const
{
    // Asked at every frame: the window may have gone to another screen.
    const QScreen* const screen = widget_.screen();
    const qreal rate = screen && screen->refreshRate() >= 1 ? screen->refreshRate() : kDefaultRefreshRate;
    return qint64(1e9 / rate);
}

void FramePacer::scheduleShow()
{
    if (state_ != State::Idle)
        return;
    if (pace_ == Pace::ByCompositor && widget_.isVisible()) {
        requestFrame();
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
        wait(State::AtNextRefresh, int(waitMs));
        return;
    }
    postShow();
}

void FramePacer::postShow()
{
    state_ = State::AtEndOfEvent;
    QMetaObject::invokeMethod(this, [this] {
        if (state_ == State::AtEndOfEvent)
            showWhenBuffersAllow();
    }, Qt::QueuedConnection);
}

void FramePacer::showWhenBuffersAllow()
{
    if (buffers_ && !buffers_->isReady() && widget_.isVisible()) {
        wait(State::AwaitingBuffers, kFrameWaitLimitMs);
        return;
    }
    showNow();
}

void FramePacer::requestFrame()
{
    // The window's next update request comes when the compositor has taken
    // the last frame and wants the next; updating before that makes Qt wait
    // for it, and the generations with it.
    QWindow* const frames = widget_.window()->windowHandle();
    if (!frames) {
        postShow();
        return;
    }
    if (frames != frameSource_) {
        if (frameSource_)
            frameSource_->removeEventFilter(this);
        frameSource_ = frames;
        frames->installEventFilter(this);
    }
    wait(State::AwaitingCompositor, kFrameWaitLimitMs);
    frames->requestUpdate();
}

bool FramePacer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != frameSource_ || event->type() != QEvent::UpdateRequest || state_ != State::AwaitingCompositor)
        return QObject::eventFilter(watched, event);
    waitLimit_.stop();
    showNow();
    // The widget window would answer the request by repainting all of
    // itself; what it asked for is painted already.
    return true;
}

void FramePacer::showNow()
{
    state_ = State::Idle;
    shownClock_.start();
    emit frameDue();
}

} // namespace quorl
