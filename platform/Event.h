#pragma once

#include "platform/Wait.h"

namespace platform {

// A Windows-style event: auto-reset (a wait that reports it clears it) or manual-reset
// (signalled until reset). Not signalled when created.
struct Event {
    int fd = -1;
    bool manualReset = false;
};

// fd is -1 when the system refused.
Event createEvent(bool manualReset);
void closeEvent(Event& event);
bool setEvent(const Event& event);
void resetEvent(const Event& event);
// True when the event was signalled within timeoutMs (< 0: no limit).
bool waitEvent(const Event& event, int timeoutMs);
Waitable waitable(const Event& event);

} // namespace platform
