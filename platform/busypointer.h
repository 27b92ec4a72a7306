#pragma once

namespace quorl {

// Shows the application-wide hourglass while it lives. Leaving always sets the
// default pointer, whatever was shown before, so a nested guard or an early
// return can never leave the hourglass on.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace quorl
