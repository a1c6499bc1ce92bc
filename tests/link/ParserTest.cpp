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

TEST_F(ParserTest, ABadSumIsRefusedAndSkippedWholeAndTheNextFrameParsed)
{
    Bytes bad = boardFrame(2, 0, 1, {0x00});
    bad.back() ^= 0x01;
    EXPECT_EQ(rx.feed(bad + boardFrame(2, 0, 1, {0x00}), &write), Imp::kSucceeded);
    EXPECT_EQ(rx.link.written, kNak + kAck);
}

TEST_F(ParserTest, StrayBytesBeforeAStartByteAreDropped)
{
    EXPECT_EQ(rx.feed(Bytes{0x00, 0x55, 0xFF} + boardFrame(2, 0, 1, {0x00}), &write), Imp::kSucceeded);
    EXPECT_EQ(rx.link.written, kAck);
    EXPECT_EQ(rx.count, 0);
}

TEST_F(ParserTest, TheLastDecisionOfAPassWins)
{
    EXPECT_EQ(rx.feed(boardFrame(2, 0, 1, {0x00}) + boardFrame(2, 0, 1, {0x01}), &write), Imp::kFailed);
    EXPECT_EQ(rx.link.written, kAck + kAck);
}

TEST_F(ParserTest, ANotificationIsAcknowledgedReportedAndLeavesTheWriteRunning)
{
    EXPECT_EQ(rx.feed(boardFrame(4, 0, 0, {0x00}), &write), Imp::kRunning);
    EXPECT_EQ(rx.link.written, kAck);
    EXPECT_EQ(rx.link.notifications, 1);
    // Without a request too.
    EXPECT_EQ(rx.feed(boardFrame(4, 0, 0, {}), nullptr), Imp::kRunning);
    EXPECT_EQ(rx.link.notifications, 2);
}

TEST_F(ParserTest, AWriteReplyDuringAReadIsAcknowledgedAndIgnored)
{
    EXPECT_EQ(rx.feed(boardFrame(2, 0, 1, {0x00}), &read), Imp::kRunning);
    EXPECT_EQ(rx.link.written, kAck);
    EXPECT_EQ(rx.feed(boardFrame(3, 0, 1, {0x00, 0, 0, 7, 8}), &read), Imp::kSucceeded);
    EXPECT_EQ(read.output()[1], 8);
}

TEST_F(ParserTest, AcknowledgementsGoToTheRequest)
{
    EXPECT_EQ(rx.feed(kAck + kNak, &write), Imp::kRunning);
    EXPECT_EQ(rx.link.written, frameOf(write));  // resent once, nothing acknowledged
}

TEST_F(ParserTest, AnOversizedLengthIsNoFrameAndTheParserResynchronises)
{
    // 1E FD could only start a frame of 257 bytes, which never fits the buffer.
    EXPECT_EQ(rx.feed(Bytes{0x1E, 0xFD, 0x00} + boardFrame(2, 0, 1, {0x00}), &write), Imp::kSucceeded);
    EXPECT_EQ(rx.link.written, kAck);
    EXPECT_EQ(rx.count, 0);
    EXPECT_EQ(rx.feed(Bytes{0x1E, 0xFF, 0x1E, 0xFE}, &write), Imp::kRunning);
    EXPECT_EQ(rx.count, 0);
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

TEST_F(ParserTest, AFrameTooShortForItsTypeIsAcknowledgedAndNotHandedOn)
{
    // L = 0: the four bytes 1E 00 and a correct sum of them.
    EXPECT_EQ(rx.feed(Bytes{0x1E, 0x00, 0x00, 0x1E}, &write), Imp::kRunning);
    EXPECT_EQ(rx.link.written, kAck);
    EXPECT_EQ(rx.count, 0);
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
