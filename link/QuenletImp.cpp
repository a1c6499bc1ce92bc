/*
 * The caller's side of the port object. Each public operation checks its arguments and wraps its
 * work in a Command: open, close, or a Sequencer request through submit. runCommand places the
 * command under the handover mutex with a fresh serial, sets requestEvent, and waits on doneEvent
 * until the worker posts a result with that serial or the wait limit runs out. start must come
 * first, because without a running worker every command fails at once. The destructor quits and
 * joins the worker before closing the events and the timer.
 */
#include "link/QuenletImp.h"

#include "link/Sequencers.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <system_error>

namespace {

bool validTarget(int32_t target)
{
    return target >= 0 && target < frame::kTargets;
}

} // namespace

// Creation of an event or the timer can fail; isUsable reports it through their descriptors, and
// the factory deletes such an object.
QuenletImp::QuenletImp()
    : requestEvent(platform::createEvent(false)), doneEvent(platform::createEvent(false)),
      timer(platform::createTimer())
{
}

QuenletImp::~QuenletImp()
{
    // The worker waits on these events and this timer, so it must have ended before they are
    // closed.
    stopWorker();
    platform::closeEvent(requestEvent);
    platform::closeEvent(doneEvent);
    platform::closeTimer(timer);
}

bool QuenletImp::isUsable() const
{
    return requestEvent.fd >= 0 && doneEvent.fd >= 0 && timer.fd >= 0;
}

void QuenletImp::setObserver(Observer* newObserver)
{
    std::lock_guard<std::mutex> lock(observerLock);
    observer = newObserver;
}

void QuenletImp::clearObserver()
{
    std::lock_guard<std::mutex> lock(observerLock);
    observer = nullptr;
}

void QuenletImp::start()
{
    // A second start does nothing, and an unusable object never gets a worker.
    if (thread.joinable() || !isUsable())
        return;
    try {
        thread = std::thread(threadEntry, this);
    } catch (const std::system_error&) {
        // No worker: every command fails at once.
    }
}

bool QuenletImp::open(int32_t port, int32_t* opened)
{
    Command c;
    c.code = kOpen;
    c.port = port;
    int32_t found = 0;
    // found stays 0 unless a result for this command is collected, so a timed-out open reports
    // port 0.
    const bool ok = runCommand(std::move(c), nullptr, 0, &found);
    if (opened)
        *opened = found;
    return ok;
}

bool QuenletImp::close()
{
    Command c;
    c.code = kClose;
    return runCommand(std::move(c), nullptr, 0, nullptr);
}

bool QuenletImp::setTargetConfig(const TargetConfig* records)
{
    if (!records)
        return false;
    // The configuration is stored before any target is written, so requests built later use it
    // even when a write below fails part way.
    std::copy(records, records + frame::kTargets, targets);
    for (int32_t t = 0; t < frame::kTargets; ++t) {
        // Mode goes into bits 7..6 and the interface type into the low bits; mode 1 with kSpi (3)
        // gives (1 << 6) | 3 = 0x43.
        const uint8_t config = static_cast<uint8_t>(((targets[t].mode << 6) | targets[t].ifType) & 0xFF);
        if (!writeTargetConfig(t, config))
            return false;
    }
    return true;
}

bool QuenletImp::write(int32_t target, int32_t reg, const uint8_t* data, int32_t count)
{
    if (!validTarget(target) || count < 0 || (count > 0 && !data))
        return false;
    // One request per byte at consecutive registers. A failure stops the rest and leaves the
    // earlier bytes written; a count of 0 sends nothing and succeeds.
    for (int32_t i = 0; i < count; ++i)
        if (!submit(std::make_unique<Seq_Write>(targets[target], target, reg + i, data + i, 1)))
            return false;
    return true;
}

bool QuenletImp::read(int32_t target, int32_t reg, uint8_t* data, int32_t count)
{
    // kMaxRun (246) is also the size of resultData, so the result copy can never overrun it.
    if (!validTarget(target) || count < 1 || count > frame::kMaxRun || !data)
        return false;
    // Zeroing first means bytes a reply does not cover read as 0.
    std::memset(data, 0, static_cast<size_t>(count));
    return submit(std::make_unique<Seq_Read>(targets[target], target, reg, count), data, count);
}

bool QuenletImp::writeTargetConfig(int32_t target, uint8_t config)
{
    if (!validTarget(target))
        return false;
    return submit(std::make_unique<Seq_WriteTgtCfg>(target, config));
}

bool QuenletImp::readTargetConfig(int32_t target, uint8_t* config)
{
    if (!validTarget(target) || !config)
        return false;
    return submit(std::make_unique<Seq_ReadTgtCfg>(target), config, 1);
}

bool QuenletImp::reset()
{
    return submit(std::make_unique<Seq_Reset>());
}

void QuenletImp::setWaitLimit(int milliseconds)
{
    waitLimitMs = milliseconds;
}

uint64_t QuenletImp::workerCycles() const
{
    return cycles.load(std::memory_order_relaxed);
}

bool QuenletImp::submit(std::unique_ptr<Sequencer> request, uint8_t* out, int outCount)
{
    Command c;
    c.code = kSubmit;
    c.request = std::move(request);
    return runCommand(std::move(c), out, outCount, nullptr);
}

bool QuenletImp::runCommand(Command c, uint8_t* out, int outCount, int32_t* outPort)
{
    if (!thread.joinable())
        return false;  // nobody would ever answer
    const bool isQuit = c.code == kQuit;
    // A quit always gets the full kCommandWaitMs, so a shortened test limit cannot cut short the
    // wait for shutdown.
    const int limit = isQuit ? kCommandWaitMs : waitLimitMs;
    uint32_t serial;
    {
        std::lock_guard<std::mutex> lock(handover);
        serial = ++lastSerial;
        // The serial skips 0 when it wraps: after 0xFFFFFFFF it becomes 0, then 1.
        if (serial == 0)
            serial = ++lastSerial;  // 0 means "no result yet"
        c.serial = serial;
        command = std::move(c);
    }
    platform::setEvent(requestEvent);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limit);
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(handover);
            if (doneSerial == serial)
                return collectResult(out, outCount, outPort);
        }
        // The remaining time is rounded up, so less than 1 ms left still waits 1 ms instead of
        // looping with a zero wait.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            break;
        // doneEvent is auto-reset and can be set by a late result for an earlier serial, so each
        // wake rechecks the serial instead of trusting the event.
        platform::waitEvent(doneEvent, static_cast<int>(left));
    }
    // The worker may post the result between the last check and the deadline, so the serial is
    // checked once more under the lock.
    std::lock_guard<std::mutex> lock(handover);
    if (doneSerial == serial)
        return collectResult(out, outCount, outPort);
    // Not taken up yet: withdrawn, so it never runs behind its caller's back. A quit stays,
    // the worker must still end.
    if (!isQuit && command.code != kNoCommand && command.serial == serial)
        command = Command{};
    return false;
}

bool QuenletImp::collectResult(uint8_t* out, int outCount, int32_t* outPort)
{
    // Copies min(outCount, resultCount) bytes, so a shorter result leaves the rest of out as the
    // caller set it.
    if (out)
        std::memcpy(out, resultData, static_cast<size_t>(std::min(outCount, resultCount)));
    if (outPort)
        *outPort = resultPort;
    return result;
}

void QuenletImp::stopWorker()
{
    if (!thread.joinable())
        return;
    Command c;
    c.code = kQuit;
    // The quit waits at most kCommandWaitMs for an answer; the join that follows runs either way.
    runCommand(std::move(c), nullptr, 0, nullptr);
    // Every step of the worker is bounded and a quit cuts a port scan short, so this is quick.
    thread.join();
}
