// The receive parser on byte arrays: frames cut out of the stream, acknowledged and handed on.

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace linktest;
using Imp = QuenletImp;

const Bytes kAck{0x1F, 0x00};
const Bytes kNak{0x1F, 0x01};
const TargetConfig kI2c{0, 1, 0x46};

// The receive buffer of the worker, fed chunk by chunk.
struct Receiver {
    int32_t feed(const Bytes& bytes, Imp::Sequencer* active)
    {
        EXPECT_LE(count + bytes.size(), sizeof buffer);
        std::memcpy(buffer + count, bytes.data(), bytes.size());
        count += static_cast<int>(bytes.size());
        return Imp::parseInput(link, active, buffer, count);
    }
    Bytes unread() const { return Bytes(buffer, buffer + count); }

    RecordingLink link;
    uint8_t buffer[frame::kCapacity] = {};
    int count = 0;
};

struct ParserTest : ::testing::Test {
    ParserTest() { write.attach(&rx.link); read.attach(&rx.link); }

    const uint8_t value = 0x5A;
    Imp::Seq_Write write{kI2c, 0, 0x10, &value, 1};
    Imp::Seq_Read read{kI2c, 0, 0x10, 2};
    Receiver rx;
};

Bytes withBadSum(Bytes frame)
{
    frame.back() ^= 0x01;
    return frame;
}

// One pass over what arrived: the decision, what went back, the notifications raised; every
// case leaves nothing unread.
struct PassCase {
    const char* name;
    Bytes input;
    bool writeActive;  // else no request is active
    int32_t decision;
    Bytes written;
    bool resent;  // the active request's frame went out again after the written bytes
    int notifications;
};

void PrintTo(const PassCase& c, std::ostream* os)
{
    *os << c.name;
}

const Bytes kWriteOk = boardFrame(2, 0, 1, {0x00});

const PassCase kPasses[] = {
    {"bad_sum_refused_and_skipped_whole", withBadSum(kWriteOk) + kWriteOk, true, Imp::kSucceeded, kNak + kAck, false, 0},
    {"stray_bytes_before_a_start_byte_dropped", Bytes{0x00, 0x55, 0xFF} + kWriteOk, true, Imp::kSucceeded, kAck, false, 0},
    {"last_decision_of_the_pass_wins", kWriteOk + boardFrame(2, 0, 1, {0x01}), true, Imp::kFailed, kAck + kAck, false, 0},
    {"notification_leaves_the_write_running", boardFrame(4, 0, 0, {0x00}), true, Imp::kRunning, kAck, false, 1},
    {"notification_without_a_request", boardFrame(4, 0, 0, {}), false, Imp::kRunning, kAck, false, 1},
    {"acknowledgements_go_to_the_request", kAck + kNak, true, Imp::kRunning, {}, true, 0},
    // 1E FD could only start a frame of 257 bytes, which never fits the buffer.
    {"oversized_length_is_no_frame", Bytes{0x1E, 0xFD, 0x00} + kWriteOk, true, Imp::kSucceeded, kAck, false, 0},
    {"oversized_lengths_alone", Bytes{0x1E, 0xFF, 0x1E, 0xFE}, true, Imp::kRunning, {}, false, 0},
    // L = 0: the four bytes 1E 00 and a correct sum of them.
    {"frame_too_short_for_its_type_not_handed_on", Bytes{0x1E, 0x00, 0x00, 0x1E}, true, Imp::kRunning, kAck, false, 0},
};

class Pass : public ParserTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(Pass, DecidesAnswersAndConsumesEverything)
{
    const PassCase& c = GetParam();
    EXPECT_EQ(rx.feed(c.input, c.writeActive ? &write : nullptr), c.decision);
    EXPECT_EQ(rx.link.written, c.resent ? c.written + frameOf(write) : c.written);
    EXPECT_EQ(rx.link.notifications, c.notifications);
    EXPECT_EQ(rx.count, 0);
}

INSTANTIATE_TEST_SUITE_P(Parser, Pass, ::testing::ValuesIn(kPasses),
                         [](const ::testing::TestParamInfo<PassCase>& info) { return info.param.name; });

TEST_F(ParserTest, AFrameInTwoReadsIsHandledOnceWhenItsLastByteIsIn)
{
    const Bytes reply = boardFrame(2, 0, 1, {0x00});
    EXPECT_EQ(rx.feed(Bytes(reply.begin(), reply.begin() + 3), &write), Imp::kRunning);
    EXPECT_TRUE(rx.link.written.empty());
    EXPECT_EQ(rx.unread().size(), 3u);
    EXPECT_EQ(rx.feed(Bytes(reply.begin() + 3, reply.end()), &write), Imp::kSucceeded);
    EXPECT_EQ(rx.link.written, kAck);
    EXPECT_EQ(rx.count, 0);
}

TEST_F(ParserTest, AWriteReplyDuringAReadIsAcknowledgedAndIgnored)
{
    EXPECT_EQ(rx.feed(boardFrame(2, 0, 1, {0x00}), &read), Imp::kRunning);
    EXPECT_EQ(rx.link.written, kAck);
    EXPECT_EQ(rx.feed(boardFrame(3, 0, 1, {0x00, 0, 0, 7, 8}), &read), Imp::kSucceeded);
    EXPECT_EQ(read.output()[1], 8);
}

TEST_F(ParserTest, UnfinishedTailsStayAtTheFrontOfTheBuffer)
{
    const Bytes reply = boardFrame(2, 0, 1, {0x00});
    EXPECT_EQ(rx.feed(kAck + Bytes(reply.begin(), reply.begin() + 5), &write), Imp::kRunning);
    EXPECT_EQ(rx.unread(), Bytes(reply.begin(), reply.begin() + 5));
    EXPECT_EQ(rx.feed(Bytes(reply.begin() + 5, reply.end()) + Bytes{0x1F}, &write), Imp::kSucceeded);
    EXPECT_EQ(rx.unread(), Bytes{0x1F});

    Receiver header;  // a start byte with too few bytes behind it
    EXPECT_EQ(header.feed(Bytes{0x00, 0x1E, 0x03}, &write), Imp::kRunning);
    EXPECT_EQ(header.unread(), (Bytes{0x1E, 0x03}));
}

TEST_F(ParserTest, TheLargestFrameFitsTheBuffer)
{
    Imp::Seq_Read whole(kI2c, 0, 0x00, frame::kMaxRun);
    Bytes body{0x00, 0, 0};
    for (int i = 0; i < frame::kMaxRun; ++i)
        body.push_back(static_cast<uint8_t>(i));
    body.push_back(0xAB);  // L = 252 exactly
    const Bytes reply = boardFrame(3, 0, 1, body);
    ASSERT_EQ(reply.size(), 256u);
    EXPECT_EQ(rx.feed(reply, &whole), Imp::kSucceeded);
    EXPECT_EQ(whole.output()[245], 245);
    EXPECT_EQ(rx.count, 0);
}

} // namespace
