#pragma once

// The requests: each builds its frame when made, on the caller's thread, and then decides on
// the worker thread, for each frame, acknowledgement and timer expiry that reaches it, whether
// it still runs, has succeeded or has failed.

#include "link/QuenletImp.h"

// What a request and the receive parser need from the worker while they run.
class QuenletImp::Link {
public:
    virtual void armTimer(int milliseconds) = 0;
    // All bytes go out on the open port; false when the port refused them or has gone.
    virtual bool writeFrame(const uint8_t* bytes, int count) = 0;
    // Calls the observer, when one is set.
    virtual void notifyObserver() = 0;

protected:
    ~Link() = default;
};

class QuenletImp::Sequencer {
public:
    virtual ~Sequencer() = default;
    Sequencer(const Sequencer&) = delete;
    Sequencer& operator=(const Sequencer&) = delete;

    // Arms the request timer and sends the frame; failure when the port refuses it.
    virtual int32_t transmit();
    virtual int32_t onFrame(uint8_t type, uint8_t target, uint8_t bus, const uint8_t* body, int bodyLength) = 0;
    // What most requests do: a refused request goes out again at once, under the timer of its
    // first transmission; any other code means nothing.
    virtual int32_t onAck(uint8_t code);
    // No retry after the request's time has run out.
    virtual int32_t onTimeout();

    // The worker hands the request the open port before it transmits.
    void attach(Link* portLink) { link = portLink; }

    const uint8_t* bytes() const { return frame; }
    int size() const { return length; }
    // What the request hands back to its caller: kept here, in memory of the worker's, and
    // copied to the caller only while it still waits.
    const uint8_t* output() const { return out; }
    int outputCount() const { return outCount; }

protected:
    Sequencer() = default;

    void beginFrame(uint8_t command, uint8_t target, uint8_t bus);
    void append(uint8_t byte);
    void endFrame();

    Link* link = nullptr;
    uint8_t frame[frame::kCapacity] = {};
    int length = 0;
    uint8_t out[frame::kMaxRun] = {};
    int outCount = 0;
};

// Write requests and read requests take the target's interface type and device address at
// construction, so a later target configuration does not change a request already built.
// Interface types other than 1-4 give the four header bytes alone, without length and sum.

class QuenletImp::Seq_Write final : public Sequencer {
public:
    // n is kept to 0..frame::kMaxRun; the port's write operation always gives 1.
    Seq_Write(const TargetConfig& config, int32_t target, int32_t reg, const uint8_t* data, int32_t n);
    int32_t onFrame(uint8_t type, uint8_t target, uint8_t bus, const uint8_t* body, int bodyLength) override;
};

class QuenletImp::Seq_Read final : public Sequencer {
public:
    // n is kept to 1..frame::kMaxRun; the values land in output(), zeroed beforehand.
    Seq_Read(const TargetConfig& config, int32_t target, int32_t reg, int32_t n);
    int32_t onFrame(uint8_t type, uint8_t target, uint8_t bus, const uint8_t* body, int bodyLength) override;

private:
    int32_t count;
};

class QuenletImp::Seq_WriteTgtCfg final : public Sequencer {
public:
    Seq_WriteTgtCfg(int32_t target, uint8_t config);
    int32_t onFrame(uint8_t type, uint8_t target, uint8_t bus, const uint8_t* body, int bodyLength) override;
    // The board's acknowledgement is the request's answer.
    int32_t onAck(uint8_t code) override;
};

class QuenletImp::Seq_ReadTgtCfg final : public Sequencer {
public:
    // The configuration byte lands in output() when the reply arrives.
    explicit Seq_ReadTgtCfg(int32_t target);
    int32_t onFrame(uint8_t type, uint8_t target, uint8_t bus, const uint8_t* body, int bodyLength) override;
};

class QuenletImp::Seq_Reset final : public Sequencer {
public:
    Seq_Reset();
    int32_t onFrame(uint8_t type, uint8_t target, uint8_t bus, const uint8_t* body, int bodyLength) override;
};
