// The platform services as the worker relies on them.

#include "platform/Event.h"
#include "platform/SerialPort.h"
#include "platform/Timer.h"
#include "platform/Wait.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

using namespace platform;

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
    EXPECT_EQ(waitFirst(items, 3, 0), -1);
}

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
    const Waitable items[] = {Waitable{-1, Waitable::Kind::Input}, waitable(request)};
    setEvent(request);
    EXPECT_EQ(waitFirst(items, 2, 0), 1);
}

TEST(SerialPortOpen, RefusesWhatIsNotATerminal)
{
    int error = 0;
    EXPECT_FALSE(openSerialPort("/dev/null", &error).isOpen());
    EXPECT_EQ(error, ENOTTY);
    EXPECT_FALSE(openSerialPort("/nonexistent/COM1", &error).isOpen());
    EXPECT_EQ(error, ENOENT);
}

} // namespace
