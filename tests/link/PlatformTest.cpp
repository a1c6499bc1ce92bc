// The platform services as the worker relies on them.

#include "PortDir.h"
#include "platform/ComPorts.h"
#include "platform/Event.h"
#include "platform/SerialPort.h"
#include "platform/Timer.h"
#include "platform/Wait.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {

using namespace platform;

// The fixture makes `request` with `createEvent(false)` and `input` with `createEvent(true)`. The
// tests below show the first clears itself when a wait reports it, while the second stays set
// until `resetEvent`.
struct Handles : ::testing::Test {
    ~Handles() override
    {
        closeEvent(request);
        closeEvent(input);
        closeTimer(timer);
    }
    Event request = createEvent(false);
    Event input = createEvent(true);
    Timer timer = createTimer();
};

// `input` is set before `request`, yet index 0 comes back first. `waitFirst` reports by position
// in the array, not by the order the events were signalled.
TEST_F(Handles, TheWaitReportsTheFirstReadyHandleInTheGivenOrder)
{
    const Waitable items[] = {waitable(request), waitable(input), waitable(timer)};
    setEvent(input);
    setEvent(request);
    EXPECT_EQ(waitFirst(items, 3, 0), 0);
    // The auto-reset event was cleared by the wait that reported it; the manual one stays.
    EXPECT_EQ(waitFirst(items, 3, 0), 1);
    EXPECT_EQ(waitFirst(items, 3, 0), 1);
    resetEvent(input);
    // With a zero timeout, -1 means no handle was ready; the timer was never armed.
    EXPECT_EQ(waitFirst(items, 3, 0), -1);
}

// The 20 ms timer is reported within the 2000 ms bound, and a second 60 ms wait finds nothing. A
// timer cancelled before its 10 ms pass also stays quiet for 60 ms.
TEST_F(Handles, TheTimerExpiresOnceAndCancellingClearsIt)
{
    const Waitable items[] = {waitable(timer)};
    ASSERT_TRUE(armTimer(timer, 20));
    EXPECT_EQ(waitFirst(items, 1, 2000), 0);
    EXPECT_EQ(waitFirst(items, 1, 60), -1);  // one-shot
    ASSERT_TRUE(armTimer(timer, 10));
    cancelTimer(timer);
    EXPECT_EQ(waitFirst(items, 1, 60), -1);
}

TEST_F(Handles, AHandleThatIsNotOpenIsNeverReady)
{
    // A descriptor of -1 is skipped rather than failing the wait, so the set event at index 1 is
    // still reported.
    const Waitable items[] = {Waitable{-1, Waitable::Kind::Input}, waitable(request)};
    setEvent(request);
    EXPECT_EQ(waitFirst(items, 2, 0), 1);
}

// The reason comes back through the out parameter: `/dev/null` opens but is no terminal, and a
// missing path gives `ENOENT`.
TEST(SerialPortOpen, RefusesWhatIsNotATerminal)
{
    int error = 0;
    EXPECT_FALSE(openSerialPort("/dev/null", &error).isOpen());
    EXPECT_EQ(error, ENOTTY);
    EXPECT_FALSE(openSerialPort("/nonexistent/COM1", &error).isOpen());
    EXPECT_EQ(error, ENOENT);
}

// Which COM number a device path names, with a port directory and with the fixed table.
TEST(ComPorts, APathNamesTheNumberWhosePathItIs)
{
    // Only "COM" followed by digits without a leading zero counts; "COM0", "COM01", "COM4x" and
    // lowercase "com4" all give 0.
    const struct {
        std::string path;
        int number;
    } withDir[] = {{"/COM1", 1}, {"/COM12", 12}, {"/COM300", 300}, {"/COM01", 0}, {"/COM0", 0},
                   {"/COM", 0},  {"/COM4x", 0},  {"/com4", 0},     {"/ttyS0", 0}};
    {
        linktest::PortDir ports;
        for (const auto& c : withDir)
            EXPECT_EQ(comPortNumberOf(ports.path + c.path), c.number) << c.path;
        // While the port directory exists, `/dev/ttyS0` gives 0 even though the fixed table below
        // maps it to 1.
        EXPECT_EQ(comPortNumberOf("/dev/ttyS0"), 0);
        EXPECT_EQ(comPortNumberOf("/elsewhere/COM3"), 0);
        EXPECT_EQ(comPortPath(300), ports.path + "/COM300");
        EXPECT_EQ(comPortDirectories(), (std::vector<std::string>{"/dev", ports.path}));
    }
    const struct {
        const char* path;
        int number;
    } table[] = {{"/dev/ttyS0", 1},   {"/dev/ttyS3", 4},    {"/dev/ttyUSB0", 5}, {"/dev/ttyUSB3", 8},
                 {"/dev/ttyACM0", 9}, {"/dev/ttyACM3", 12}, {"/dev/ttyS4", 0},   {"/dev/ttyACM4", 0},
                 {"/dev/COM1", 0},    {"/dev/null", 0},     {"", 0}};
    for (const auto& c : table) {
        EXPECT_EQ(comPortNumberOf(c.path), c.number) << c.path;
        // Only nonzero numbers are checked in reverse, because 0 means the path names no port.
        if (c.number) {
            EXPECT_EQ(comPortPath(c.number), c.path);
        }
    }
    EXPECT_EQ(comPortPath(13), "");
    EXPECT_EQ(comPortPath(0), "");
    // Once the `PortDir` is gone, only `/dev` is searched.
    EXPECT_EQ(comPortDirectories(), std::vector<std::string>{"/dev"});
}

} // namespace
