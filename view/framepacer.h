#pragma once

#include "display/windowsystem.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>

class QWidget;

namespace quorl {

class WindowBuffers;

// The pace at which a widget shows what was drawn on it: at the next
// refresh of the screen (where the compositor paces the frames, when it
// asks for the next one, or after 1 s where that request never comes), and
// once the current event is done for what is drawn a refresh or more after
// the last frame. A widget shown through window buffers of its own also
// waits, at most 1 s, until they are ready for a frame. It emits frameDue
// when the time to show has come; the widget shows what was drawn then,
// with the picture as it stands.
class FramePacer : public QObject {
    Q_OBJECT
public:
    // Who says when the next frame is wanted.
    enum class Pace { AtRefresh, ByCompositor };
    // What the pacer waits for, one thing at a time.
    enum class State {
        Idle,               // nothing was drawn since the last frame
        AtNextRefresh,      // the screen's next refresh
        AtEndOfEvent,       // the end of the current event
        AwaitingCompositor, // the compositor's request for the frame, or 1 s
        AwaitingBuffers,    // window buffers ready for a frame, or 1 s
        Finished,           // the window goes: nothing more is shown
    };

    explicit FramePacer(QWidget& widget, Pace pace = compositorPacesFrames() ? Pace::ByCompositor : Pace::AtRefresh);

    // Something was drawn: frameDue follows at the next frame's time, unless
    // it is on its way already, or the window goes.
    void scheduleShow();
    State state() const { return state_; }

    // Before the widget's window is hidden or destroyed: frameDue comes no
    // more, so that the window's last frame is the one drawn before its close
    // (which waits for that frame's answer: installLastFrameWait).
    void finishShowing();
    // The window is shown again: frames may come.
    void resume();
    // The window buffers the widget is shown through, or null for Qt's
    // backing store.
    void setBuffers(WindowBuffers* buffers);

signals:
    void frameDue();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    qint64 refreshNs() const;
    // Waits for `state`, at most `ms` milliseconds.
    void wait(State state, int ms);
    // Asks the window for its next frame; frameDue follows when it comes.
    void requestFrame();
    // The frame goes once the current event is done.
    void postShow();
    // The frame's time has come: frameDue, once the buffers are ready.
    void showWhenBuffersAllow();
    // A wait ended with its time limit.
    void waitEnded();
    void showNow();

    QWidget& widget_;
    const Pace pace_;
    State state_ = State::Idle;
    QTimer waitLimit_;              // until the next refresh, or the most a wait for others lasts
    QElapsedTimer shownClock_;      // since the last screen update
    QPointer<QWindow> frameSource_; // the window whose frames we wait for
    QPointer<WindowBuffers> buffers_;
};

} // namespace quorl
