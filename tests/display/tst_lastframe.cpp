// The wait for the compositor's answer to a window's last frame before the
// window goes: it waits for that answer, and no longer than it is told.
#include "display/lastframe.h"
#include "display/windowsystem.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <QWindow>

using namespace quorl;

namespace {

// Sees every update request of one window before anything else does (the
// application's filters come first), and keeps them from it where asked
// to, as a compositor that never answers the last frame.
class UpdateRequestWatcher : public QObject {
public:
    UpdateRequestWatcher(QWindow& window, bool swallow) : window_(window), swallow_(swallow)
    {
        qApp->installEventFilter(this);
    }
    ~UpdateRequestWatcher() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window_ || event->type() != QEvent::UpdateRequest)
            return false;
        ++seen;
        return swallow_;
    }
    int seen = 0;

private:
    QWindow& window_;
    bool swallow_;
};

} // namespace

class LastFrameTest : public QObject {
    Q_OBJECT
private slots:
    void theWaitEndsWithTheCompositorsAnswer_data();
    void theWaitEndsWithTheCompositorsAnswer();
};

void LastFrameTest::theWaitEndsWithTheCompositorsAnswer_data()
{
    QTest::addColumn<bool>("answered");
    QTest::newRow("answered") << true;
    QTest::newRow("never answered") << false;
}

void LastFrameTest::theWaitEndsWithTheCompositorsAnswer()
{
    QFETCH(bool, answered);
    // Far longer than a compositor takes to answer, far shorter than the
    // time a test function may take.
    constexpr int kLimitMs = 2000;
    QWidget window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(100); // past the first frame's answer

    UpdateRequestWatcher watcher(*window.windowHandle(), !answered);
    QElapsedTimer waited;
    waited.start();
    waitForLastFrame(window, kLimitMs);
    const qint64 ms = waited.elapsed();
    if (windowSystem() != WindowSystem::Wayland) {
        // Nothing to wait for: no compositor answers frames.
        QVERIFY2(ms < kLimitMs / 2, qPrintable(QStringLiteral("waited %1 ms").arg(ms)));
        QCOMPARE(watcher.seen, 0);
        return;
    }
    // The answer comes as the window's update request; a second one, asked
    // for once it came, tells that Qt's frame thread has let go of the window.
    if (answered) {
        QVERIFY2(watcher.seen >= 2, qPrintable(QStringLiteral("%1 update requests").arg(watcher.seen)));
        QVERIFY2(ms < kLimitMs / 2, qPrintable(QStringLiteral("waited %1 ms for an answer").arg(ms)));
        return;
    }
    // Both waits together last the limit, not the limit each.
    QVERIFY(watcher.seen >= 1);
    QVERIFY2(ms >= kLimitMs / 2 && ms < kLimitMs * 3 / 2,
             qPrintable(QStringLiteral("waited %1 ms of %2").arg(ms).arg(kLimitMs)));
}

QTEST_MAIN(LastFrameTest)
#include "tst_lastframe.moc"
