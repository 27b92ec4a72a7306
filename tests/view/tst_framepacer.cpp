// When a frame goes: the pacer walked through what the screen, the
// compositor and the window buffers do, one step at a time, against a
// stand-in for the buffers.
#include "display/lastframe.h"
#include "display/windowbuffers.h"
#include "view/framepacer.h"

#include <QTest>
#include <QWidget>

#include <optional>
#include <vector>

using namespace quorl;

namespace {

using State = FramePacer::State;

// Window buffers that are ready, or busy until they are told otherwise.
class StandInBuffers : public WindowBuffers {
public:
    bool isReady() const override { return free_; }
    bool show(const QImage&, const QRegion&) override { return true; }
    bool restore(const QRegion&) override { return true; }
    void setBusy() { free_ = false; }
    void setFree()
    {
        free_ = true;
        emit ready();
    }

private:
    bool free_ = true;
};

// Keeps every update request from the watched window, as a compositor that
// never asks for the next frame of a window it does not show.
class UpdateRequestSwallower : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

// Counts the update requests that reach it.
class UpdateRequestCounter : public QObject {
public:
    int seen = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            ++seen;
        return false;
    }
};

enum class Step {
    Draw,          // something is drawn, and the pacer asked to show it
    BuffersBusy,   // the buffers hold no free buffer
    BuffersFree,   // a buffer is free, and the buffers say so
    BuffersGone,   // the widget lets go of its buffers (its window went to a screen they cannot show)
    Hide,          // the window is hidden
    Show,          // and shown again
    Withhold,      // the compositor asks for no more frames
    NewWindow,     // the widget goes over to another window, as to another screen's
    FrameSoon,     // a frame comes, well before any wait's time limit
    NoFrameYet,    // no frame for a while (a third of a wait's limit)
    FrameInTheEnd, // a frame comes, after a wait's limit at the latest
};

struct Expect {
    Expect(Step s = Step::Draw, std::optional<State> st = std::nullopt) : step(s), state(st) {}
    Step step;
    std::optional<State> state; // after a Draw or BuffersFree step: the pacer's state then, where it matters
};

} // namespace

Q_DECLARE_METATYPE(FramePacer::Pace)
Q_DECLARE_METATYPE(std::vector<Expect>)

class FramePacerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installLastFrameWait(); }
    void framesGoWhenTheirTimeComes_data();
    void framesGoWhenTheirTimeComes();
    void onlyTheRequestsThePacerAskedForAreKeptFromTheWindow();
    void aFinishedPacerShowsNothingUntilResumed();
};

void FramePacerTest::framesGoWhenTheirTimeComes_data()
{
    QTest::addColumn<FramePacer::Pace>("pace");
    QTest::addColumn<bool>("withBuffers");
    QTest::addColumn<std::vector<Expect>>("steps");
    using S = Step;
    const auto refresh = FramePacer::Pace::AtRefresh;
    const auto compositor = FramePacer::Pace::ByCompositor;

    QTest::newRow("the first drawing goes at the end of the event") << refresh << false << std::vector<Expect>{
        {S::Draw, State::AtEndOfEvent}, {S::FrameSoon}};
    // Not at once: a refresh is 1/60 s, not 1/60 ms.
    QTest::newRow("a drawing right after a frame waits for the next refresh") << refresh << false
        << std::vector<Expect>{{S::Draw, State::AtEndOfEvent}, {S::FrameSoon}, {S::Draw, State::AtNextRefresh},
                               {S::Draw, State::AtNextRefresh}, {S::FrameSoon}};
    QTest::newRow("ready buffers take the frame at once") << refresh << true << std::vector<Expect>{
        {S::Draw, State::AtEndOfEvent}, {S::FrameSoon}, {S::Draw, State::AtNextRefresh}, {S::FrameSoon}};
    QTest::newRow("busy buffers hold the frame until they are free") << refresh << true << std::vector<Expect>{
        {S::BuffersBusy}, {S::Draw, State::AtEndOfEvent}, {S::NoFrameYet}, {S::Draw, State::AwaitingBuffers},
        {S::BuffersFree, State::Idle}, {S::FrameSoon}};
    // The server still reads the buffer of the last frame: drawing into it tears.
    QTest::newRow("busy buffers hold a frame due at the refresh") << refresh << true << std::vector<Expect>{
        {S::Draw, State::AtEndOfEvent}, {S::FrameSoon}, {S::BuffersBusy}, {S::Draw, State::AtNextRefresh},
        {S::NoFrameYet}, {S::Draw, State::AwaitingBuffers}, {S::BuffersFree, State::Idle}, {S::FrameSoon}};
    QTest::newRow("a frame held for buffers let go of goes at once") << refresh << true << std::vector<Expect>{
        {S::BuffersBusy}, {S::Draw, State::AtEndOfEvent}, {S::NoFrameYet}, {S::Draw, State::AwaitingBuffers},
        {S::BuffersGone}, {S::FrameSoon}};
    QTest::newRow("buffers that stay busy get the frame after a second") << refresh << true << std::vector<Expect>{
        {S::BuffersBusy}, {S::Draw, State::AtEndOfEvent}, {S::NoFrameYet}, {S::FrameInTheEnd}};
    QTest::newRow("a hidden window's drawing goes at the end of the event") << refresh << true
        << std::vector<Expect>{{S::Hide}, {S::BuffersBusy}, {S::Draw, State::AtEndOfEvent}, {S::FrameSoon},
                               {S::Show}, {S::BuffersFree}, {S::Draw}, {S::FrameSoon}};
    QTest::newRow("the compositor asks for each frame") << compositor << false << std::vector<Expect>{
        {S::Draw, State::AwaitingCompositor}, {S::FrameSoon}, {S::Draw, State::AwaitingCompositor}, {S::FrameSoon}};
    QTest::newRow("a frame the compositor never asks for goes after a second") << compositor << false
        << std::vector<Expect>{{S::Draw, State::AwaitingCompositor}, {S::FrameSoon}, {S::Withhold},
                               {S::Draw, State::AwaitingCompositor}, {S::NoFrameYet}, {S::FrameInTheEnd}};
    QTest::newRow("a hidden window asks no compositor") << compositor << false << std::vector<Expect>{
        {S::Hide}, {S::Draw, State::AtEndOfEvent}, {S::FrameSoon}, {S::Show}, {S::Draw, State::AwaitingCompositor},
        {S::FrameSoon}};
    QTest::newRow("frames follow the widget to another window") << compositor << false << std::vector<Expect>{
        {S::Draw}, {S::FrameSoon}, {S::NewWindow}, {S::Draw, State::AwaitingCompositor}, {S::FrameSoon},
        {S::Draw, State::AwaitingCompositor}, {S::FrameSoon}};
}

void FramePacerTest::framesGoWhenTheirTimeComes()
{
    QFETCH(FramePacer::Pace, pace);
    QFETCH(bool, withBuffers);
    QFETCH(std::vector<Expect>, steps);
    // A wait for the compositor or the buffers lasts a second at most; a
    // frame that comes well before that did not come through that limit.
    constexpr int kSoonMs = 250;
    constexpr int kWaitLimitMs = 1000;

    QWidget firstWindow;
    QWidget secondWindow;
    QWidget widget(&firstWindow);
    for (QWidget* window : {&firstWindow, &secondWindow}) {
        window->resize(200, 100);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    FramePacer pacer(widget, pace);
    StandInBuffers buffers;
    if (withBuffers)
        pacer.setBuffers(&buffers);
    int frames = 0;
    connect(&pacer, &FramePacer::frameDue, this, [&frames] { ++frames; });
    UpdateRequestSwallower swallower;

    int expected = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Expect& step = steps[i];
        const QByteArray where = "step " + QByteArray::number(int(i) + 1);
        switch (step.step) {
        case Step::Draw:
            pacer.scheduleShow();
            QVERIFY2(!step.state || pacer.state() == *step.state,
                     where + ": the pacer is in state " + QByteArray::number(int(pacer.state())));
            break;
        case Step::BuffersBusy:
            buffers.setBusy();
            break;
        case Step::BuffersFree:
            buffers.setFree();
            QVERIFY2(!step.state || pacer.state() == *step.state, where);
            break;
        case Step::BuffersGone:
            pacer.setBuffers(nullptr);
            break;
        case Step::Hide:
            widget.window()->hide();
            break;
        case Step::Show:
            widget.window()->show();
            QVERIFY(QTest::qWaitForWindowExposed(widget.window()));
            break;
        case Step::Withhold:
            widget.window()->windowHandle()->installEventFilter(&swallower);
            break;
        case Step::NewWindow:
            widget.setParent(&secondWindow);
            widget.show();
            break;
        case Step::FrameSoon:
            ++expected;
            QTRY_VERIFY2_WITH_TIMEOUT(frames == expected, where, kSoonMs);
            break;
        case Step::NoFrameYet:
            QTest::qWait(kWaitLimitMs / 3);
            QVERIFY2(frames == expected, where);
            break;
        case Step::FrameInTheEnd:
            ++expected;
            QTRY_VERIFY2_WITH_TIMEOUT(frames == expected, where, 2 * kWaitLimitMs);
            break;
        }
    }
    // Nothing more comes than was drawn.
    QTest::qWait(50);
    QCOMPARE(frames, expected);
    QCOMPARE(pacer.state(), State::Idle);
}

void FramePacerTest::onlyTheRequestsThePacerAskedForAreKeptFromTheWindow()
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Installed before the pacer's own filter, it sees what the pacer passes on.
    UpdateRequestCounter reached;
    window.windowHandle()->installEventFilter(&reached);
    FramePacer pacer(window, FramePacer::Pace::ByCompositor);
    int frames = 0;
    connect(&pacer, &FramePacer::frameDue, this, [&frames] { ++frames; });

    // The request for a frame is the pacer's: the window would answer it by
    // painting all of itself again.
    for (int frame = 1; frame <= 3; ++frame) {
        pacer.scheduleShow();
        QTRY_COMPARE_WITH_TIMEOUT(frames, frame, 250);
    }
    QCOMPARE(reached.seen, 0);
    // One the window asked for itself (Qt's own repaint of a menu bar) is its own.
    window.windowHandle()->requestUpdate();
    QTRY_COMPARE_WITH_TIMEOUT(reached.seen, 1, 250);
    QCOMPARE(frames, 3);
}

void FramePacerTest::aFinishedPacerShowsNothingUntilResumed()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    FramePacer pacer(window, FramePacer::Pace::AtRefresh);
    int frames = 0;
    connect(&pacer, &FramePacer::frameDue, this, [&frames] { ++frames; });
    pacer.scheduleShow();
    pacer.finishShowing();
    pacer.scheduleShow();
    QTest::qWait(100);
    QCOMPARE(frames, 0);
    QCOMPARE(pacer.state(), State::Finished);
    pacer.resume();
    pacer.scheduleShow();
    QTRY_COMPARE_WITH_TIMEOUT(frames, 1, 250);
    pacer.finishShowing();
    window.close(); // which waits for the last frame's answer
}

QTEST_MAIN(FramePacerTest)
#include "tst_framepacer.moc"
