/*
 * Implements Event on an eventfd whose counter is the signal. setEvent adds one and resetEvent
 * drains the counter. Waits go through waitFirst, which reads the counter only for auto-reset
 * events, so a manual-reset event stays signalled until it is reset.
 */
#include "platform/Event.h"

#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

namespace platform {

Event createEvent(bool manualReset)
{
    return Event{eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC), manualReset};
}

void closeEvent(Event& event)
{
    if (event.fd >= 0)
        close(event.fd);
    event.fd = -1;
}

bool setEvent(const Event& event)
{
    const uint64_t one = 1;
    return write(event.fd, &one, sizeof one) == static_cast<ssize_t>(sizeof one);
}

void resetEvent(const Event& event)
{
    uint64_t value;
    // The fd is non-blocking, so the loop ends at the first read that finds the counter at zero.
    while (read(event.fd, &value, sizeof value) > 0) {
    }
}

bool waitEvent(const Event& event, int timeoutMs)
{
    const Waitable item = waitable(event);
    return waitFirst(&item, 1, timeoutMs) == 0;
}

Waitable waitable(const Event& event)
{
    return {event.fd, event.manualReset ? Waitable::Kind::ManualResetEvent : Waitable::Kind::AutoResetEvent};
}

} // namespace platform
