/*
 * Runs a simulated board on the master side of a pseudo-terminal, served by one thread that the
 * constructor starts. That thread waits in poll on the master and on an eventfd. Other threads
 * queue bytes in the outbox or set flags under the mutex, then write the eventfd to wake it.
 * Received bytes are appended to rx and pending. parseLocked cuts frames out of pending,
 * serveLocked updates the register and configuration tables and builds replies, and send writes
 * them out, optionally paced at line speed. Every write to the master happens on the board thread,
 * which is also the only thread that touches inFree and outFree.
 */
#include "SimBoard.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

namespace sim {

namespace {

using Clock = std::chrono::steady_clock;
using Bytes = SimBoard::Bytes;

constexpr uint8_t kStart = 0x1E;
// After 1F comes 00 (accepted) or 01 (refused), in both directions.
constexpr uint8_t kAck = 0x1F;
// The longest length byte taken as a frame; a start byte followed by a larger length is treated as
// noise.
constexpr int kMaxLength = 252;

// The sum wraps modulo 65536.
uint16_t sum16(const uint8_t* bytes, size_t count)
{
    uint16_t sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum = static_cast<uint16_t>(sum + bytes[i]);
    return sum;
}

// Frame layout is 1E, length, type<<4|target, bus, body, sum high, sum low, where length is the
// body size plus 2. A notification (type 4, body 00) gives 1E 03 40 00 00 00 61, since 1E+03+40 =
// 0x61.
Bytes makeFrame(uint8_t type, uint8_t target, uint8_t bus, const Bytes& body)
{
    Bytes f{kStart, static_cast<uint8_t>(body.size() + 2), static_cast<uint8_t>((type << 4) | (target & 0x0F)), bus};
    f.insert(f.end(), body.begin(), body.end());
    const uint16_t sum = sum16(f.data(), f.size());
    f.push_back(static_cast<uint8_t>(sum >> 8));
    f.push_back(static_cast<uint8_t>(sum & 0xFF));
    return f;
}

// Prints two hex digits of the low byte only, so a register index past 0xFF shows its wrapped
// value: 0x100 prints as 0x00.
std::string hex(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value & 0xFF);
    return text;
}

// Loops until every byte is out, waiting up to 100 ms for room whenever the nonblocking master is
// full. A negative fd, a timeout or any other error drops the rest.
void writeAll(int fd, const uint8_t* bytes, size_t count)
{
    size_t done = 0;
    while (fd >= 0 && done < count) {
        const ssize_t n = write(fd, bytes + done, count - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd p{fd, POLLOUT, 0};
            if (poll(&p, 1, 100) <= 0 || (p.revents & (POLLERR | POLLNVAL)))
                return;
        } else {
            return;  // nobody on the other side
        }
    }
}

// Sleeps until shortly before the deadline and spins the rest, so that a paced byte is late by
// no more than a few microseconds, whatever the timer's slack.
void waitUntil(Clock::time_point deadline)
{
    constexpr auto kSpin = std::chrono::microseconds(150);
    if (deadline - Clock::now() > kSpin)
        std::this_thread::sleep_until(deadline - kSpin);
    while (Clock::now() < deadline) {
    }
}

// Acknowledgements from the library need no answer but a resend; anything else may hold a request.
bool needsAnswer(const uint8_t* bytes, int count)
{
    // Walks the bytes in pairs. Only a run made wholly of 1F 00 pairs returns false, so a 1F 01,
    // an odd trailing byte or any other byte counts as needing an answer.
    for (int i = 0; i < count; i += 2)
        if (bytes[i] != kAck || i + 1 >= count || bytes[i + 1] != 0x00)
            return true;
    return false;
}

} // namespace

SimBoard::SimBoard(const std::string& dir, int number) : comNumber(number), link(dir + "/COM" + std::to_string(number))
{
    // Nonblocking, so the board thread never stalls on a full or empty line.
    master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    char name[128] = {};
    // On any failure, created stays false, so ok() reports it and no thread is started.
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0 || ptsname_r(master, name, sizeof name) != 0) {
        if (master >= 0)
            ::close(master);
        master = -1;
        return;
    }
    slave = name;
    // Set on the master, these are the slave's settings: raw from the start, so nothing is echoed.
    termios tio;
    if (tcgetattr(master, &tio) == 0) {
        cfmakeraw(&tio);
        tcsetattr(master, TCSANOW, &tio);
    }
    // A link left behind by an earlier board with the same number would make symlink fail.
    unlink(link.c_str());
    wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (symlink(slave.c_str(), link.c_str()) != 0 || wakeFd < 0) {
        ::close(master);
        master = -1;
        return;
    }
    // Set only once the link exists, so closeSideLocked removes only a link this board made.
    created = true;
    thread = std::thread(&SimBoard::run, this);
}

SimBoard::~SimBoard()
{
    // The stop flag is set under the lock before waking, so the thread sees it at the top of its
    // loop and returns before the side is closed here.
    if (thread.joinable()) {
        {
            std::lock_guard<std::mutex> g(lock);
            stopping = true;
        }
        wake();
        thread.join();
    }
    std::lock_guard<std::mutex> g(lock);
    closeSideLocked();
    if (wakeFd >= 0)
        ::close(wakeFd);
}

Bytes SimBoard::received() const
{
    std::lock_guard<std::mutex> g(lock);
    return rx;
}

void SimBoard::clearReceived()
{
    std::lock_guard<std::mutex> g(lock);
    rx.clear();
    frames.clear();
}

// handleInput notifies changed after each append to rx, which makes this predicate be checked
// again.
bool SimBoard::waitForReceived(size_t count, int timeoutMs) const
{
    std::unique_lock<std::mutex> g(lock);
    return changed.wait_for(g, std::chrono::milliseconds(timeoutMs), [&] { return rx.size() >= count; });
}

std::vector<Bytes> SimBoard::requests() const
{
    std::lock_guard<std::mutex> g(lock);
    return frames;
}

// Indexes are masked: target 9 reads target 1, and address 0x1AB reads 0xAB.
uint8_t SimBoard::reg(int target, int address) const
{
    std::lock_guard<std::mutex> g(lock);
    return registers[target & 7][address & 0xFF];
}

void SimBoard::setReg(int target, int address, uint8_t value)
{
    std::lock_guard<std::mutex> g(lock);
    registers[target & 7][address & 0xFF] = value;
}

uint8_t SimBoard::targetConfig(int target) const
{
    std::lock_guard<std::mutex> g(lock);
    return configs[target & 7];
}

// Each setter stores its value under the lock; the board thread reads it as later frames arrive.
#define SIM_SETTER(name, type, field)              \
    void SimBoard::name(type value)                \
    {                                              \
        std::lock_guard<std::mutex> g(lock);       \
        field = value;                             \
    }
SIM_SETTER(setSilent, bool, silent)
SIM_SETTER(nakNext, int, nakCount)
SIM_SETTER(refuseTarget, int, refusedTarget)
SIM_SETTER(corruptNextReplies, int, corruptCount)
SIM_SETTER(setSplitReplies, bool, split)
SIM_SETTER(setStrayBytes, bool, stray)
SIM_SETTER(failRequestsFrom, int, failFrom)
SIM_SETTER(setReplyDelay, int, delayMs)
SIM_SETTER(setPaced, bool, paced)
#undef SIM_SETTER

void SimBoard::unplugOnNextRequest()
{
    std::lock_guard<std::mutex> g(lock);
    unplugPending = true;
}

void SimBoard::setLogger(std::function<void(const std::string&)> newLogger)
{
    std::lock_guard<std::mutex> g(lock);
    logger = std::move(newLogger);
}

// Builds a type 4 frame for target 0 with body 00 and queues it for the board thread like any raw
// bytes.
void SimBoard::sendNotification()
{
    sendRaw(makeFrame(4, 0, 0, {0x00}));
}

void SimBoard::sendRaw(const Bytes& bytes)
{
    {
        std::lock_guard<std::mutex> g(lock);
        outbox.insert(outbox.end(), bytes.begin(), bytes.end());
    }
    wake();
}

// With no running thread the side is closed here. Otherwise the board thread closes it on its next
// pass, and this waits for closed, which closeSideLocked notifies.
void SimBoard::unplug()
{
    std::unique_lock<std::mutex> g(lock);
    if (!thread.joinable()) {
        closeSideLocked();
        return;
    }
    unplugNow = true;
    g.unlock();
    wake();
    g.lock();
    changed.wait(g, [&] { return closed; });
}

bool SimBoard::unplugged() const
{
    std::lock_guard<std::mutex> g(lock);
    return closed;
}

// Adds one to the eventfd counter, which makes it readable and ends the board thread's poll.
void SimBoard::wake()
{
    const uint64_t one = 1;
    if (write(wakeFd, &one, sizeof one) < 0) {
        // The counter cannot overflow here; a failed wake-up only delays the board.
    }
}

void SimBoard::closeSideLocked()
{
    if (closed)
        return;  // the link may belong to a board made since
    if (master >= 0)
        ::close(master);
    master = -1;
    if (created)
        unlink(link.c_str());
    closed = true;
    // Wakes unplug() waiting on closed; waitForReceived waiters also recheck their count.
    changed.notify_all();
}

void SimBoard::run()
{
    // Pacing sleeps of 87 us must not be stretched by the default 50 us slack.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    // True after a read found end-of-file or an error, as happens while no one holds the slave
    // open.
    bool slaveAway = false;
    for (;;) {
        Bytes toSend;
        int fd;
        {
            std::lock_guard<std::mutex> g(lock);
            if (stopping)
                return;
            if (unplugNow) {
                unplugNow = false;
                closeSideLocked();
            }
            // Taking the whole outbox under the lock lets sendRaw keep appending while these bytes
            // are written without it.
            toSend.swap(outbox);
            fd = master;
        }
        if (!toSend.empty() && fd >= 0)
            send(toSend);

        // While nobody has the slave open the master reports a hang-up without end; look again
        // every few milliseconds instead of spinning.
        pollfd fds[2] = {{slaveAway ? -1 : fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
        // While the slave is away, only the eventfd is watched, with a 2 ms timeout. Otherwise it
        // waits without limit.
        const int n = poll(fds, 2, slaveAway ? 2 : -1);
        if (n < 0 && errno != EINTR)
            return;
        slaveAway = false;
        if (fds[1].revents & POLLIN) {
            uint64_t value;
            // Drains the counter so the next poll waits again; the repeat read ends with EAGAIN
            // because the eventfd is nonblocking.
            while (read(wakeFd, &value, sizeof value) > 0) {
            }
        }
        // A hang-up or error also goes to read, so the read below can notice that the slave has
        // gone.
        if (fd < 0 || !(fds[0].revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        uint8_t buffer[512];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0)
            handleInput(buffer, static_cast<int>(got));
        else if (got == 0 || (errno != EAGAIN && errno != EINTR))
            slaveAway = true;
    }
}

void SimBoard::handleInput(const uint8_t* bytes, int count)
{
    bool pace;
    {
        std::lock_guard<std::mutex> g(lock);
        pace = paced;
    }
    // inFree starts from now when the line is idle and accumulates when chunks overlap. Ten bytes
    // arriving on an idle line are held about 868 us, but only when they need an answer;
    // acknowledgements are processed at once.
    if (pace) {
        // The last of these bytes is in only when the line has carried all of them.
        inFree = std::max(inFree, Clock::now()) + std::chrono::nanoseconds(kByteNanos) * count;
        if (needsAnswer(bytes, count))
            waitUntil(inFree);
    }
    std::vector<Answer> answers;
    std::vector<std::string> lines;
    bool unplugAfter = false;
    int delay;
    std::function<void(const std::string&)> log;
    {
        // rx, pending and the reply decisions change together under one lock.
        std::lock_guard<std::mutex> g(lock);
        rx.insert(rx.end(), bytes, bytes + count);
        pending.insert(pending.end(), bytes, bytes + count);
        parseLocked(answers, lines, unplugAfter);
        delay = delayMs;
        log = logger;
        changed.notify_all();
    }
    // The logger runs with the lock released, so it may call the board's locked methods without
    // deadlocking.
    if (log)
        for (const std::string& line : lines)
            log(line);
    // An unplug closes the side before any answer from this chunk is sent, so the library gets no
    // reply.
    if (unplugAfter) {
        std::lock_guard<std::mutex> g(lock);
        closeSideLocked();
        return;
    }
    for (const Answer& a : answers) {
        if (delay > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        // A 9-byte answer goes out as 4 bytes, then 5 bytes 20 ms later.
        if (a.split && a.bytes.size() > 1) {
            const size_t half = a.bytes.size() / 2;
            send(Bytes(a.bytes.begin(), a.bytes.begin() + static_cast<long>(half)));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            send(Bytes(a.bytes.begin() + static_cast<long>(half), a.bytes.end()));
        } else {
            send(a.bytes);
        }
    }
}

void SimBoard::parseLocked(std::vector<Answer>& answers, std::vector<std::string>& lines, bool& unplugAfter)
{
    size_t pos = 0;
    while (pos < pending.size()) {
        const uint8_t* p = pending.data() + pos;
        const size_t left = pending.size() - pos;
        // A 1F 01 from the library asks for the last reply again. It is resent unless the board is
        // silent or nothing has been replied yet. Any other second byte is consumed without an
        // answer.
        if (p[0] == kAck) {
            if (left < 2)
                break;
            if (p[1] == 0x01 && !silent && !lastReply.empty())
                answers.push_back({lastReply, split});
            pos += 2;
            continue;
        }
        // Bytes outside a frame are skipped one at a time until a start byte.
        if (p[0] != kStart) {
            ++pos;
            continue;
        }
        // With too few bytes to read the length, they are left in pending for the next chunk.
        if (left < 4)
            break;
        const int length = p[1];
        // An oversized length marks a false start: only the 1E is dropped, and the search resumes
        // at the next byte.
        if (length > kMaxLength) {
            ++pos;
            continue;
        }
        // A frame with length L occupies L + 4 bytes and waits in pending until all of them have
        // arrived.
        if (left < static_cast<size_t>(length) + 4)
            break;
        const Bytes frame(p, p + length + 4);
        pos += frame.size();
        if (length < 2)
            continue;  // too short to be a request: ignored, unanswered
        // Recorded even when its sum is wrong, so tests see exactly what arrived.
        frames.push_back(frame);
        // The frame that triggers an unplug is recorded but not answered, and parsing stops; any
        // bytes after it stay in pending.
        if (unplugPending) {
            unplugPending = false;
            unplugAfter = true;
            break;
        }
        if (silent)
            continue;
        Answer a;
        a.split = split;
        if (stray)
            a.bytes = {0x55, 0x00, 0xAA};
        const uint8_t target = frame[2] & 0x0F;
        const uint16_t sent = static_cast<uint16_t>((frame[length + 2] << 8) | frame[length + 3]);
        // A wrong sum, a pending nakNext or the refused target gets 1F 01 and no reply frame. Each
        // refused frame uses up one nakNext count, even when its sum was already wrong. A
        // refusedTarget of -1 never matches the 4-bit target.
        if (sum16(frame.data(), static_cast<size_t>(length) + 2) != sent || nakCount > 0 || target == refusedTarget) {
            if (nakCount > 0)
                --nakCount;
            a.bytes.insert(a.bytes.end(), {kAck, 0x01});
        } else {
            a.bytes.insert(a.bytes.end(), {kAck, 0x00});
            // An accepted frame gets 1F 00 followed by its reply. The reply is empty for a
            // configuration or for an unknown request.
            const Bytes reply = serveLocked(frame.data(), length, lines);
            a.bytes.insert(a.bytes.end(), reply.begin(), reply.end());
        }
        answers.push_back(a);
    }
    // Consumed bytes leave pending; an incomplete frame at the end stays for the next call.
    pending.erase(pending.begin(), pending.begin() + static_cast<long>(pos));
}

Bytes SimBoard::serveLocked(const uint8_t* frame, int length, std::vector<std::string>& lines)
{
    // Only writes (type 0) and reads (type 1) on bus 1 to 4 touch registers. Types 5, 6 and 8
    // configure, query the configuration and reset.
    const uint8_t type = frame[2] >> 4;
    const uint8_t target = frame[2] & 0x0F;
    const uint8_t bus = frame[3];
    const uint8_t* body = frame + 4;
    const int bodyLength = length - 2;
    const bool bused = bus >= 1 && bus <= 4;
    const std::string where = "target " + std::to_string(target);

    if ((type == 0 || type == 1) && target < 8 && bused) {
        const bool i2c = bus == 1 || bus == 2;
        const int first = i2c ? 1 : 0;  // register address after the I2C device address
        // A body too short to hold the register gets no reply frame, though 1F 00 has already been
        // queued.
        if (bodyLength < first + 1)
            return {};
        const uint8_t r = body[first];
        ++requestCount;
        // requestCount counts the writes and reads served. With failFrom 3, the first two report
        // status 0 and every later one reports 1.
        const uint8_t status = failFrom > 0 && requestCount >= failFrom ? 1 : 0;
        if (type == 0) {
            const int dataAt = bus == 3 ? 3 : 2;  // I2C: A, r; SPI: r, r+n-1, 0; CCB: r, 0
            // A CCB write stores one byte; the other buses store every byte after the header. An
            // I2C write with body 50 10 AA BB stores AA at 0x10 and BB at 0x11.
            const int n = bus == 4 ? 1 : bodyLength - dataAt;
            for (int i = 0; i < n && dataAt + i < bodyLength; ++i) {
                // Register addresses wrap: writing two bytes at 0xFF fills 0xFF, then 0x00.
                registers[target][(r + i) & 0xFF] = body[dataAt + i];
                lines.push_back("write " + where + " reg " + hex(r + i) + " = " + hex(body[dataAt + i]));
            }
            return replyLocked(2, target, bus, {status});
        }
        // The count comes from body[2]. The reply body is the status, two zero bytes, then that
        // many register values.
        const int n = bodyLength > 2 ? body[2] : 0;
        Bytes values{status, 0x00, 0x00};
        for (int i = 0; i < n; ++i)
            values.push_back(registers[target][(r + i) & 0xFF]);
        lines.push_back("read " + where + " reg " + hex(r) + " count " + std::to_string(n));
        return replyLocked(3, target, bus, values);
    }
    // A configuration gets only the acknowledgement, with no reply frame.
    if (type == 5 && target < 8 && bodyLength >= 1) {
        configs[target] = body[0];
        lines.push_back("configure " + where + " = " + hex(body[0]));
        return {};
    }
    if (type == 6 && target < 8)
        return replyLocked(7, target, 0, {configs[target]});
    // Reset is answered for any target with type 9, body 00, and leaves the registers as they are.
    if (type == 8) {
        lines.push_back("reset");
        return replyLocked(9, target, 0, {0x00});
    }
    return {};
}

Bytes SimBoard::replyLocked(uint8_t type, uint8_t target, uint8_t bus, const Bytes& body)
{
    Bytes f = makeFrame(type, target, bus, body);
    // lastReply keeps the intact frame, so a resend after 1F 01 carries the right sum even when
    // this copy is corrupted.
    lastReply = f;
    if (corruptCount > 0) {
        --corruptCount;
        // XOR with 0x5A always changes the low sum byte, so the sum never matches.
        f.back() ^= 0x5A;
    }
    return f;
}

void SimBoard::send(const Bytes& bytes)
{
    int fd;
    bool pace;
    {
        std::lock_guard<std::mutex> g(lock);
        fd = master;
        pace = paced;
    }
    if (!pace) {
        writeAll(fd, bytes.data(), bytes.size());
        return;
    }
    // Bytes are handed over in groups the size of a UART's receive FIFO, each when the line would
    // have carried its last byte; absolute deadlines keep a late wake-up from slowing the rest.
    constexpr size_t kFifo = 16;
    // Starting from outFree queues this send behind bytes still on the line from an earlier one.
    Clock::time_point t = std::max(outFree, Clock::now());
    // A 20-byte reply on an idle line hands over 16 bytes about 1.389 ms after the start and the
    // last 4 at about 1.736 ms, which becomes outFree.
    for (size_t i = 0; i < bytes.size(); i += kFifo) {
        const size_t n = std::min(kFifo, bytes.size() - i);
        t += std::chrono::nanoseconds(kByteNanos) * static_cast<long>(n);
        waitUntil(t);
        writeAll(fd, bytes.data() + i, n);
    }
    outFree = t;
}

} // namespace sim
