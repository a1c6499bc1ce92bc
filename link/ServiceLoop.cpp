// The worker thread: all port input and output of a port object happens here.

#include "link/QuenletImp.h"

#include "link/Sequencers.h"
#include "platform/ComPorts.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// A frame of at most 256 bytes needs 22 ms at 115200 baud; a queue that does not drain for
// this long belongs to a device that has gone.
constexpr int kWriteStallLimitMs = 1000;

constexpr int kScanFirst = 1;
constexpr int kScanLast = 10;

} // namespace

// The open port as the worker sees it: its receive buffer, and the output that requests and the
// parser use. A port that refuses a write or has hung up counts as lost from then on.
struct QuenletImp::Channel final : QuenletImp::Link {
    explicit Channel(QuenletImp& imp) : owner(imp) {}
    ~Channel() { closePort(); }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    void armTimer(int milliseconds) override { owner.armTimer(milliseconds); }

    bool writeFrame(const uint8_t* bytes, int n) override
    {
        if (lost || !port.isOpen())
            return false;
        if (platform::writeSerial(port, bytes, n, kWriteStallLimitMs).status != platform::SerialResult::Status::Ok)
            lost = true;
        return !lost;
    }

    void notifyObserver() override { owner.notifyObserver(); }

    void closePort()
    {
        platform::closeSerialPort(port);
        count = 0;
        lost = false;
    }

    // Hands the port over without closing it.
    platform::SerialPort release()
    {
        const platform::SerialPort p = port;
        port = {};
        count = 0;
        return p;
    }

    QuenletImp& owner;
    platform::SerialPort port;
    uint8_t buffer[frame::kCapacity] = {};
    int count = 0;
    bool lost = false;
};

int QuenletImp::threadEntry(QuenletImp* self)
{
    self->serviceLoop();
    return 0;
}

void QuenletImp::serviceLoop()
{
    Channel channel(*this);
    std::unique_ptr<Sequencer> active;
    uint32_t activeSerial = 0;
    auto finish = [&](int32_t decision) {
        platform::cancelTimer(timer);  // an idle worker is never woken by a stale expiry
        signalDone(activeSerial, decision == kSucceeded, active.get(), 0);
        active.reset();
    };

    for (;;) {
        cycles.fetch_add(1, std::memory_order_relaxed);
        // Commands are taken one at a time: while a request runs only a quit cuts in.
        Command c;
        if (takeCommand(c, active != nullptr)) {
            if (active)
                finish(kFailed);
            platform::cancelTimer(timer);
            switch (c.code) {
            case kOpen:
                channel.closePort();
                portNumber = c.port;
                channel.port = openPort(portNumber);
                signalDone(c.serial, channel.port.isOpen(), nullptr, portNumber);
                break;
            case kClose:
                channel.closePort();
                portNumber = 0;
                signalDone(c.serial, true, nullptr, 0);
                break;
            case kSubmit:
                if (!channel.port.isOpen() || !c.request) {
                    signalDone(c.serial, false, nullptr, 0);
                    break;
                }
                active = std::move(c.request);
                activeSerial = c.serial;
                active->attach(&channel);
                if (active->transmit() != kRunning || channel.lost)
                    finish(kFailed);
                break;
            case kQuit:
                signalDone(c.serial, true, nullptr, 0);
                return;  // the channel closes the port
            default:
                break;
            }
        } else {
            const int32_t decision = pump(channel, active.get());
            if (active && decision != kRunning)
                finish(decision);
        }
        if (channel.lost) {
            if (active)
                finish(kFailed);
            channel.closePort();
            portNumber = 0;
        }
    }
}

int32_t QuenletImp::pump(Channel& channel, Sequencer* active)
{
    const platform::Waitable items[] = {platform::waitable(requestEvent), platform::waitable(channel.port),
                                        platform::waitable(timer)};
    switch (platform::waitFirst(items, 3, -1)) {
    case 0:
        return kRunning;  // the command is looked at by the loop
    case 1: {
        const platform::SerialResult r =
            platform::readSerial(channel.port, channel.buffer + channel.count, frame::kCapacity - channel.count);
        if (r.status == platform::SerialResult::Status::Gone) {
            channel.lost = true;
            return kFailed;
        }
        if (r.count == 0)
            return kRunning;
        channel.count += r.count;
        const int32_t decision = parseInput(channel, active, channel.buffer, channel.count);
        return channel.lost ? kFailed : decision;
    }
    case 2:
        return active ? active->onTimeout() : kRunning;
    default:
        // The wait itself failed; only a port can make it so.
        channel.lost = channel.port.isOpen();
        return kFailed;
    }
}

bool QuenletImp::probe(Channel& channel, std::unique_ptr<Sequencer> request)
{
    request->attach(&channel);
    int32_t decision = request->transmit();
    while (decision == kRunning && !channel.lost) {
        if (quitPending())
            break;
        decision = pump(channel, request.get());
    }
    platform::cancelTimer(timer);
    return decision == kSucceeded && !channel.lost;
}

platform::SerialPort QuenletImp::openPort(int32_t& number)
{
    const int first = number == 0 ? kScanFirst : number;
    const int last = number == 0 ? kScanLast : number;
    number = 0;
    for (int n = first; n <= last && !quitPending(); ++n) {
        const std::string path = platform::comPortPath(n);
        if (path.empty())
            continue;
        Channel candidate(*this);
        candidate.port = platform::openSerialPort(path.c_str(), nullptr);
        if (!candidate.port.isOpen())
            continue;
        if (probe(candidate, std::make_unique<Seq_Reset>())) {
            number = n;
            return candidate.release();
        }
    }
    return {};
}

bool QuenletImp::takeCommand(Command& c, bool quitOnly)
{
    std::lock_guard<std::mutex> lock(handover);
    if (command.code == kNoCommand || (quitOnly && command.code != kQuit))
        return false;
    c = std::move(command);
    command = Command{};
    return true;
}

bool QuenletImp::quitPending()
{
    std::lock_guard<std::mutex> lock(handover);
    return command.code == kQuit;
}

void QuenletImp::signalDone(uint32_t serial, bool ok, const Sequencer* request, int32_t port)
{
    {
        std::lock_guard<std::mutex> lock(handover);
        doneSerial = serial;
        result = ok;
        resultPort = port;
        resultCount = request ? std::min(request->outputCount(), frame::kMaxRun) : 0;
        if (resultCount > 0)
            std::memcpy(resultData, request->output(), static_cast<size_t>(resultCount));
    }
    platform::setEvent(doneEvent);
}

void QuenletImp::armTimer(int milliseconds)
{
    platform::armTimer(timer, milliseconds);
}

void QuenletImp::notifyObserver()
{
    std::lock_guard<std::mutex> lock(observerLock);
    if (observer)
        observer->notify();
}
