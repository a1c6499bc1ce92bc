#pragma once

// The board-link port: the one interface shared by the controller program and the
// Quenlet library. Port objects are made and destroyed only by the library's exports
// "_CreateInstanceImp" and "_DeleteInstanceImp"; the caller only holds the pointer.
// The order of the virtual operations is the contract between the two binaries.

#include <cstdint>

// One of the board's eight targets (index = target number 0-7).
struct TargetConfig {
    int32_t mode;    // bits 7-6 of the configuration byte; the controller gives 0
    int32_t ifType;  // 0 none (Kolmic/Generic), 1 I2C std, 2 I2C fast, 3 SPI, 4 CCB
    uint8_t address; // device address on the target's bus (I2C)
};

// One target as the plain entry point "_init" takes it.
struct InitItem {
    int32_t code;    // bits 7-6 mode, bits 2-0 interface type
    uint8_t address;
};

class Quenlet {
public:
    // Called on the port's worker thread for every notification frame from the board.
    class Observer {
    public:
        virtual void notify() = 0;

    protected:
        ~Observer() = default;
    };

    // Replaces any earlier observer; notify runs on the worker thread from now on.
    virtual void setObserver(Observer* observer) = 0;
    virtual void clearObserver() = 0;
    // Starts the worker thread; once per object, before open.
    virtual void start() = 0;

    // The operations below hand a command to the port's worker thread and wait for it, at most
    // 5000 ms for each request, and report success. A caller whose wait runs out gets false; its
    // command is withdrawn when the worker had not taken it up yet, and nothing is written into
    // its buffers after it has returned. Without a worker (before start) they fail at once.
    // Targets are 0-7; other targets, negative counts and missing buffers give false without
    // any traffic. One caller at a time per port object.

    // port 0 searches COM1-COM10, otherwise only that number. The COM number opened, or 0,
    // is stored through opened when it is given. An open port is closed first.
    virtual bool open(int32_t port, int32_t* opened) = 0;
    virtual bool close() = 0;
    // Sends the configuration byte of each of the eight targets in order, stopping at the
    // first refusal; the records are kept for later requests in any case.
    virtual bool setTargetConfig(const TargetConfig* targets) = 0;
    // One write request per register at rising addresses; stops at the first failure.
    // True for count 0. data belongs to the caller and is used only during the call.
    virtual bool write(int32_t target, int32_t reg, const uint8_t* data, int32_t count) = 0;
    // One read request for the run of 1 to 246 registers; data is zeroed first, then receives
    // the values the board's reply held (also when the reply reported failure).
    virtual bool read(int32_t target, int32_t reg, uint8_t* data, int32_t count) = 0;
    virtual bool writeTargetConfig(int32_t target, uint8_t config) = 0;
    virtual bool readTargetConfig(int32_t target, uint8_t* config) = 0;
    virtual bool reset() = 0;

protected:
    ~Quenlet() = default;
};

// Signatures of the factory exports, for callers that look them up by name.
// "_CreateInstanceImp" gives a new port object (none when it cannot be made); "_DeleteInstanceImp"
// stops its worker and frees it, and does nothing for a pointer the library did not make or has
// already freed. The library also exports the plain functions "_init" (port, eight InitItem: the
// COM number opened or 0), "_close", "_readData" and "_writeData" (target, register, bytes,
// count: 0 or -1) on one library-wide port; the controller does not use them.
extern "C" {
typedef Quenlet* (*QuenletCreateFn)();
typedef void (*QuenletDeleteFn)(Quenlet*);
}
