#include "display/lastframe.h"

#include "display/windowsystem.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>

namespace quorl {

namespace {

// Takes the window's next update request and keeps it from the window, so
// that nothing is painted, and with it no new frame asked for.
class UpdateRequestCatcher : public QObject {
public:
    explicit UpdateRequestCatcher(std::function<void()> caught) : caught_(std::move(caught)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::UpdateRequest)
            return false;
        caught_();
        return true;
    }

private:
    std::function<void()> caught_;
};

// Sees each close of a top-level widget before the widget does, as an
// application's filter. It waits while the window is still shown, since a
// dialog hides itself as it answers (Qt's dialog rejects in its closeEvent);
// then it hands the close on, and a window that took it and still shows waits
// once more, for what it drew meanwhile: the main window stops its run only
// in its answer, and a frame drawn during the first wait is one more answer
// on its way.
class LastFrameWait : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close || watched == answering_ || !watched->isWidgetType() ||
            !static_cast<QWidget*>(watched)->isWindow())
            return false;
        const QPointer window = static_cast<QWidget*>(watched);
        waitForLastFrame(*window);
        if (!window)
            return true;
        QObject* const outer = answering_;
        answering_ = watched;
        // The window's own filters and closeEvent, which set whether it closes.
        QCoreApplication::sendEvent(watched, event);
        answering_ = outer;
        if (window && event->isAccepted())
            waitForLastFrame(*window);
        return true;
    }

private:
    QObject* answering_ = nullptr; // the window whose close is being handed on
};

} // namespace

void installLastFrameWait()
{
    static QPointer<LastFrameWait> installed;
    if (installed)
        return;
    installed = new LastFrameWait(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

void waitForLastFrame(QWidget& window, int timeoutMs)
{
    QWindow* const handle = window.window()->windowHandle();
    if (!window.window()->isVisible() || !handle || !handle->isExposed() || !compositorPacesFrames())
        return;
    // Qt hands out the next update request only once the compositor has
    // answered the last frame. The catcher sees it first, being the last
    // filter installed, and keeps it from the window.
    QEventLoop loop;
    UpdateRequestCatcher catcher([&loop] { loop.quit(); });
    handle->installEventFilter(&catcher);
    const QDeadlineTimer deadline(timeoutMs);
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    const auto awaitUpdateRequest = [&] {
        handle->requestUpdate();
        limit.start(int(deadline.remainingTime()));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    };
    awaitUpdateRequest();
    // The answer comes in on a thread of Qt's own, which hands the request
    // over before it lets go of the window's frame lock: a window destroyed
    // in that moment frees the lock while it is held. Asking once more takes
    // that lock, so it returns only once the thread has let go; with no
    // frame awaited, that request comes at once and is kept too.
    awaitUpdateRequest();
    handle->removeEventFilter(&catcher);
}

} // namespace quorl
