/*
 * Implements Timer on a non-blocking timerfd on CLOCK_MONOTONIC, armed one-shot with no interval.
 * waitFirst reads its expiry count when it reports the timer, which clears the expiry.
 */
#include "platform/Timer.h"

#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>

namespace platform {

Timer createTimer()
{
    return Timer{timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)};
}

void closeTimer(Timer& timer)
{
    if (timer.fd >= 0)
        close(timer.fd);
    timer.fd = -1;
}

bool armTimer(const Timer& timer, int milliseconds)
{
    itimerspec spec{};
    spec.it_value.tv_sec = milliseconds / 1000;
    // Example: 1500 ms gives 1 s and 500 * 1000000 ns. A negative count gives a negative tv_nsec,
    // which timerfd_settime refuses, so armTimer returns false.
    spec.it_value.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000L;
    if (spec.it_value.tv_sec == 0 && spec.it_value.tv_nsec == 0)
        spec.it_value.tv_nsec = 1;  // zero would disarm it
    return timerfd_settime(timer.fd, 0, &spec, nullptr) == 0;
}

void cancelTimer(const Timer& timer)
{
    // An all-zero it_value disarms the timer.
    const itimerspec off{};
    timerfd_settime(timer.fd, 0, &off, nullptr);
}

Waitable waitable(const Timer& timer)
{
    return {timer.fd, Waitable::Kind::Timer};
}

} // namespace platform
