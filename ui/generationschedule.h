#pragma once

#include <QtGlobal>

#include <algorithm>

namespace quorl {

// The rhythm of a run: the n-th generation after Go is due n intervals
// after it. A tick of the timer that comes late, because the program was
// held up (a window system that takes long over a frame), finds the
// generations that are overdue, so that the run can make them up and keep
// its rate.
class GenerationSchedule {
public:
    // A hold longer than forgetAfterMs is not made up: what it missed stays
    // missed, and the rhythm starts anew from there.
    GenerationSchedule(qint64 intervalMs, qint64 forgetAfterMs) : interval_(intervalMs), forget_(forgetAfterMs) {}

    void start(qint64 nowMs)
    {
        start_ = nowMs;
        done_ = 0;
    }
    // The generations due by nowMs and not yet run.
    qint64 due(qint64 nowMs)
    {
        const qint64 due = std::max<qint64>(0, (nowMs - start_) / interval_);
        if ((due - done_) * interval_ > forget_)
            done_ = due - 1;
        return std::max<qint64>(0, due - done_);
    }
    // One generation has run.
    void ran() { ++done_; }

private:
    qint64 interval_;
    qint64 forget_;
    qint64 start_ = 0;
    qint64 done_ = 0;
};

} // namespace quorl
