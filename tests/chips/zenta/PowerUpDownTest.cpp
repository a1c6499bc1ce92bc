// The ZentA power page: bias radios and their "Disable" box, the time settings, and the two
// power scripts from the working directory, present and missing.
#include "ZentAPageFixture.h"

#include "chips/zenta/Panel_PowerUpDown.h"

#include <wx/frame.h>
#include <wx/radiobut.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using namespace zentatest;
using pagetest::Act;
using pagetest::read;
using pagetest::write;
using Requests = std::vector<std::string>;

// Window ids of the two script buttons on the power page; press looks them up with FindWindow on
// that page.
constexpr int kPowerOn = 3001;
constexpr int kPowerOff = 3002;

// The seven read runs that follow a finished script, the same runs readAll sends, in the same
// order.
const Requests kReadBack = {read(0x01, 1), read(0x08, 21), read(0x1E, 17), read(0x32, 7),
                            read(0x50, 6), read(0x5A, 6),  read(0x65, 18)};

// The test runs in a directory of its own, as the program runs beside its scripts.
struct ZentAPower : ZentAPage {
    // Captured when the fixture is built, before SetUp changes directory, so TearDown can go back
    // to where the run started.
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::path dir;

    void SetUp() override
    {
        ZentAPage::SetUp();
        // mkdtemp rewrites the trailing XXXXXX in place, which is why the pattern is a writable
        // array; afterwards it holds the created directory's name.
        char pattern[] = "/tmp/zenta-power-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        // The scripts are opened by a bare file name, so the files each case writes here are the
        // ones the buttons find.
        std::filesystem::current_path(dir);
    }
    void TearDown() override
    {
        // The old directory is restored before the temporary one is removed, and remove_all
        // reports any failure through ignored instead of throwing.
        std::filesystem::current_path(previous);
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

TEST_F(ZentAPower, BiasAndTimeSettings)
{
    // Rows on 0x11 build on each other: PBIS leaves it at 0x00, PDCF then writes 0x04, and ticking
    // MNAB adds 0x10 to give 0x14.
    m.run({
        {kPower, Act::Select, "PCOM|Power Up", "", {write(0x12, 0x61)}},
        {kPower, Act::Select, "PBIS|Power Up", "", {write(0x11, 0x00)}},
        {kPower, Act::Choose, "PDCF", "x1/4", {write(0x11, 0x04)}}, // the second "Power Up/Down Time"
        {kPower, Act::Choose, "PDTM", "Up:1000ms, Down:2000ms", {write(0x12, 0x64)}},
        {kPower, Act::Click, "MNAB", "", {write(0x11, 0x14)}},
    });
    // With MNAB ticked, both MPDB buttons are disabled.
    EXPECT_FALSE(m.find<wxRadioButton>(kPower, "MPDB|Power Up")->IsEnabled());
    EXPECT_FALSE(m.find<wxRadioButton>(kPower, "MPDB|Power Down")->IsEnabled());
    show(0x11, 0x00); // a refresh clears the box and leaves the buttons greyed
    EXPECT_FALSE(m.find<wxCheckBox>(kPower, "MNAB")->GetValue());
    EXPECT_FALSE(m.find<wxRadioButton>(kPower, "MPDB|Power Up")->IsEnabled());
    // With 0x11 refreshed to 0x00, ticking again writes the 0x10 bit alone, and the buttons stay
    // disabled.
    m.run({
        {kPower, Act::Click, "MNAB", "", {write(0x11, 0x10)}},
    });
    EXPECT_FALSE(m.find<wxRadioButton>(kPower, "MPDB|Power Up")->IsEnabled());
    // Only unticking the box enables the MPDB buttons again; the refresh above did not.
    m.run({
        {kPower, Act::Click, "MNAB", "", {write(0x11, 0x00)}},
    });
    EXPECT_TRUE(m.find<wxRadioButton>(kPower, "MPDB|Power Down")->IsEnabled());
}

TEST_F(ZentAPower, ScriptRunsWaitsThenReadsBack)
{
    // The sleep line sends nothing, so only the three register lines go out, in file order, before
    // the read-back.
    std::ofstream("all_power_on_seq_set.csv") << "0x12, 0x00\nsleep, 10\n0x11, 0x00\n0x5F, 0x00\n";
    m.board.setReg(0, 0x55, 0x00); // the chip holds what the script did not write
    const auto start = std::chrono::steady_clock::now();
    Requests expected = {write(0x12, 0x00), write(0x11, 0x00), write(0x5F, 0x00)};
    expected.insert(expected.end(), kReadBack.begin(), kReadBack.end());
    EXPECT_EQ(press(kPower, kPowerOn), expected);
    // The press returns only after the script's wait, at least 2000 ms after it started.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2000));
    // The read-back brought the board's 0x00 at 0x55 into the shadow.
    EXPECT_EQ(m.chip.getRegister(0x55), 0x00);
    // After the read-back, both PA radio pairs show Power Up.
    EXPECT_TRUE(m.find<wxRadioButton>(kPower, "PA12|Power Up")->GetValue());
    EXPECT_TRUE(m.find<wxRadioButton>(kPower, "PA34|Power Up")->GetValue());
}

TEST_F(ZentAPower, MissingScriptShowsItsNameAndSendsNothing)
{
    std::vector<guitest::Box> boxes;
    Requests sent;
    // The press runs inside wxTEST_DIALOG, which expects one message box and records it into
    // boxes, so any other dialog fails the case.
    wxTEST_DIALOG(sent = press(kPower, kPowerOff), guitest::ExpectBox(&boxes));
    EXPECT_EQ(sent, Requests{});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "ZentA Brivo Controller");
    EXPECT_EQ(boxes[0].text, "Unable to open the \"all_power_off_seq_set.csv\" file.");
}

// Without a board a script stops after its first register line, as every script does there.
TEST(ZentAPowerWithoutBoard, ScriptStopsAfterItsFirstRegisterLine)
{
    // This case has no fixture, so it makes and later removes its own directory in the same way.
    const std::filesystem::path previous = std::filesystem::current_path();
    char pattern[] = "/tmp/zenta-power-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::filesystem::current_path(pattern);
    std::ofstream("all_power_off_seq_set.csv") << "0x12, 0x7F\n0x11, 0x00\n";

    // A ChipIF with no board behind it: register lines change only the shadow.
    ChipIF chip;
    ASSERT_TRUE(chip.selectChipByName("ZentA"));
    // Loads the reset values into the shadow before the press.
    chip.resetRegisterCache();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "power");
    auto* page = new ChipGUI_ZentA::Panel_PowerUpDown(frame, &chip);
    guitest::press(page->FindWindow(kPowerOff));
    // The first line's 0x7F reached the shadow, but 0x11 keeps 0x80 instead of the script's 0x00
    // because the script stopped after one line.
    EXPECT_EQ(chip.getRegister(0x12), 0x7F);
    EXPECT_EQ(chip.getRegister(0x11), 0x80);
    // Destroy deletes the frame only once events are processed, so pump runs the loop before the
    // directory changes back.
    frame->Destroy();
    guitest::pump();

    std::filesystem::current_path(previous);
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
}

} // namespace
