#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>

class QWidget;

namespace quorl {

class WindowBuffers;

// The pace at which a widget shows what was drawn on it: at the next
// refresh of the screen (on Wayland, when the compositor asks for the next
// frame, or after 1 s where that request never comes), and once the current
// event is done for what is drawn a refresh or more after the last frame.
// A widget shown through window buffers of its own also waits, at most 1 s,
// until they are ready for a frame. It emits frameDue when the time to show
// has come; the widget shows what was drawn then, with the picture as it
// stands.
class FramePacer : public QObject {
    Q_OBJECT
public:
    explicit FramePacer(QWidget& widget);

    // Something was drawn: frameDue follows at the next frame's time, unless
    // it is on its way already, or the window goes.
    void scheduleShow();
    // In how many milliseconds frameDue comes: 0 as soon as the current event
    // is done, or when the compositor asks for the frame.
    int msUntilShown() const;

    // Before the widget's window is hidden or destroyed: frameDue comes no
    // more, and on Wayland it waits (at most timeoutMs) until the compositor
    // has answered the window's last frame. Qt 6.4 crashes when a window
    // goes away while that answer is on its way to it. Elsewhere it returns
    // at once.
    void finishShowing(int timeoutMs = 500);
    // The window is shown again: frames may come.
    void resume() { finished_ = false; }
    bool finished() const { return finished_; }
    // The window buffers the widget is shown through, or null for Qt's
    // backing store.
    void setBuffers(WindowBuffers* buffers);

signals:
    void frameDue();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    qint64 refreshNs() const;
    // Asks the window for its next frame; frameDue follows when it comes.
    void requestShow();
    // The frame goes once the current event is done.
    void postShow();
    // The frame's time has come: frameDue, once the buffers are ready.
    void showWhenBuffersAllow();
    void showNow();

    QWidget& widget_;
    QTimer showTimer_;          // runs until the next refresh, or while a frame asked for is awaited
    bool showPosted_ = false;   // a show once the current event is done
    QElapsedTimer shownClock_;  // since the last screen update
    QPointer<QWindow> frameSource_; // the window whose frames we wait for
    bool waitingForFrame_ = false;
    QPointer<WindowBuffers> buffers_;
    bool waitingForBuffers_ = false;
    bool finished_ = false;     // the window goes: nothing more is shown
};

} // namespace quorl
