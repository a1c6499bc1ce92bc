// The program started as a user starts it: ZentA is the model without "--chip=", and with
// "--chip=zenta" it configures the board's targets from its option set.
#include "app/App.h"
#include "app/FrameMain.h"
#include "app/FrameRegisterMap.h"
#include "options/Option.h"
#include "panels/Panel_PCBrivoCommunication.h"
#include "panels/Panel_RegisterMap.h"

#include "GuiTest.h"
#include "PortDir.h"
#include "SimBoard.h"

#include <gtest/gtest.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/stattext.h>

namespace {

FrameMain* frame()
{
    return App::instance->getFrameMain();
}

TEST(ZentAStart, DefaultModelWithoutBoard)
{
    ASSERT_TRUE(wxTheApp->CallOnInit());
    EXPECT_EQ(frame()->GetTitle(), "ZentA Brivo Controller");
    EXPECT_STREQ(App::instance->getOptionManager().getCurrent()->getName(), "ZentA");
    EXPECT_EQ(Option::readSetting("Option_ZentA/Target1/IfType", ""), "SPI");
    ChipIF& chip = App::instance->getChipIF();
    EXPECT_EQ(chip.getRegister(0x01), 0xC0);
    EXPECT_EQ(chip.getRegister(0x52), 0xD7);

    wxNotebook* notebook = frame()->getPanel()->notebook;
    ASSERT_GT(notebook->GetPageCount(), 0u);
    EXPECT_EQ(notebook->GetPageText(0), "Audio I/F");

    // The side panel stands in the bottom row, before the link status.
    wxWindow* reset = wxWindow::FindWindowByName("Reset Control", frame());
    ASSERT_NE(reset, nullptr);
    Panel_PCBrivoCommunication* link = frame()->getPanel()->linkStatus;
    EXPECT_EQ(reset->GetParent(), link->GetParent());
    EXPECT_LT(reset->GetScreenPosition().x, link->GetScreenPosition().x);

    wxGrid* grid = frame()->getRegisterMap()->getMapPanel()->getGrid();
    ASSERT_EQ(grid->GetNumberRows(), 76);
    EXPECT_EQ(grid->GetCellValue(0, 2), "Reset Function");
    EXPECT_EQ(grid->GetCellValue(0, 4), "MRST");
    EXPECT_EQ(grid->GetCellValue(75, 11), "GP1S[0]");
}

TEST(ZentAStart, NamedInLowerCaseWithABoard)
{
    linktest::PortDir ports;
    sim::SimBoard board(ports.path, 3);
    ASSERT_TRUE(wxTheApp->CallOnInit());
    EXPECT_EQ(frame()->GetTitle(), "ZentA Brivo Controller");
    EXPECT_EQ(frame()->getPanel()->linkStatus->getStatusLabel()->GetLabel(), "Connected");
    const uint8_t bytes[8] = {0x01, 0x03, 0x00, 0x03, 0x00, 0x03, 0x03, 0x00};
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(board.targetConfig(n), bytes[n]) << n;
    // The connection resets the shadow; nothing is read from the board.
    EXPECT_EQ(board.requests().size(), 9u);
    EXPECT_EQ(App::instance->getChipIF().getRegister(0x01), 0xC0);
}

} // namespace
