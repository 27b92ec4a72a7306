#include "display/lastframe.h"

#include "display/windowsystem.h"

#include <QDeadlineTimer>
#include <QEventLoop>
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

} // namespace

void waitForLastFrame(QWidget& window, int timeoutMs)
{
    QWindow* const handle = window.window()->windowHandle();
    if (!handle || !handle->isExposed() || !compositorPacesFrames())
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
