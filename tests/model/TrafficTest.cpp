// The register model against a simulated board on a pseudo-terminal.
#include "TestChip.h"
#include "model/ChipIF.h"
#include "options/Option.h"

#include "GuiTest.h"
#include "PortDir.h"
#include "SimBoard.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Bytes = std::vector<uint8_t>;
using guitest::Box;
using guitest::ExpectBox;

// Records each observer callback as a short string so that tests can compare the exact order of
// events.
struct Announcer final : ChipIF::ObserverEx {
    std::vector<std::string> log;
    void onConnected(bool ok) override { log.push_back(ok ? "connected" : "failed"); }
    void onRegistersChanged(bool full) override { log.push_back(full ? "changed+" : "changed"); }
    void onRegistersWritten(int32_t first, int32_t count) override
    {
        char buf[32];
        std::snprintf(buf, sizeof buf, "written %02X/%d", first, count);
        log.push_back(buf);
    }
    void onBusyBegin() override { log.push_back("busy"); }
    void onBusyEnd() override { log.push_back("idle"); }
    void onProgress(const std::string& a, const std::string& b) override { log.push_back("line " + a + "|" + b); }
};

// Adds the bytes modulo 2^16.
uint16_t sum(const Bytes& b)
{
    unsigned s = 0;
    for (uint8_t x : b)
        s += x;
    return static_cast<uint16_t>(s);
}

// A finished frame: start byte, length, type/target, bus byte, body and sum.
Bytes frame(uint8_t typeTarget, uint8_t bus, const Bytes& body)
{
    // The length byte counts the type/target and bus bytes plus the body. The sum covers every
    // byte before it, start byte included, and is sent high byte first. Example: i2cWrite(0x10,
    // 0xAA) gives 1E 05 00 01 46 10 AA, which sums to 0x124 and ends 01 24.
    Bytes f{0x1E, static_cast<uint8_t>(body.size() + 2), typeTarget, bus};
    for (uint8_t b : body)
        f.push_back(b);
    const uint16_t s = sum(f);
    f.push_back(s >> 8);
    f.push_back(s & 0xFF);
    return f;
}

Bytes i2cWrite(uint8_t reg, uint8_t value)
{
    // Type 0 and target 0 on bus 1, then address 0x46, the register and the value, matching target
    // 0 as SetUp configures it.
    return frame(0x00, 0x01, {0x46, reg, value});
}

struct Traffic : ::testing::Test {
    linktest::PortDir ports;
    sim::SimBoard board{ports.path, 3};
    ChipIF chip;
    Announcer announcer;
    std::vector<Box> boxes;

    // The observer is added before connect and the target setup, and both the board's received
    // requests and the log are cleared last, so each test sees only its own traffic and events.
    // Target 0 is bus 1 at 0x46 and target 6 uses bus 4.
    void SetUp() override
    {
        ASSERT_TRUE(board.ok());
        ASSERT_TRUE(chip.selectChipByName(testchip::kName));
        chip.resetRegisterCache();
        ASSERT_TRUE(chip.loadPort());
        chip.addObserver(&announcer);
        ASSERT_TRUE(chip.connect());
        ASSERT_EQ(chip.getPortNumber(), 3);
        TargetConfig targets[8] = {{0, 1, 0x46}, {}, {}, {}, {}, {}, {0, 4, 0}, {}};
        ASSERT_TRUE(chip.setTargetConfig(targets));
        board.clearReceived();
        announcer.log.clear();
    }
    // The announcer is declared after the chip and is destroyed before it, so it is removed here
    // first.
    void TearDown() override { chip.removeObserver(&announcer); }
};

TEST_F(Traffic, ConnectionIsAnnouncedAndTargetsReachTheBoard)
{
    // Defaults send one target-config frame per target: type 0x50|n on bus 0, with body 0x01 for
    // target 0 and 0x00 for the rest.
    Option& sample = *Option::registryEntry(0);
    sample.writeDefaults();
    ASSERT_TRUE(sample.applyTargets(&chip));
    std::vector<Bytes> expected;
    for (uint8_t n = 0; n < 8; ++n)
        expected.push_back(frame(0x50 | n, 0x00, {static_cast<uint8_t>(n == 0 ? 0x01 : 0x00)}));
    EXPECT_EQ(board.requests(), expected);
    EXPECT_EQ(board.targetConfig(0), 0x01);

    ChipIF other;
    Announcer seen;
    other.addObserver(&seen);
    EXPECT_FALSE(other.connect()); // no port object: nobody is told
    EXPECT_TRUE(seen.log.empty());
}

TEST_F(Traffic, FlushWritesPendingRunsAndAnnouncesThemInOrder)
{
    chip.setRegister(0x10, 0xAA, true);
    chip.setRegister(0x11, 0xBB, true);
    chip.setRegister(0x13, 0xCC, true);   // no row, but inside the window
    chip.setRegister(0x40, 0x77, true);   // outside the window: shadow only
    chip.setRegister(0x2F, 0x01, true);   // the window's last address, closed by the sentinel step
    // Pending registers inside the window go out as contiguous runs: 0x10..0x11, then 0x13 (0x12
    // is not pending), then 0x2F. Each run is announced as written, followed by a single changed.
    EXPECT_TRUE(chip.flush(false));
    EXPECT_EQ(board.requests(), (std::vector<Bytes>{i2cWrite(0x10, 0xAA), i2cWrite(0x11, 0xBB), i2cWrite(0x13, 0xCC),
                                                    i2cWrite(0x2F, 0x01)}));
    EXPECT_EQ(announcer.log, (std::vector<std::string>{"written 10/2", "written 13/1", "written 2F/1", "changed"}));
    EXPECT_EQ(board.reg(0, 0x11), 0xBB);
    EXPECT_EQ(board.reg(0, 0x40), 0x00);
    EXPECT_FALSE(chip.isPending(0x40));
    EXPECT_FALSE(chip.isChanged(0x40)); // the shadow is now the synchronised state
}

TEST_F(Traffic, FailedRunShowsOneBoxAndStopsTheWalk)
{
    board.failRequestsFrom(2); // the second register of the first run is refused
    chip.setRegister(0x10, 1, true);
    chip.setRegister(0x11, 2, true);
    chip.setRegister(0x14, 3, true);
    chip.setRegister(0x20, 4, true);
    bool ok = true;
    // The refused run produces one box naming its address in hex and its count, and the walk
    // stops, so 0x14 and 0x20 are never sent. Every pending flag is still cleared and only changed
    // is announced.
    wxTEST_DIALOG(ok = chip.flush(false), ExpectBox(&boxes));
    EXPECT_FALSE(ok);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Unable to Write register [addr=10. cnt=02]");
    EXPECT_EQ(boxes[0].caption, "TestChip Brivo Controller");
    EXPECT_EQ(board.requests(), (std::vector<Bytes>{i2cWrite(0x10, 1), i2cWrite(0x11, 2)}));
    EXPECT_EQ(announcer.log, (std::vector<std::string>{"changed"}));
    for (int a : {0x10, 0x11, 0x14, 0x20})
        EXPECT_FALSE(chip.isPending(a)) << a;
}

TEST_F(Traffic, ReadAllReadsTheRunsOfRowsInTheWindow)
{
    // Each board register holds its address plus 1, so a value read back shows which address it
    // came from.
    for (int a = 0; a < 0x50; ++a)
        board.setReg(0, a, static_cast<uint8_t>(a + 1));
    EXPECT_TRUE(chip.readAll(false));
    // Type 0x10 on bus 1, with a body of address, first register, count and 0. The runs are the
    // row addresses 0x10..0x12, 0x14..0x16, 0x20 and 0x2F.
    const auto read = [](uint8_t reg, uint8_t n) { return frame(0x10, 0x01, {0x46, reg, n, 0x00}); };
    EXPECT_EQ(board.requests(), (std::vector<Bytes>{read(0x10, 3), read(0x14, 3), read(0x20, 1), read(0x2F, 1)}));
    EXPECT_EQ(chip.getRegister(0x12), 0x13);
    EXPECT_EQ(chip.getRegister(0x16), 0x17);
    EXPECT_EQ(chip.getRegister(0x2F), 0x30);
    EXPECT_EQ(chip.getRegister(0x13), 0x00); // a hole is not read
    EXPECT_EQ(chip.getRegister(0x40), 0x55); // outside the window
    EXPECT_EQ(announcer.log, (std::vector<std::string>{"changed"}));
    EXPECT_FALSE(chip.isChanged(0x12));

    // The very first request is refused, so the box names the first run, 0x10 with a count of 3.
    board.failRequestsFrom(1);
    bool ok = true;
    wxTEST_DIALOG(ok = chip.readAll(false), ExpectBox(&boxes));
    EXPECT_FALSE(ok);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Unable to Read register [addr=10. cnt=03]");
}

TEST_F(Traffic, SixteenBitWriteGoesToTheNamedTarget)
{
    // The high byte goes to 0xE8 and the low byte to 0xE9 in two frames of type 6 on bus 4, each
    // with a body of register, 0, value, 0.
    EXPECT_TRUE(chip.writeRegister16(6, 0xE8, 0x1234));
    EXPECT_EQ(board.requests(),
              (std::vector<Bytes>{frame(0x06, 0x04, {0xE8, 0x00, 0x12, 0x00}), frame(0x06, 0x04, {0xE9, 0x00, 0x34, 0x00})}));
    EXPECT_EQ(board.reg(6, 0xE9), 0x34);
    // With no answer from the board, the box shows the address in lowercase hex.
    board.setSilent(true);
    wxTEST_DIALOG(chip.writeRegister16(6, 0xE8, 1), ExpectBox(&boxes));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Unable to Write register [addr=e8. cnt=02]");
}

struct Script : Traffic {
    std::string path = std::string(std::getenv("HOME")) + "/script.csv";
    // The file is written in binary mode so the CRLF line ends reach the reader unchanged.
    bool run(const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
        return chip.runScript(path);
    }
};

TEST_F(Script, RegisterAndSleepLinesRunAgainstTheBoard)
{
    // 0x1FF keeps only its low byte 0xFF, and a SLEEP line produces a progress line without
    // traffic. Each written line is announced as written, changed, then its fields without quotes.
    // From 0x11,2,3 on, no line produces traffic or progress.
    EXPECT_TRUE(run("0x10, 0x20\r\n16,0x1FF\r\nSLEEP, 20\n\"0x14\",\"3\"\n0x11,2,3\n0x12\n0x400, 1\n-1, 1\n"));
    EXPECT_EQ(board.requests(), (std::vector<Bytes>{i2cWrite(0x10, 0x20), i2cWrite(0x10, 0xFF), i2cWrite(0x14, 3)}));
    EXPECT_EQ(announcer.log,
              (std::vector<std::string>{"busy", "written 10/1", "changed", "line 0x10|0x20", "written 10/1", "changed",
                                        "line 16|0x1FF", "line SLEEP|20", "written 14/1", "changed", "line 0x14|3",
                                        "idle"}));
    EXPECT_FALSE(chip.runScript(path + ".missing"));
}

TEST_F(Script, StopsAfterTheFirstLineThatIsNotWritten)
{
    // 0x40 lies outside the window, so nothing reaches the board and the script ends there.
    EXPECT_TRUE(run("0x10, 1\n0x40, 2\n0x11, 3\n"));
    EXPECT_EQ(board.requests(), (std::vector<Bytes>{i2cWrite(0x10, 1)}));
    // The shadow still takes the value, although nothing is sent.
    EXPECT_EQ(chip.getRegister(0x40), 2);
    EXPECT_NE(chip.getRegister(0x11), 3);
    EXPECT_EQ(announcer.log.back(), "idle");
}

TEST_F(Script, SnapshotRunsBackAsAScript)
{
    // With pending false, the value changes only the shadow and is not sent. The snapshot writes
    // every row's shadow value in table order as 0x%02X pairs.
    chip.setRegister(0x14, 0x0A, false);
    ASSERT_TRUE(chip.saveSnapshot(path));
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "0x10, 0xA1\n0x11, 0x02\n0x12, 0x00\n0x14, 0x0A\n0x15, 0x12\n0x16, 0x00\n0x20, 0x00\n0x2F, 0x00\n"
                    "0x40, 0x55\n");
    EXPECT_TRUE(chip.runScript(path));
    EXPECT_EQ(board.requests().size(), 8u); // every row in the window, then 0x40 stops it
    EXPECT_EQ(board.reg(0, 0x14), 0x0A);
    // A path in a missing directory cannot be written, so the save fails.
    EXPECT_FALSE(chip.saveSnapshot("/nonexistent-dir/x.csv"));
}

} // namespace
