// ZentA's Reset Control side panel: each button writes its bits, waits and reads the chip back.
#include "chips/zenta/Panel_ResetControl.h"

#include "GuiTest.h"
#include "PageTest.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/frame.h>

#include <string>
#include <vector>

namespace {

using pagetest::Act;
using pagetest::read;
using pagetest::write;

// The side panel's title, which find and perform use to reach its buttons.
constexpr const char* kPanel = "Reset Control";

// The traffic one button causes: a single write to 0x01, then the seven runs that readAll reads.
std::vector<std::string> writeThenReadBack(int value)
{
    return {write(0x01, value), read(0x01, 1),  read(0x08, 21), read(0x1E, 17),
            read(0x32, 7),      read(0x50, 6),  read(0x5A, 6),  read(0x65, 18)};
}

TEST(ZentAResetControl, EachButtonWritesOnceThenReadsEverythingBack)
{
    pagetest::ModelBoard m("ZentA");
    ASSERT_TRUE(m.ok());
    // All Reset's tooltip lists both bits it touches, MRST (bit 7) and SRST (bit 6) of register 1.
    EXPECT_EQ(m.find<wxButton>(kPanel, "All Reset")->GetToolTipText(), "MRST: Register 1 bit7\nSRST: Register 1 bit6");
    m.run({
        {kPanel, Act::Press, "Register Reset", "", writeThenReadBack(0x40)},
        {kPanel, Act::Press, "Circuit Reset", "", writeThenReadBack(0x00)}, // MRST was read back as 0
        {kPanel, Act::Press, "All Reset", "", writeThenReadBack(0x00)},
    });

    // What the chip holds replaces the shadow, and the pages show it.
    m.board.setReg(0, 0x13, 0x12);
    // 0x13 was changed on the board only; after the press the shadow holds 0x12 and the GPIO page
    // shows it, Lch ticked and Rch not.
    m.perform(kPanel, Act::Press, "Register Reset");
    EXPECT_EQ(m.chip.getRegister(0x13), 0x12);
    EXPECT_TRUE(m.find<wxCheckBox>("GPIO && AMUTE Setting", "Headphone Output Lch")->GetValue());
    EXPECT_FALSE(m.find<wxCheckBox>("GPIO && AMUTE Setting", "Headphone Output Rch")->GetValue());
}

TEST(ZentAResetControl, FailedWriteStillReadsBack)
{
    pagetest::ModelBoard m("ZentA");
    ASSERT_TRUE(m.ok());
    // Every request fails from here on in this case.
    m.board.failRequestsFrom(1);
    std::vector<guitest::Box> boxes;
    // Two handlers, one for each error box, taken in the order the boxes appear.
    wxTEST_DIALOG(m.perform(kPanel, Act::Press, "Circuit Reset"), guitest::ExpectBox(&boxes), guitest::ExpectBox(&boxes));
    // The failed write still leads to a read-back, which stops after its first failed run.
    EXPECT_EQ(m.takeRequests(), (std::vector<std::string>{write(0x01, 0x80), read(0x01, 1)}));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Unable to Write register [addr=01. cnt=01]");
    EXPECT_EQ(boxes[1].text, "Unable to Read register [addr=01. cnt=01]");
}

TEST(ZentAResetControl, WithoutABoardTheShadowKeepsTheWrittenBits)
{
    ChipIF chip;
    ASSERT_TRUE(chip.selectChipByName("ZentA"));
    chip.resetRegisterCache();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "reset");
    auto* panel = new ChipGUI_ZentA::Panel_ResetControl(frame, &chip);
    // Found by window id, since no board is attached to route perform.
    guitest::press(panel->FindWindow(2)); // "Circuit Reset"
    // Without a board, Circuit Reset leaves MRST at 1 and SRST at 0 in the shadow.
    EXPECT_EQ(chip.getBits("SRST"), 0);
    EXPECT_EQ(chip.getBits("MRST"), 1);
    guitest::press(panel->FindWindow(3)); // "All Reset"
    // All Reset leaves 0x01 at 0x00, so both reset bits are cleared.
    EXPECT_EQ(chip.getRegister(0x01), 0x00);
    frame->Destroy();
    guitest::pump();
}

} // namespace
