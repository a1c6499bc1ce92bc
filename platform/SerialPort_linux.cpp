/*
 * Opens, configures, reads and writes a serial line through a non-blocking descriptor.
 * openSerialPort claims the line with TIOCEXCL and sets raw 115200 8N1 without flow control;
 * closeSerialPort drops the claim before closing. Reads never block; with no input they report
 * NothingYet, so callers wait on the port's Input waitable first. Writes alternate with poll under
 * one overall deadline.
 */
#include "platform/SerialPort.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

bool applyLineSettings(int fd)
{
    termios tio;
    if (tcgetattr(fd, &tio) != 0)
        return false;
    cfmakeraw(&tio);
    // Clears stop-bit, parity, size and hardware flow-control bits before CS8 is set. CLOCAL makes
    // the line ignore modem status lines.
    tio.c_cflag &= ~static_cast<tcflag_t>(CSTOPB | PARENB | CSIZE | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    // XON/XOFF are off, so those byte values in binary data pass through unchanged.
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    if (cfsetispeed(&tio, B115200) != 0 || cfsetospeed(&tio, B115200) != 0)
        return false;
    if (tcsetattr(fd, TCSANOW, &tio) != 0)
        return false;
    // Bytes left from an earlier user of the line would be taken for replies.
    tcflush(fd, TCIOFLUSH);
    return true;
}

SerialResult gone(int error)
{
    return {SerialResult::Status::Gone, 0, error};
}

} // namespace

SerialPort openSerialPort(const char* path, int* error)
{
    int fd = open(path, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    // After a successful open, any later failure must close the fd. errno is saved around close so
    // the caller gets the cause of the failure, not close's result.
    if (fd >= 0 && (ioctl(fd, TIOCEXCL) != 0 || !applyLineSettings(fd))) {
        const int e = errno;
        close(fd);
        fd = -1;
        errno = e;
    }
    // error may be null when the caller does not want the cause.
    if (error)
        *error = fd < 0 ? errno : 0;
    return SerialPort{fd};
}

void closeSerialPort(SerialPort& port)
{
    if (port.fd >= 0) {
        // Drops the exclusive claim before closing the fd.
        ioctl(port.fd, TIOCNXCL);
        close(port.fd);
    }
    port.fd = -1;
}

SerialResult readSerial(const SerialPort& port, uint8_t* buffer, int capacity)
{
    for (;;) {
        const ssize_t n = read(port.fd, buffer, static_cast<size_t>(capacity));
        if (n > 0)
            return {SerialResult::Status::Ok, static_cast<int>(n), 0};
        if (n == 0)
            return gone(0);  // hung up
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return {SerialResult::Status::NothingYet, 0, 0};
        return gone(errno);
    }
}

SerialResult writeSerial(const SerialPort& port, const uint8_t* bytes, int count, int stallLimitMs)
{
    // One deadline covers the whole write, so time spent stalled earlier counts against later
    // stalls.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(stallLimitMs);
    int done = 0;
    while (done < count) {
        const ssize_t n = write(port.fd, bytes + done, static_cast<size_t>(count - done));
        if (n > 0) {
            done += static_cast<int>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return gone(errno);
        // Rounded up, so 0.4 ms left becomes a 1 ms poll instead of a 0 ms one that would return
        // at once.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return gone(ETIMEDOUT);
        pollfd fd{port.fd, POLLOUT, 0};
        const int ready = poll(&fd, 1, static_cast<int>(left));
        // On EINTR, or when poll times out with ready 0, the loop writes again. If the queue is
        // still full, left <= 0 then gives ETIMEDOUT.
        if (ready < 0 && errno != EINTR)
            return gone(errno);
        if (ready > 0 && (fd.revents & (POLLHUP | POLLERR | POLLNVAL)))
            return gone(EIO);
    }
    return {SerialResult::Status::Ok, done, 0};
}

Waitable waitable(const SerialPort& port)
{
    return {port.fd, Waitable::Kind::Input};
}

} // namespace platform
