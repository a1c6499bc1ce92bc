#pragma once

namespace platform {

// Something a thread can wait on: an event, the request timer or a port's input.
struct Waitable {
    enum class Kind { AutoResetEvent, ManualResetEvent, Timer, Input };
    int fd = -1;  // -1: never ready (a port that is not open)
    Kind kind = Kind::Input;
};

// Waits until one of the items is ready and returns the index of the first ready one in the
// order given, consuming the signal of an auto-reset event or an expired timer it reports.
// timeoutMs < 0 waits without limit. Returns -1 when the time ran out, -2 on a system error.
int waitFirst(const Waitable* items, int count, int timeoutMs);

} // namespace platform
