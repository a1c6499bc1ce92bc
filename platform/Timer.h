#pragma once

#include "platform/Wait.h"

namespace platform {

// A one-shot timer on the monotonic clock; a wait that reports its expiry clears it.
struct Timer {
    int fd = -1;
};

// fd is -1 when the system refused.
Timer createTimer();
void closeTimer(Timer& timer);
// Expires once, milliseconds from now; re-arming replaces the earlier expiry.
bool armTimer(const Timer& timer, int milliseconds);
// Also clears an expiry that nobody has waited for yet.
void cancelTimer(const Timer& timer);
Waitable waitable(const Timer& timer);

} // namespace platform
