#include "platform/Wait.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <poll.h>
#include <unistd.h>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// An auto-reset event or a timer is taken by reading its counter; another reader may have
// been first, in which case it is not ready after all.
bool consume(const Waitable& item)
{
    if (item.kind != Waitable::Kind::AutoResetEvent && item.kind != Waitable::Kind::Timer)
        return true;
    uint64_t value;
    return read(item.fd, &value, sizeof value) == static_cast<ssize_t>(sizeof value);
}

} // namespace

int waitFirst(const Waitable* items, int count, int timeoutMs)
{
    constexpr int kMaxItems = 8;
    if (count < 1 || count > kMaxItems)
        return -2;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    pollfd fds[kMaxItems];
    for (int i = 0; i < count; ++i)
        fds[i] = {items[i].fd, POLLIN, 0};
    for (;;) {
        int wait = -1;
        if (timeoutMs >= 0) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            wait = left > 0 ? static_cast<int>(left) : 0;
        }
        const int n = poll(fds, static_cast<nfds_t>(count), wait);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -2;
        }
        if (n == 0)
            return -1;
        for (int i = 0; i < count; ++i)
            if (fds[i].revents != 0 && consume(items[i]))
                return i;
    }
}

} // namespace platform
