// The wait for the compositor's answer to a window's last frame before the
// window goes: it waits for that answer, and no longer than it is told; and
// every window that takes a close waits so, once it has taken it.
#include "display/lastframe.h"
#include "display/windowsystem.h"

#include <QCloseEvent>
#include <QDialog>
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

// A window that notes what the watcher had seen when its close came, and
// takes the close or refuses it.
class ClosingWindow : public QDialog {
public:
    ClosingWindow(const UpdateRequestWatcher*& watcher, bool refuses) : watcher_(watcher), refuses_(refuses) {}
    int seenAtClose = -1;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        seenAtClose = watcher_ ? watcher_->seen : -1;
        event->setAccepted(!refuses_);
    }

private:
    const UpdateRequestWatcher*& watcher_;
    bool refuses_;
};

} // namespace

class LastFrameTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installLastFrameWait(); }
    void theWaitEndsWithTheCompositorsAnswer_data();
    void theWaitEndsWithTheCompositorsAnswer();
    void aClosedWindowWaitsOnceItHasTakenTheClose_data();
    void aClosedWindowWaitsOnceItHasTakenTheClose();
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
    // The answer comes as the window's update request.
    QVERIFY(watcher.seen >= 1);
    if (answered)
        QVERIFY2(ms < kLimitMs / 2, qPrintable(QStringLiteral("waited %1 ms for an answer").arg(ms)));
    else
        QVERIFY2(ms >= kLimitMs / 2, qPrintable(QStringLiteral("waited %1 ms of %2").arg(ms).arg(kLimitMs)));
}

void LastFrameTest::aClosedWindowWaitsOnceItHasTakenTheClose_data()
{
    QTest::addColumn<bool>("byDone"); // a dialog's accept() in place of close()
    QTest::addColumn<bool>("refuses");
    QTest::addColumn<bool>("answered");
    QTest::newRow("closed, answered") << false << false << true;
    QTest::newRow("closed, never answered") << false << false << false;
    QTest::newRow("close refused") << false << true << true;
    QTest::newRow("a dialog accepted") << true << false << true;
}

void LastFrameTest::aClosedWindowWaitsOnceItHasTakenTheClose()
{
    QFETCH(bool, byDone);
    QFETCH(bool, refuses);
    QFETCH(bool, answered);
    const UpdateRequestWatcher* watching = nullptr;
    ClosingWindow window(watching, refuses);
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(100); // past the first frame's answer

    UpdateRequestWatcher watcher(*window.windowHandle(), !answered);
    watching = &watcher;
    QElapsedTimer waited;
    waited.start();
    if (byDone)
        window.accept();
    else
        window.close();
    const qint64 ms = waited.elapsed();
    watching = nullptr;
    QCOMPARE(window.isVisible(), refuses);
    // The window has its say before anything waits: by then it has stopped
    // drawing, and may keep itself open.
    if (!byDone)
        QCOMPARE(window.seenAtClose, 0);
    const bool waits = !refuses && windowSystem() == WindowSystem::Wayland;
    QVERIFY2((watcher.seen > 0) == waits, qPrintable(QStringLiteral("%1 update requests").arg(watcher.seen)));
    if (waits && !answered)
        QVERIFY2(ms >= kLastFrameLimitMs / 2, qPrintable(QStringLiteral("waited %1 ms of %2").arg(ms).arg(kLastFrameLimitMs)));
}

QTEST_MAIN(LastFrameTest)
#include "tst_lastframe.moc"
