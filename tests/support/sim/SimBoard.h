#pragma once

// A simulated evaluation board on the master side of a pseudo-terminal. Its slave side is
// linked as COMn in a port directory (QUENLET_PORT_DIR), so the library opens it like any
// serial device. The board answers the library's requests, records every byte it receives and
// can be told to misbehave.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sim {

class SimBoard {
public:
    using Bytes = std::vector<uint8_t>;

    // Links dir/COM<number> to a new pseudo-terminal and starts serving it.
    SimBoard(const std::string& dir, int number);
    // Stops, closes its side and removes the link.
    ~SimBoard();
    SimBoard(const SimBoard&) = delete;
    SimBoard& operator=(const SimBoard&) = delete;

    bool ok() const { return created; }
    int number() const { return comNumber; }
    const std::string& devicePath() const { return slave; }
    const std::string& linkPath() const { return link; }

    // Every byte received so far, in order.
    Bytes received() const;
    void clearReceived();
    // Waits until at least count bytes have been received; false when timeoutMs ran out.
    bool waitForReceived(size_t count, int timeoutMs) const;
    // Complete request frames received (acknowledgement pairs and stray bytes left out).
    std::vector<Bytes> requests() const;

    uint8_t reg(int target, int address) const;
    void setReg(int target, int address, uint8_t value);
    uint8_t targetConfig(int target) const;

    // Misbehaviours. Each holds until changed.
    void setSilent(bool on);                // records, never answers
    void nakNext(int frames);               // refuses the next frames with 1F 01
    void refuseTarget(int target);          // refuses every frame for that target (-1: none)
    void corruptNextReplies(int replies);   // the next replies carry a wrong sum
    void setSplitReplies(bool on);          // each reply goes out in two parts, 20 ms apart
    void setStrayBytes(bool on);            // a few stray bytes before each answer
    void failRequestsFrom(int nth);         // write and read replies from the nth on report status 1 (0: never)
    void setReplyDelay(int milliseconds);   // waits before answering each frame
    void unplugOnNextRequest();             // closes its side as the next request frame arrives
    // Paces the bytes in both directions as a 115200 baud 8N1 line would.
    void setPaced(bool on);

    void sendNotification();
    void sendRaw(const Bytes& bytes);
    // Closes its side at once and removes the link (the adapter is pulled out).
    void unplug();
    bool unplugged() const;

    // Called on the board's thread with one line for each request served.
    void setLogger(std::function<void(const std::string&)> logger);

    static constexpr long kByteNanos = 86806;  // 10 bits at 115200 baud

private:
    struct Answer {
        Bytes bytes;
        bool split = false;
    };

    void run();
    void handleInput(const uint8_t* bytes, int count);
    // With the lock held: cuts frames out of what has arrived and decides the answers.
    void parseLocked(std::vector<Answer>& answers, std::vector<std::string>& lines, bool& unplugAfter);
    // With the lock held: serves one request frame; the reply frame, or nothing.
    Bytes serveLocked(const uint8_t* frame, int length, std::vector<std::string>& lines);
    Bytes replyLocked(uint8_t type, uint8_t target, uint8_t bus, const Bytes& body);
    void send(const Bytes& bytes);
    void closeSideLocked();
    void wake();

    int comNumber;
    bool created = false;
    int master = -1;
    int wakeFd = -1;
    std::string slave;
    std::string link;

    mutable std::mutex lock;
    mutable std::condition_variable changed;
    Bytes rx;          // everything received
    Bytes pending;     // received, not yet parsed
    Bytes outbox;      // to send from the board's thread
    Bytes lastReply;   // sent again when the library refuses it
    std::vector<Bytes> frames;
    uint8_t registers[8][256] = {};
    uint8_t configs[8] = {};
    bool silent = false;
    int nakCount = 0;
    int refusedTarget = -1;
    int corruptCount = 0;
    bool split = false;
    bool stray = false;
    int failFrom = 0;
    int requestCount = 0;
    int delayMs = 0;
    bool unplugPending = false;
    bool unplugNow = false;
    bool closed = false;
    bool paced = false;
    bool stopping = false;
    std::function<void(const std::string&)> logger;

    // Pacing: when the line in each direction is next free.
    std::chrono::steady_clock::time_point inFree{};
    std::chrono::steady_clock::time_point outFree{};

    std::thread thread;
};

} // namespace sim
