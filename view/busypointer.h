#pragma once

namespace quorl {

// Shows the application-wide hourglass while it lives. Leaving takes off the
// hourglass it put on and nothing else: an outer guard's stays, and so does a
// pointer set before it, while an early return can never leave it on.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace quorl
