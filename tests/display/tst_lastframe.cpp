// The wait for the compositor's answer to a window's last frame before the
// window goes: it waits for that answer, and no longer than it is told; and
// every window that closes waits so, before Qt hides it.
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

// A window that draws one more frame as it answers its close, as the main
// window's run draws its last generation, noting what the watcher had seen
// by then; it takes the close or refuses it.
class ClosingWindow : public QWidget {
public:
    ClosingWindow(const UpdateRequestWatcher*& watcher, bool refuses) : watcher_(watcher), refuses_(refuses) {}
    int seenAtClose = -1;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        seenAtClose = watcher_ ? watcher_->seen : -1;
        repaint();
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
    void aClosingWindowWaitsForItsLastFrame_data();
    void aClosingWindowWaitsForItsLastFrame();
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

void LastFrameTest::aClosingWindowWaitsForItsLastFrame_data()
{
    QTest::addColumn<QString>("kind"); // "window", "dialog" (Qt's own answer hides it) or "accepted dialog"
    QTest::addColumn<bool>("refuses");
    QTest::addColumn<bool>("answered");
    QTest::newRow("a window, answered") << QStringLiteral("window") << false << true;
    QTest::newRow("a window, never answered") << QStringLiteral("window") << false << false;
    QTest::newRow("a window that refuses") << QStringLiteral("window") << true << true;
    QTest::newRow("a dialog closed") << QStringLiteral("dialog") << false << true;
    QTest::newRow("a dialog accepted") << QStringLiteral("accepted dialog") << false << true;
}

void LastFrameTest::aClosingWindowWaitsForItsLastFrame()
{
    QFETCH(QString, kind);
    QFETCH(bool, refuses);
    QFETCH(bool, answered);
    const UpdateRequestWatcher* watching = nullptr;
    ClosingWindow drawing(watching, refuses);
    QDialog dialog;
    QWidget& window = kind == QLatin1String("window") ? static_cast<QWidget&>(drawing) : dialog;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(100); // past the first frame's answer

    UpdateRequestWatcher watcher(*window.windowHandle(), !answered);
    watching = &watcher;
    QElapsedTimer waited;
    waited.start();
    if (kind == QLatin1String("accepted dialog"))
        dialog.accept();
    else
        window.close();
    const qint64 ms = waited.elapsed();
    watching = nullptr;
    QCOMPARE(window.isVisible(), refuses);
    const QString seen = QStringLiteral("%1 update requests, %2 by the close").arg(watcher.seen).arg(drawing.seenAtClose);
    if (windowSystem() != WindowSystem::Wayland) {
        QVERIFY2(watcher.seen == 0, qPrintable(seen));
        return;
    }
    // A dialog waits while it still shows; a window that drew as it took
    // the close waits for that frame too.
    QVERIFY2(watcher.seen > 0, qPrintable(seen));
    if (&window == &drawing && !refuses)
        QVERIFY2(watcher.seen > drawing.seenAtClose, qPrintable(seen));
    if (!answered)
        QVERIFY2(ms >= kLastFrameLimitMs / 2, qPrintable(QStringLiteral("waited %1 ms of %2").arg(ms).arg(kLastFrameLimitMs)));
}

QTEST_MAIN(LastFrameTest)
#include "tst_lastframe.moc"
