// The port object and its worker against the simulated board on real pseudo-terminals.

#include "SimBoard.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <dirent.h>
#include <map>
#include <memory>
#include <thread>

namespace {

using namespace linktest;
using Clock = std::chrono::steady_clock;
using sim::SimBoard;

// Tests measure elapsed time against this bound, so a request that hangs past its own timer shows
// as a failure instead of a stall.
constexpr int kGenerousMs = 4000;  // a request ends within its 1000 ms; this is slack for slow machines

// The exact bytes a silent port receives during a scan probe; comparing the whole array also
// catches any extra byte.
const uint8_t kReset[] = {0x1E, 0x03, 0x8F, 0x00, 0xFF, 0x01, 0xAF};

long elapsedMs(Clock::time_point since)
{
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

// The count includes ".", ".." and the descriptor `opendir` holds, but tests only compare two
// counts, so that constant offset cancels.
int openDescriptors()
{
    int n = 0;
    if (DIR* d = opendir("/proc/self/fd")) {
        while (readdir(d))
            ++n;
        closedir(d);
    }
    return n;
}

// Request frames of one type that a board received.
std::vector<Bytes> requestsOfType(const SimBoard& board, uint8_t type)
{
    std::vector<Bytes> found;
    for (const Bytes& f : board.requests())
        if (f[2] >> 4 == type)
            found.push_back(f);
    return found;
}

// Waits for what the board should see soon; bytes the library wrote may still be in the line.
template <typename Predicate>
bool eventually(Predicate done, int timeoutMs = kGenerousMs)
{
    // Polls every 5 ms and gives up after the timeout, returning false.
    const auto start = Clock::now();
    while (!done()) {
        if (elapsedMs(start) > timeoutMs)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Counts each 0x1F followed by `code` anywhere in the bytes. Tests use code 0 to count
// acknowledgements and code 1 to count refusals the library sent.
size_t countPairs(const Bytes& bytes, uint8_t code)
{
    size_t n = 0;
    for (size_t i = 0; i + 1 < bytes.size(); ++i)
        if (bytes[i] == 0x1F && bytes[i + 1] == code)
            ++n;
    return n;
}

// The port's worker starts in the constructor. Members are destroyed in reverse order: the port
// first, then the boards, then the directory they live in.
class Worker : public ::testing::Test {
protected:
    Worker() { port->start(); }

    SimBoard& board(int number, bool silent = false)
    {
        // The old board on this number is destroyed before its replacement is made, so two boards
        // never share one COM number.
        auto& b = boards[number];
        b.reset();
        b = std::make_unique<SimBoard>(dir.path, number);
        EXPECT_TRUE(b->ok());
        b->setSilent(silent);
        return *b;
    }

    // A board on COM1, opened and configured: target 0 I2C at 0x46, target 6 CCB.
    SimBoard& connected()
    {
        SimBoard& b = board(1);
        int32_t opened = -1;
        EXPECT_TRUE(port->open(1, &opened));
        EXPECT_EQ(opened, 1);
        TargetConfig records[8] = {};
        records[0] = {0, 1, 0x46};
        records[6] = {0, 4, 0x00};
        EXPECT_TRUE(port->setTargetConfig(records));
        // Later expectations see only their own traffic, not the open and configuration frames.
        b.clearReceived();
        return b;
    }

    PortDir dir;
    std::map<int, std::unique_ptr<SimBoard>> boards;
    std::unique_ptr<QuenletImp> port = std::make_unique<QuenletImp>();
};

// --- the port scan ---

TEST_F(Worker, ScanFindsTheBoardOnTheThirdPortAfterTwoSilentOnes)
{
    SimBoard& silent1 = board(1, true);
    SimBoard& silent2 = board(2, true);
    SimBoard& real = board(3);
    int32_t opened = -1;
    EXPECT_TRUE(port->open(0, &opened));
    EXPECT_EQ(opened, 3);
    // Each silent port was probed once with the reset request, then left.
    EXPECT_EQ(silent1.received(), Bytes(std::begin(kReset), std::end(kReset)));
    EXPECT_EQ(silent2.received(), Bytes(std::begin(kReset), std::end(kReset)));
    // The real board saw only the probe, so the scan stopped at the first board that answered.
    EXPECT_EQ(real.requests().size(), 1u);
    EXPECT_TRUE(port->reset());
}

TEST_F(Worker, OpenWithANumberTriesThatPortOnly)
{
    SimBoard& other = board(2);
    board(5);
    int32_t opened = -1;
    EXPECT_TRUE(port->open(5, &opened));
    EXPECT_EQ(opened, 5);
    // The open of COM4 fails and reports 0, and COM5 was closed before the attempt, so the reset
    // fails afterwards.
    EXPECT_FALSE(port->open(4, &opened));  // nothing there; the open port was closed first
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(other.received().empty());
    EXPECT_FALSE(port->reset());
}

TEST_F(Worker, WithoutABoardOpenFailsAndRequestsSendNothing)
{
    SimBoard& b = board(7);
    EXPECT_FALSE(port->reset());  // before any open
    EXPECT_TRUE(b.received().empty());
    int32_t opened = -1;
    b.setSilent(true);
    // A silent board is not found by the scan, so no port is open and the later write sends
    // nothing.
    EXPECT_FALSE(port->open(0, &opened));
    EXPECT_EQ(opened, 0);
    b.clearReceived();
    uint8_t value = 1;
    EXPECT_FALSE(port->write(0, 0x10, &value, 1));
    EXPECT_TRUE(b.received().empty());
}

// --- register traffic ---

TEST_F(Worker, ConfiguresTargetsWritesRegisterByRegisterAndReadsARun)
{
    SimBoard& b = connected();
    EXPECT_EQ(b.targetConfig(0), 0x01);
    EXPECT_EQ(b.targetConfig(6), 0x04);

    const uint8_t values[] = {0x11, 0x22, 0x33};
    EXPECT_TRUE(port->write(0, 0x10, values, 3));
    const auto writes = requestsOfType(b, 0);
    ASSERT_EQ(writes.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(writes[i], (Bytes{0x1E, 0x05, 0x00, 0x01, 0x46, static_cast<uint8_t>(0x10 + i), values[i],
                                    writes[i][7], writes[i][8]}));
    EXPECT_EQ(b.reg(0, 0x12), 0x33);

    uint8_t back[4] = {0xCC, 0xCC, 0xCC, 0xCC};
    EXPECT_TRUE(port->read(0, 0x10, back, 3));
    // A read of 3 fills only three bytes, so the fourth keeps 0xCC.
    EXPECT_EQ(Bytes(back, back + 4), (Bytes{0x11, 0x22, 0x33, 0xCC}));

    EXPECT_TRUE(port->write(6, 0xE8, values, 1));  // CCB target
    EXPECT_EQ(b.reg(6, 0xE8), 0x11);
    EXPECT_TRUE(port->writeTargetConfig(3, 0x43));
    uint8_t config = 0;
    EXPECT_TRUE(port->readTargetConfig(3, &config));
    EXPECT_EQ(config, 0x43);
    EXPECT_TRUE(port->reset());
    EXPECT_TRUE(port->close());
    EXPECT_FALSE(port->reset());
}

TEST_F(Worker, ReadsTheLargestRunInOneRequest)
{
    SimBoard& b = connected();
    // 246 is the largest read count accepted; 247 is refused in the limits test below.
    for (int r = 0; r < 246; ++r)
        b.setReg(0, r, static_cast<uint8_t>(r ^ 0xA5));
    uint8_t values[246] = {};
    ASSERT_TRUE(port->read(0, 0x00, values, 246));
    for (int r = 0; r < 246; ++r)
        ASSERT_EQ(values[r], static_cast<uint8_t>(r ^ 0xA5)) << r;
}

TEST_F(Worker, AWriteStopsAtTheFirstFailedRegister)
{
    SimBoard& b = connected();
    // The second request fails, so the third register is never sent: two write frames, not three.
    b.failRequestsFrom(2);
    const uint8_t values[] = {1, 2, 3};
    EXPECT_FALSE(port->write(0, 0x20, values, 3));
    EXPECT_EQ(requestsOfType(b, 0).size(), 2u);
}

TEST_F(Worker, ArgumentsOutsideTheLimitsAreRefusedWithoutTraffic)
{
    SimBoard& b = connected();
    uint8_t buffer[300];
    std::fill(std::begin(buffer), std::end(buffer), 0xCC);
    // A zero-length write succeeds without traffic, while a zero-length read is refused. Targets
    // run 0..7, and read counts 1..246.
    EXPECT_TRUE(port->write(0, 0x10, buffer, 0));
    EXPECT_FALSE(port->write(-1, 0x10, buffer, 1));
    EXPECT_FALSE(port->write(8, 0x10, buffer, 1));
    EXPECT_FALSE(port->write(0, 0x10, buffer, -1));
    EXPECT_FALSE(port->write(0, 0x10, nullptr, 1));
    EXPECT_FALSE(port->read(0, 0x10, buffer, 0));
    EXPECT_FALSE(port->read(0, 0x10, buffer, 247));
    EXPECT_FALSE(port->read(0, 0x10, buffer, -5));
    EXPECT_FALSE(port->read(9, 0x10, buffer, 1));
    EXPECT_FALSE(port->writeTargetConfig(15, 0));
    EXPECT_FALSE(port->readTargetConfig(8, buffer));
    EXPECT_FALSE(port->readTargetConfig(0, nullptr));
    EXPECT_FALSE(port->setTargetConfig(nullptr));
    EXPECT_TRUE(b.received().empty());
    EXPECT_EQ(buffer[0], 0xCC);  // a refused read leaves the buffer alone
}

TEST_F(Worker, AFailedReadLeavesZeros)
{
    SimBoard& b = connected();
    // A silent board fails the read by its timer within the slack, and the caller's buffer comes
    // back zeroed.
    b.setSilent(true);
    uint8_t values[4] = {0xCC, 0xCC, 0xCC, 0xCC};
    const auto start = Clock::now();
    EXPECT_FALSE(port->read(0, 0x10, values, 4));
    EXPECT_LT(elapsedMs(start), kGenerousMs);
    EXPECT_EQ(Bytes(values, values + 4), Bytes(4, 0));
}

TEST_F(Worker, TargetConfigurationStopsAtTheRefusedTargetAndKeepsTheRecords)
{
    SimBoard& b = board(1);
    // The out parameter may be null.
    ASSERT_TRUE(port->open(1, nullptr));
    b.refuseTarget(2);
    TargetConfig records[8] = {};
    for (int t = 0; t < 8; ++t)
        records[t] = {0, 3, 0};  // SPI everywhere
    EXPECT_FALSE(port->setTargetConfig(records));
    std::map<int, int> sent;
    // Configuration frames are type 5, with the target in the low four bits. Targets 0 and 1 go
    // once, target 2 repeats, and targets 3 to 7 are never sent.
    for (const Bytes& f : requestsOfType(b, 5))
        ++sent[f[2] & 0x0F];
    EXPECT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], 1);
    EXPECT_EQ(sent[1], 1);
    EXPECT_GE(sent[2], 1);  // resent on every refusal until its time ran out
    // The records hold for later requests all the same. The last resend of the refused frame
    // may reach the board after its request timed out, and its refusal then makes the write go
    // out once more: acknowledgements name no frame.
    b.clearReceived();
    const uint8_t value = 0x5A;
    EXPECT_TRUE(port->write(0, 0x40, &value, 1));
    const auto writes = requestsOfType(b, 0);
    ASSERT_FALSE(writes.empty());
    for (const Bytes& f : writes)
        EXPECT_EQ(f, writes[0]);
    EXPECT_EQ(writes[0][3], 3);  // SPI bus byte
    EXPECT_EQ(b.reg(0, 0x40), 0x5A);
}

// --- misbehaving boards ---

TEST_F(Worker, ARefusedRequestIsResentIdenticallyUntilAccepted)
{
    SimBoard& b = connected();
    // Three refusals, then acceptance: four frames, all identical to the first.
    b.nakNext(3);
    const uint8_t value = 0x77;
    EXPECT_TRUE(port->write(0, 0x30, &value, 1));
    const auto frames = b.requests();
    ASSERT_EQ(frames.size(), 4u);
    for (const Bytes& f : frames)
        EXPECT_EQ(f, frames[0]);
}

TEST_F(Worker, ARequestRefusedForeverFailsWhenItsTimeRunsOut)
{
    SimBoard& b = connected();
    b.refuseTarget(0);
    const uint8_t value = 0x77;
    const auto start = Clock::now();
    EXPECT_FALSE(port->write(0, 0x30, &value, 1));
    EXPECT_LT(elapsedMs(start), kGenerousMs);
    EXPECT_GT(b.requests().size(), 1u);
    // -1 lifts the refusal.
    b.refuseTarget(-1);
    EXPECT_TRUE(port->write(0, 0x30, &value, 1));  // the next request has a timer of its own
}

TEST_F(Worker, AReplyWithABadSumIsRefusedAndTheResentReplyTaken)
{
    SimBoard& b = connected();
    b.setReg(0, 0x10, 0x42);
    b.corruptNextReplies(1);
    uint8_t value = 0;
    EXPECT_TRUE(port->read(0, 0x10, &value, 1));
    EXPECT_EQ(value, 0x42);
    // A single corrupted reply draws exactly one refusal from the library, and the resent reply
    // supplies the value.
    EXPECT_EQ(countPairs(b.received(), 0x01), 1u);
}

struct Misbehaviour {
    const char* name;
    void (*apply)(SimBoard&);
};

void PrintTo(const Misbehaviour& m, std::ostream* os)
{
    *os << m.name;
}

// Board behaviours that must change neither results nor the number of acknowledgements or
// requests.
const Misbehaviour kHarmless[] = {
    {"split_replies", [](SimBoard& b) { b.setSplitReplies(true); }},
    {"stray_bytes", [](SimBoard& b) { b.setStrayBytes(true); }},
    {"late_replies", [](SimBoard& b) { b.setReplyDelay(100); }},
};

class HarmlessMisbehaviour : public Worker, public ::testing::WithParamInterface<Misbehaviour> {};

TEST_P(HarmlessMisbehaviour, RequestsStillSucceedWithOneAcknowledgementPerReply)
{
    SimBoard& b = connected();
    b.setReg(0, 0x10, 0x42);
    b.setReg(0, 0x11, 0x43);
    GetParam().apply(b);
    uint8_t values[2] = {};
    EXPECT_TRUE(port->read(0, 0x10, values, 2));
    EXPECT_EQ(values[0], 0x42);
    EXPECT_EQ(values[1], 0x43);
    const uint8_t value = 0x99;
    EXPECT_TRUE(port->write(0, 0x12, &value, 1));
    EXPECT_EQ(b.reg(0, 0x12), 0x99);
    // `eventually` is needed because the acknowledgement bytes may still be in the line. Exactly
    // two requests show that nothing was resent.
    EXPECT_TRUE(eventually([&] { return countPairs(b.received(), 0x00) == 2; }));
    EXPECT_EQ(b.requests().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Boards, HarmlessMisbehaviour, ::testing::ValuesIn(kHarmless),
                         [](const ::testing::TestParamInfo<Misbehaviour>& info) { return info.param.name; });

TEST_F(Worker, ABadStatusFailsTheRequestAndAReadKeepsWhatCame)
{
    SimBoard& b = connected();
    b.setReg(0, 0x10, 0x42);
    // Every request fails from here on. The read still copies the value despite the bad status,
    // matching the read-copy cases.
    b.failRequestsFrom(1);
    const uint8_t value = 1;
    EXPECT_FALSE(port->write(0, 0x20, &value, 1));
    uint8_t back = 0;
    EXPECT_FALSE(port->read(0, 0x10, &back, 1));
    EXPECT_EQ(back, 0x42);
}

// The fields are atomic because `notify` runs on the worker thread while the test thread reads
// them.
struct Counter final : Quenlet::Observer {
    void notify() override
    {
        thread = std::this_thread::get_id();
        ++calls;
    }
    std::atomic<int> calls{0};
    std::atomic<std::thread::id> thread{};
};

TEST_F(Worker, NotificationsReachTheObserverOnTheWorkerThreadUntilCleared)
{
    SimBoard& b = connected();
    Counter counter;
    port->setObserver(&counter);
    b.sendNotification();
    b.sendNotification();
    // Polls for up to 2 s.
    for (int i = 0; i < 200 && counter.calls < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(counter.calls, 2);
    EXPECT_NE(counter.thread.load(), std::this_thread::get_id());
    port->clearObserver();
    b.sendNotification();
    // Acknowledged all the same; the reset is taken up only after that pass of the parser.
    EXPECT_TRUE(eventually([&] { return countPairs(b.received(), 0x00) == 3; }));
    EXPECT_TRUE(port->reset());
    EXPECT_EQ(counter.calls, 2);
}

// --- the port going away ---

TEST_F(Worker, ABoardUnpluggedMidRequestFailsItAtOnceAndTheWorkerLivesOn)
{
    SimBoard& b = connected();
    b.unplugOnNextRequest();
    uint8_t value = 0;
    const auto start = Clock::now();
    EXPECT_FALSE(port->read(0, 0x10, &value, 1));
    // The timer would take 1000 ms, so a failure under 900 ms can only come from losing the port.
    EXPECT_LT(elapsedMs(start), 900);  // not by its timer
    EXPECT_TRUE(b.unplugged());
    EXPECT_FALSE(port->reset());  // no port now
    // A fresh board on COM1 and a successful reopen show the worker thread survived the loss.
    board(1);
    int32_t opened = 0;
    EXPECT_TRUE(port->open(1, &opened));
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(port->reset());
}

TEST_F(Worker, ABoardUnpluggedWhileIdleLeavesNoPort)
{
    SimBoard& b = connected();
    b.unplug();
    // Gives the worker time to notice the hang-up before the reset is tried.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto start = Clock::now();
    EXPECT_FALSE(port->reset());
    EXPECT_LT(elapsedMs(start), 900);
}

// --- callers that give up ---

TEST_F(Worker, ACallerThatGaveUpGetsNothingWrittenLaterAndTheNextCommandItsOwnResult)
{
    SimBoard& b = connected();
    b.setReg(0, 0x10, 0xAA);
    // The 600 ms reply delay outlasts the 100 ms wait limit, so the first read's caller gives up.
    // Its buffer is then set to 0xEE to detect any late write into it.
    b.setReplyDelay(600);
    port->setWaitLimit(100);
    uint8_t values[2] = {0xCC, 0xCC};
    EXPECT_FALSE(port->read(0, 0x10, values, 2));
    values[0] = values[1] = 0xEE;
    b.setReg(0, 0x10, 0x55);
    port->setWaitLimit(QuenletImp::kCommandWaitMs);
    b.setReplyDelay(0);
    // Taken up once the first read has ended; its late reply must not count for this one.
    uint8_t fresh[2] = {};
    EXPECT_TRUE(port->read(0, 0x10, fresh, 1));
    EXPECT_EQ(fresh[0], 0x55);
    // Leaves time for a late copy into the abandoned buffer, which must not happen.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(values[0], 0xEE);
    EXPECT_EQ(values[1], 0xEE);
}

TEST_F(Worker, CommandsGivenDuringAScanWaitTheirTurnOrAreWithdrawn)
{
    board(1, true);
    SimBoard& real = board(2);
    // COM1 is silent and COM2 answers, so the scan spends up to 1000 ms on COM1 while both callers
    // stop waiting.
    port->setWaitLimit(150);  // both callers give up well within the first probe's 1000 ms
    int32_t opened = -1;
    EXPECT_FALSE(port->open(0, &opened));  // the scan outlasts this caller
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(port->writeTargetConfig(0, 0x01));  // given up before the worker could take it
    port->setWaitLimit(QuenletImp::kCommandWaitMs);
    EXPECT_TRUE(port->reset());  // runs once the scan has found COM2
    // No type-5 frame reached COM2, so the withdrawn config write never went out. The scan's
    // single probe and the reset account for the two type-8 requests.
    EXPECT_TRUE(requestsOfType(real, 5).empty());
    EXPECT_EQ(requestsOfType(real, 8).size(), 2u);
}

// --- lifetime ---

TEST_F(Worker, DestroyingDuringAScanIsQuick)
{
    for (int n = 1; n <= 6; ++n)
        board(n, true);
    // With six silent ports, waiting out the scan could take six 1000 ms probes, well past the
    // 4000 ms bound the destruction must meet.
    port->setWaitLimit(100);
    EXPECT_FALSE(port->open(0, nullptr));
    const auto start = Clock::now();
    port.reset();
    EXPECT_LT(elapsedMs(start), kGenerousMs);
}

TEST_F(Worker, DestroyingReleasesTheThreadAndEveryHandle)
{
    // The fixture's port is destroyed first, so its descriptors are not counted. `before` is
    // measured after the board exists.
    port.reset();
    board(1);
    const int before = openDescriptors();
    {
        QuenletImp imp;
        imp.start();
        ASSERT_TRUE(imp.open(1, nullptr));
        EXPECT_GT(openDescriptors(), before);
    }
    EXPECT_EQ(openDescriptors(), before);
}

TEST_F(Worker, AnIdleWorkerIsNeverWoken)
{
    connected();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the loop's turn after the last result
    // The 1300 ms sleep is longer than a 1000 ms request timer, so a timer left armed would have
    // woken the loop and raised the count.
    const uint64_t before = port->workerCycles();
    std::this_thread::sleep_for(std::chrono::milliseconds(1300));  // past a request timer's span
    EXPECT_EQ(port->workerCycles(), before);
}

TEST(WorkerWithoutThread, CommandsFailAtOnceBeforeStart)
{
    // A port directory exists, so a started worker would have something to scan. Without `start`,
    // commands must still return promptly.
    PortDir dir;
    QuenletImp imp;
    const auto start = Clock::now();
    EXPECT_FALSE(imp.open(0, nullptr));
    EXPECT_FALSE(imp.reset());
    EXPECT_LT(elapsedMs(start), 900);
}

} // namespace
