// Request frames, byte for byte: the worked examples and every row of the request bodies.

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace linktest;
using Imp = QuenletImp;
using Make = std::function<std::unique_ptr<Imp::Sequencer>()>;

// Builds a target record from an interface type and an address; the first member is 0 in every
// case here.
TargetConfig config(int32_t ifType, uint8_t address = 0x46)
{
    return TargetConfig{0, ifType, address};
}

// A single-register write of one value, with the target address defaulting to 0x46.
std::unique_ptr<Imp::Sequencer> write1(int32_t ifType, int32_t target, int32_t reg, uint8_t value,
                                       uint8_t address = 0x46)
{
    return std::make_unique<Imp::Seq_Write>(config(ifType, address), target, reg, &value, 1);
}

// A write of several registers in a row, with the bytes given.
std::unique_ptr<Imp::Sequencer> writeN(int32_t ifType, int32_t target, int32_t reg, const Bytes& data)
{
    return std::make_unique<Imp::Seq_Write>(config(ifType), target, reg, data.data(), static_cast<int32_t>(data.size()));
}

std::unique_ptr<Imp::Sequencer> read(int32_t ifType, int32_t target, int32_t reg, int32_t n, uint8_t address = 0x46)
{
    return std::make_unique<Imp::Seq_Read>(config(ifType, address), target, reg, n);
}

struct FrameCase {
    const char* name;
    Make make;
    Bytes expected;
};

// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const FrameCase& c, std::ostream* os)
{
    *os << c.name;
}

// Complete frames end in two checksum bytes, as the limits test checks for the largest frame. The
// generic and unknown-type cases stop after four bytes.
const FrameCase kFrames[] = {
    {"reset", [] { return std::make_unique<Imp::Seq_Reset>(); }, {0x1E, 0x03, 0x8F, 0x00, 0xFF, 0x01, 0xAF}},
    {"i2c_std_write", [] { return write1(1, 0, 0x10, 0x5A); }, {0x1E, 0x05, 0x00, 0x01, 0x46, 0x10, 0x5A, 0x00, 0xD4}},
    {"target_config_write", [] { return std::make_unique<Imp::Seq_WriteTgtCfg>(6, 0x04); },
     {0x1E, 0x03, 0x56, 0x00, 0x04, 0x00, 0x7B}},
    {"target_config_read", [] { return std::make_unique<Imp::Seq_ReadTgtCfg>(6); },
     {0x1E, 0x03, 0x66, 0x00, 0x00, 0x00, 0x87}},
    {"i2c_fast_write", [] { return write1(2, 1, 0x05, 0x33, 0x20); },
     {0x1E, 0x05, 0x01, 0x02, 0x20, 0x05, 0x33, 0x00, 0x7E}},
    {"spi_write", [] { return write1(3, 2, 0x40, 0x7F); }, {0x1E, 0x06, 0x02, 0x03, 0x40, 0x40, 0x00, 0x7F, 0x01, 0x28}},
    {"ccb_write", [] { return write1(4, 6, 0xE8, 0x12); }, {0x1E, 0x06, 0x06, 0x04, 0xE8, 0x00, 0x12, 0x00, 0x01, 0x28}},
    {"generic_write_unfinished", [] { return write1(0, 3, 0x10, 0x5A); }, {0x1E, 0x00, 0x03, 0x00}},
    {"unknown_type_write_unfinished", [] { return write1(7, 4, 0x10, 0x5A); }, {0x1E, 0x00, 0x04, 0x07}},
    {"i2c_read", [] { return read(1, 0, 0x00, 16); }, {0x1E, 0x06, 0x10, 0x01, 0x46, 0x00, 0x10, 0x00, 0x00, 0x8B}},
    {"spi_read_with_fillers", [] { return read(3, 2, 0x10, 3); },
     {0x1E, 0x09, 0x12, 0x03, 0x10, 0x12, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x61}},
    {"ccb_read", [] { return read(4, 6, 0xE8, 2); }, {0x1E, 0x05, 0x16, 0x04, 0xE8, 0x00, 0x02, 0x01, 0x27}},
    {"generic_read_unfinished", [] { return read(0, 5, 0x00, 4); }, {0x1E, 0x00, 0x15, 0x00}},
    // Runs, as the read request carries them and a write of several registers would.
    {"i2c_write_run", [] { return writeN(1, 0, 0x10, {1, 2, 3}); },
     {0x1E, 0x07, 0x00, 0x01, 0x46, 0x10, 0x01, 0x02, 0x03, 0x00, 0x82}},
    {"spi_write_run_end_address_wraps", [] { return writeN(3, 2, 0xFE, {1, 2, 3}); },
     {0x1E, 0x08, 0x02, 0x03, 0xFE, 0x00, 0x00, 0x01, 0x02, 0x03, 0x01, 0x2F}},
    {"ccb_write_keeps_two_data_bytes", [] { return writeN(4, 6, 0x30, {0xA1, 0xA2, 0xA3}); },
     {0x1E, 0x06, 0x06, 0x04, 0x30, 0x00, 0xA1, 0xA2, 0x01, 0xA1}},
};

class RequestFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(RequestFrame, IsByteExact)
{
    // frameOf gives the bytes the request would send, compared byte for byte.
    EXPECT_EQ(frameOf(*GetParam().make()), GetParam().expected);
}

// The name generator labels each case with its table name, so a failure names the case.
INSTANTIATE_TEST_SUITE_P(Frames, RequestFrame, ::testing::ValuesIn(kFrames),
                         [](const ::testing::TestParamInfo<FrameCase>& info) { return info.param.name; });

TEST(RequestFrameLimits, LargestReadFillsTheFrameBufferExactly)
{
    // A read of kMaxRun registers, the largest run allowed, makes a frame that fills kCapacity
    // exactly.
    const auto spi = read(3, 0, 0x00, frame::kMaxRun);
    ASSERT_EQ(spi->size(), frame::kCapacity);
    EXPECT_EQ(spi->bytes()[1], frame::kMaxLength);
    EXPECT_EQ(spi->bytes()[5], 0xF5);  // last register of the run
    // 246 registers from 0x00 end at 0xF5, which is 245.
    EXPECT_EQ(spi->bytes()[6], 246);
    // The sum covers every byte except the last two, which hold it high byte first.
    const uint16_t sum = frame::checksum16(spi->bytes(), frame::kCapacity - 2);
    EXPECT_EQ(spi->bytes()[254], sum >> 8);
    EXPECT_EQ(spi->bytes()[255], sum & 0xFF);
}

TEST(RequestFrameLimits, AddressesAndTargetsAreKeptToTheirFields)
{
    // Register 0x1FF keeps only its low byte, 0xFF.
    const auto w = write1(1, 0, 0x1FF, 0x01);
    EXPECT_EQ(w->bytes()[5], 0xFF);
    const auto r = read(1, 2, 0x10, 300);  // a run is at most 246 registers
    EXPECT_EQ(r->bytes()[6], 246);
    // outputCount is capped at 246 as well, so the reader expects that many bytes back.
    EXPECT_EQ(r->outputCount(), 246);
}

TEST(Checksum, IsTheSixteenBitSumOfTheBytes)
{
    const Bytes ff(300, 0xFF);
    // 300 × 0xFF is 76500, or 0x12AD4, and keeping the low 16 bits gives 0x2AD4. A length of zero
    // sums to 0.
    EXPECT_EQ(frame::checksum16(ff.data(), 300), (300 * 0xFF) & 0xFFFF);
    EXPECT_EQ(frame::checksum16(ff.data(), 0), 0);
}

} // namespace
