// The requests' decisions for every frame, acknowledgement and expiry that reaches them.

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace linktest;
using Imp = QuenletImp;

const TargetConfig kI2c{0, 1, 0x46};

// Builds one request per letter; 'Z' and any unlisted letter fall to the reset request.
std::unique_ptr<Imp::Sequencer> make(char kind)
{
    const uint8_t value = 0x5A;
    switch (kind) {
    case 'W': return std::make_unique<Imp::Seq_Write>(kI2c, 0, 0x10, &value, 1);
    case 'R': return std::make_unique<Imp::Seq_Read>(kI2c, 0, 0x10, 4);
    case 'C': return std::make_unique<Imp::Seq_WriteTgtCfg>(6, 0x04);
    case 'G': return std::make_unique<Imp::Seq_ReadTgtCfg>(6);
    default: return std::make_unique<Imp::Seq_Reset>();
    }
}

// One event delivered to a request: a received frame, an acknowledgement code, or the expiry of
// its timer.
struct Step {
    enum Kind { Frame, Ack, Timeout } kind;
    uint8_t type;  // frame type, or the acknowledgement code
    uint8_t bus;
    Bytes body;
};

Step reply(uint8_t type, uint8_t bus, Bytes body)
{
    return {Step::Frame, type, bus, std::move(body)};
}

Step ack(uint8_t code)
{
    return {Step::Ack, code, 0, {}};
}

const Step kTimeout{Step::Timeout, 0, 0, {}};

// `resent` says whether the request wrote its own frame to the link again in answer to the step.
struct DecisionCase {
    const char* name;
    char request;  // W write, R read, C target config write, G target config read, Z reset
    Step step;
    int32_t decision;
    bool resent;
};

// Gives googletest the case name to print, so failures show the name rather than a byte dump of
// the struct.
void PrintTo(const DecisionCase& c, std::ostream* os)
{
    *os << c.name;
}

// Taken together, the cases show these rules. Each request ends only on its own reply type: 2 for
// a write, 3 for a read, 7 for a target config read, 9 for a reset. A target config write instead
// ends on acknowledgement 0. Code 1 resends without ending the request, other codes are ignored,
// and a timeout always fails. A read reply passes with bus field 1 or 4 and fails with 0 or 5.
const DecisionCase kDecisions[] = {
    {"write_reply_ok", 'W', reply(2, 1, {0x00}), Imp::kSucceeded, false},
    {"write_reply_bad_status", 'W', reply(2, 1, {0x05}), Imp::kFailed, false},
    {"write_reply_without_status", 'W', reply(2, 1, {}), Imp::kFailed, false},
    {"write_ignores_read_reply", 'W', reply(3, 1, {0x00, 0, 0}), Imp::kRunning, false},
    {"write_ignores_notification", 'W', reply(4, 0, {0x00}), Imp::kRunning, false},
    {"write_ack", 'W', ack(0), Imp::kRunning, false},
    {"write_nak_resends", 'W', ack(1), Imp::kRunning, true},
    {"write_other_code", 'W', ack(7), Imp::kRunning, false},
    {"write_timeout", 'W', kTimeout, Imp::kFailed, false},

    {"read_reply_ok_i2c", 'R', reply(3, 1, {0x00, 0, 0, 1, 2, 3, 4}), Imp::kSucceeded, false},
    {"read_reply_ok_ccb", 'R', reply(3, 4, {0x00, 0, 0, 1}), Imp::kSucceeded, false},
    {"read_reply_bus_field_0", 'R', reply(3, 0, {0x00, 0, 0, 1, 2, 3, 4}), Imp::kFailed, false},
    {"read_reply_bus_field_5", 'R', reply(3, 5, {0x00, 0, 0, 1, 2, 3, 4}), Imp::kFailed, false},
    {"read_reply_bad_status", 'R', reply(3, 1, {0x01, 0, 0, 1, 2, 3, 4}), Imp::kFailed, false},
    {"read_reply_empty", 'R', reply(3, 1, {}), Imp::kFailed, false},
    {"read_ignores_write_reply", 'R', reply(2, 1, {0x00}), Imp::kRunning, false},
    {"read_nak_resends", 'R', ack(1), Imp::kRunning, true},
    {"read_ack", 'R', ack(0), Imp::kRunning, false},
    {"read_timeout", 'R', kTimeout, Imp::kFailed, false},

    {"config_write_ack_succeeds", 'C', ack(0), Imp::kSucceeded, false},
    {"config_write_ignores_frames", 'C', reply(7, 0, {0x04}), Imp::kRunning, false},
    {"config_write_nak_resends", 'C', ack(1), Imp::kRunning, true},
    {"config_write_other_code", 'C', ack(2), Imp::kRunning, false},
    {"config_write_timeout", 'C', kTimeout, Imp::kFailed, false},

    {"config_read_reply", 'G', reply(7, 0, {0x43}), Imp::kSucceeded, false},
    {"config_read_reply_empty", 'G', reply(7, 0, {}), Imp::kFailed, false},
    {"config_read_ignores_reset_reply", 'G', reply(9, 0, {0x00}), Imp::kRunning, false},
    {"config_read_ack", 'G', ack(0), Imp::kRunning, false},
    {"config_read_nak_resends", 'G', ack(1), Imp::kRunning, true},
    {"config_read_timeout", 'G', kTimeout, Imp::kFailed, false},

    {"reset_reply", 'Z', reply(9, 0, {}), Imp::kSucceeded, false},
    {"reset_ignores_config_reply", 'Z', reply(7, 0, {0x00}), Imp::kRunning, false},
    {"reset_ack", 'Z', ack(0), Imp::kRunning, false},
    {"reset_nak_resends", 'Z', ack(1), Imp::kRunning, true},
    {"reset_timeout", 'Z', kTimeout, Imp::kFailed, false},
};

class Decision : public ::testing::TestWithParam<DecisionCase> {};

// No `transmit` runs here, so any bytes on the link can only come from a resend.
TEST_P(Decision, FollowsTheRequestsTable)
{
    const DecisionCase& c = GetParam();
    RecordingLink link;
    auto request = make(c.request);
    request->attach(&link);
    int32_t decision = 0;
    switch (c.step.kind) {
    case Step::Frame:
        decision = request->onFrame(c.step.type, 0, c.step.bus, c.step.body.data(), static_cast<int>(c.step.body.size()));
        break;
    case Step::Ack:
        decision = request->onAck(c.step.type);
        break;
    case Step::Timeout:
        decision = request->onTimeout();
        break;
    }
    EXPECT_EQ(decision, c.decision);
    // A resend writes exactly the request's own frame bytes, so a refused request goes out again
    // unchanged.
    EXPECT_EQ(link.written, c.resent ? frameOf(*request) : Bytes());
}

INSTANTIATE_TEST_SUITE_P(Requests, Decision, ::testing::ValuesIn(kDecisions),
                         [](const ::testing::TestParamInfo<DecisionCase>& info) { return info.param.name; });

TEST(Transmit, ArmsTheRequestTimerOnceAndSendsTheFrame)
{
    RecordingLink link;
    auto request = make('W');
    request->attach(&link);
    // One transmit arms the link's timer with 1000 ms and writes the frame once.
    EXPECT_EQ(request->transmit(), Imp::kRunning);
    EXPECT_EQ(link.armedMs, 1000);
    EXPECT_EQ(link.written, frameOf(*request));
    // Resends share the first transmission's timer.
    request->onAck(1);
    request->onAck(1);
    EXPECT_EQ(link.arms, 1);
    EXPECT_EQ(link.written.size(), 3 * frameOf(*request).size());
}

TEST(Transmit, APortThatRefusesTheFrameFailsTheRequestAtOnce)
{
    RecordingLink link;
    // `writeFrame` now returns false, so the first transmit fails the request immediately. The
    // request then stays failed even when a later refusal asks for a resend.
    link.refuse = true;
    auto request = make('R');
    request->attach(&link);
    EXPECT_EQ(request->transmit(), Imp::kFailed);
    EXPECT_EQ(request->onAck(1), Imp::kFailed);
}

struct CopyCase {
    const char* name;
    Bytes body;
    int32_t decision;
    Bytes output;  // the read's four values afterwards
};

void PrintTo(const CopyCase& c, std::ostream* os)
{
    *os << c.name;
}

// Body layout as these cases trace it: a status byte, two bytes that are never copied (0xEE), then
// values from index 3. For example, {0, EE, EE, 1, 2} fills 1 and 2 and leaves the last two values
// at 0. A bad status still copies the values but reports failure.
const CopyCase kCopies[] = {
    {"all_values", {0x00, 0xEE, 0xEE, 1, 2, 3, 4}, Imp::kSucceeded, {1, 2, 3, 4}},
    {"fewer_values_leave_zeros", {0x00, 0xEE, 0xEE, 1, 2}, Imp::kSucceeded, {1, 2, 0, 0}},
    {"more_values_than_asked", {0x00, 0xEE, 0xEE, 1, 2, 3, 4, 5, 6}, Imp::kSucceeded, {1, 2, 3, 4}},
    {"status_only", {0x00}, Imp::kSucceeded, {0, 0, 0, 0}},
    {"status_and_one_unread_byte", {0x00, 0xEE}, Imp::kSucceeded, {0, 0, 0, 0}},
    {"bad_status_still_copies", {0x02, 0xEE, 0xEE, 9, 8, 7, 6}, Imp::kFailed, {9, 8, 7, 6}},
};

class ReadCopy : public ::testing::TestWithParam<CopyCase> {};

TEST_P(ReadCopy, CopiesAtMostTheCountFromTheFourthBodyByte)
{
    const CopyCase& c = GetParam();
    Imp::Seq_Read request(kI2c, 0, 0x10, 4);
    EXPECT_EQ(request.onFrame(3, 0, 1, c.body.data(), static_cast<int>(c.body.size())), c.decision);
    ASSERT_EQ(request.outputCount(), 4);
    EXPECT_EQ(Bytes(request.output(), request.output() + 4), c.output);
    // Even with six values in the body, nothing lands past the requested count of 4.
    EXPECT_EQ(request.output()[4], 0);  // never beyond the count
}

INSTANTIATE_TEST_SUITE_P(Requests, ReadCopy, ::testing::ValuesIn(kCopies),
                         [](const ::testing::TestParamInfo<CopyCase>& info) { return info.param.name; });

TEST(ReadTargetConfig, HandsBackTheByteOnlyWhenTheReplyCame)
{
    Imp::Seq_ReadTgtCfg request(6);
    // Before any reply there is nothing to hand back, so the count is 0; one type-7 reply makes it
    // 1.
    EXPECT_EQ(request.outputCount(), 0);
    const uint8_t body[] = {0x43};
    request.onFrame(7, 6, 0, body, 1);
    ASSERT_EQ(request.outputCount(), 1);
    EXPECT_EQ(request.output()[0], 0x43);
}

} // namespace
