#pragma once

// The library's port object: owns the serial port and a worker thread that does all of its
// input and output. The caller's thread only places a command and waits for its result.

#include "Quenlet.h"
#include "link/Frame.h"
#include "platform/Event.h"
#include "platform/SerialPort.h"
#include "platform/Timer.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

class QuenletImp final : public Quenlet {
public:
    class Link;
    class Sequencer;
    class Seq_Write;
    class Seq_Read;
    class Seq_WriteTgtCfg;
    class Seq_ReadTgtCfg;
    class Seq_Reset;

    // What a request, the parser and the worker decide after each frame, acknowledgement or
    // timer expiry.
    enum Decision : int32_t { kRunning = 0, kSucceeded = 1, kFailed = 2 };

    static constexpr int kRequestTimeoutMs = 1000;
    static constexpr int kCommandWaitMs = 5000;

    QuenletImp();
    ~QuenletImp();
    QuenletImp(const QuenletImp&) = delete;
    QuenletImp& operator=(const QuenletImp&) = delete;

    // False when the system refused the events or the timer; such an object is never handed out.
    bool isUsable() const;

    void setObserver(Observer* observer) override;
    void clearObserver() override;
    void start() override;
    bool open(int32_t port, int32_t* opened) override;
    bool close() override;
    bool setTargetConfig(const TargetConfig* records) override;
    bool write(int32_t target, int32_t reg, const uint8_t* data, int32_t count) override;
    bool read(int32_t target, int32_t reg, uint8_t* data, int32_t count) override;
    bool writeTargetConfig(int32_t target, uint8_t config) override;
    bool readTargetConfig(int32_t target, uint8_t* config) override;
    bool reset() override;

    // One pass over the receive buffer: acknowledges every complete frame, hands frames and
    // acknowledgements to the active request (may be none), moves the unread rest to the front
    // and returns the last non-zero decision of the pass. count is at most frame::kCapacity.
    static int32_t parseInput(Link& link, Sequencer* active, uint8_t* buffer, int& count);
    static void sendAck(Link& link, uint8_t code);

    // How long each caller waits for its command (kCommandWaitMs unless a test shortens it).
    void setWaitLimit(int milliseconds);
    // Cycles the worker loop has run: an idle worker adds none.
    uint64_t workerCycles() const;

private:
    enum CommandCode : int32_t { kNoCommand = 0, kOpen = 1, kClose = 2, kSubmit = 3, kQuit = 4 };

    struct Command {
        int32_t code = kNoCommand;
        int32_t port = 0;
        std::unique_ptr<Sequencer> request;
        uint32_t serial = 0;
    };

    struct Channel;

    // Caller side.
    bool submit(std::unique_ptr<Sequencer> request, uint8_t* out = nullptr, int outCount = 0);
    bool runCommand(Command command, uint8_t* out, int outCount, int32_t* outPort);
    bool collectResult(uint8_t* out, int outCount, int32_t* outPort);
    void stopWorker();

    // Worker side.
    static int threadEntry(QuenletImp* self);
    void serviceLoop();
    int32_t pump(Channel& channel, Sequencer* active);
    bool probe(Channel& channel, std::unique_ptr<Sequencer> request);
    platform::SerialPort openPort(int32_t& number);
    bool takeCommand(Command& command, bool quitOnly);
    bool quitPending();
    void signalDone(uint32_t serial, bool ok, const Sequencer* request, int32_t port);
    void armTimer(int milliseconds);
    void notifyObserver();

    std::mutex observerLock;  // held while notify runs, so none runs after clearObserver
    Observer* observer = nullptr;

    // The last configuration given; read by the request constructors on the caller's thread.
    TargetConfig targets[frame::kTargets] = {};

    // The hand-over between the caller and the worker. Every command has a serial number, and a
    // result counts only for the command of the same number, so a late end of a command whose
    // caller gave up is never taken for the next command's result. Result bytes go into this
    // block, owned by the object, and the caller copies them out only while it still waits.
    std::mutex handover;
    Command command;
    uint32_t lastSerial = 0;
    uint32_t doneSerial = 0;
    bool result = false;
    int32_t resultPort = 0;
    uint8_t resultData[frame::kMaxRun] = {};
    int resultCount = 0;

    platform::Event requestEvent;  // auto-reset: a command is waiting
    platform::Event doneEvent;     // auto-reset: a result was posted
    platform::Timer timer;         // the request timer

    int32_t portNumber = 0;  // the open port's COM number, 0 for none; the worker's own
    std::thread thread;
    int waitLimitMs = kCommandWaitMs;
    std::atomic<uint64_t> cycles{0};
};
