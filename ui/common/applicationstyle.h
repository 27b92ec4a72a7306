#pragma once

namespace quorl {

// Gives the application the style of its windows: the user's style, with
// the mends that right-to-left windows and scripts whose letters join need
// (see applicationstyle.cpp). Once is enough; a second call does nothing.
void installApplicationStyle();

} // namespace quorl
