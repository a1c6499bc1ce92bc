// The history, direct-access and register-map views on the test chip, with and without the
// simulated board.
#include "../model/TestChip.h"
#include "model/ChipIF.h"
#include "panels/Panel_RegisterDirectAccess.h"
#include "panels/Panel_RegisterMap.h"
#include "panels/Panel_RegisterSettingHistory.h"

#include "GuiTest.h"
#include "PortDir.h"
#include "SimBoard.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

#include <fstream>

namespace {

// Each test selects the test chip with its register cache reset and builds the history and
// direct-access panels on one frame.
struct RegisterViews : ::testing::Test {
    ChipIF chip;
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "views");
    Panel_RegisterSettingHistory* history = nullptr;
    Panel_RegisterDirectAccess* direct = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(chip.selectChipByName(testchip::kName));
        chip.resetRegisterCache();
        history = new Panel_RegisterSettingHistory(frame, &chip);
        direct = new Panel_RegisterDirectAccess(frame, &chip);
    }
    void TearDown() override
    {
        // Destroy defers the deletion, so pending events are pumped to complete it.
        frame->Destroy();
        guitest::pump();
    }
    wxString log() { return history->getLog()->GetValue(); }
};

TEST_F(RegisterViews, HistoryLogsEachRegisterOfEachRunWithoutABoard)
{
    chip.setRegister(0x10, 0x01, true);
    chip.setRegister(0x11, 0x02, true);
    chip.setRegister(0x12, 0x03, true);
    chip.setRegister(0x40, 0x04, true); // outside the window: never announced
    // Each flushed register inside the address window is logged as address and value in hex, one
    // line each.
    chip.flush(false);
    EXPECT_EQ(log(), "0x10, 0x01\n0x11, 0x02\n0x12, 0x03\n");
    // The button with ID 2002 empties the history.
    guitest::press(history->FindWindow(2002));
    EXPECT_EQ(log(), "");
}

TEST_F(RegisterViews, DirectAccessReadsItsTextsAsHexadecimal)
{
    wxTextCtrl* address = direct->getAddressText();
    wxTextCtrl* data = direct->getDataText();
    address->ChangeValue("1A5");
    data->ChangeValue("7");
    guitest::press(direct->FindWindow(2002));
    // The address text is read as hex and only its low byte, 0xA5, is written. The data text is
    // shown back padded to two digits, while the address keeps what was typed.
    EXPECT_EQ(chip.getRegister(0xA5), 0x07);
    EXPECT_EQ(address->GetValue(), "1A5");
    EXPECT_EQ(data->GetValue(), "07");

    // Getting the focus empties a text; empty texts count as 0.
    chip.setRegister(0, 0x99, false);
    // Getting the focus empties each text, and pressing write then treats both as 0, writing 0x00
    // over the 0x99 set above.
    guitest::focus(address, wxEVT_SET_FOCUS);
    guitest::focus(data, wxEVT_SET_FOCUS);
    EXPECT_EQ(address->GetValue(), "");
    guitest::press(direct->FindWindow(2002));
    EXPECT_EQ(chip.getRegister(0), 0x00);
    EXPECT_EQ(address->GetValue(), "00");

    // A refresh shows the register the address names.
    address->ChangeValue("0x14 and more");
    chip.notifyAll(false);
    // Only the leading hex digits are read, and the address is shown back as 14 with that
    // register's value beside it.
    EXPECT_EQ(address->GetValue(), "14");
    EXPECT_EQ(data->GetValue(), "34");
}

// The test chip's rows stand at addresses with holes, so a row's index is not its address.
TEST_F(RegisterViews, AnEditedMapValueGoesToTheRowsRegister)
{
    auto* map = new Panel_RegisterMap(frame, &chip);
    wxGrid* grid = map->getGrid();
    const struct {
        int row;
        int address;
        const char* typed;
        uint8_t value;
    } cases[] = {{6, 0x20, "5a", 0x5A}, {3, 0x14, "C3", 0xC3}};
    for (const auto& c : cases) {
        // Checks that the row's address differs from its index before column 3 is edited.
        ASSERT_EQ(chip.getRegisterDef(c.row)->address, c.address);
        // SetCellValue raises no event, so the changed event is sent by hand, as an edit in the
        // grid would send it.
        grid->SetCellValue(c.row, 3, c.typed);
        wxGridEvent changed(grid->GetId(), wxEVT_GRID_CELL_CHANGED, grid, c.row, 3);
        grid->GetEventHandler()->ProcessEvent(changed);
        EXPECT_EQ(chip.getRegister(c.address), c.value) << c.row;
        // The register whose address equals the row index stays 0.
        EXPECT_EQ(chip.getRegister(c.row), 0x00) << c.row;
    }
    // Edits in the map are logged in the history as well.
    EXPECT_EQ(log(), "0x20, 0x5A\n0x14, 0xC3\n");
}

TEST_F(RegisterViews, SavedHistoryRunsAgainAsAScript)
{
    // A simulated board on a temporary port directory lets the chip connect and send each flush to
    // it.
    linktest::PortDir ports;
    sim::SimBoard board(ports.path, 1);
    ASSERT_TRUE(chip.loadPort());
    ASSERT_TRUE(chip.connect());
    const TargetConfig targets[8] = {{0, 1, 0x46}};
    ASSERT_TRUE(chip.setTargetConfig(targets));
    chip.setRegister(0x14, 0x0A, true);
    chip.setRegister(0x15, 0x0B, true);
    chip.flush(false);
    chip.setRegister(0x20, 0x0C, true);
    chip.flush(false);
    const std::string path = std::string(std::getenv("HOME")) + "/history.csv";
    // The button with ID 2001 saves the history, and the file dialog is answered with this path.
    wxTEST_DIALOG(guitest::press(history->FindWindow(2001)), guitest::ChooseFile(path));
    std::ifstream in(path);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(saved, "0x14, 0x0A\n0x15, 0x0B\n0x20, 0x0C\n");

    // The board's received requests and the three registers are cleared, so the script's own
    // effect is seen alone.
    board.clearReceived();
    for (int a : {0x14, 0x15, 0x20})
        board.setReg(0, a, 0);
    // Running the script sends one request per line, and its writes are logged a second time in
    // the history.
    EXPECT_TRUE(chip.runScript(path));
    EXPECT_EQ(board.requests().size(), 3u);
    EXPECT_EQ(board.reg(0, 0x15), 0x0B);
    EXPECT_EQ(board.reg(0, 0x20), 0x0C);
    EXPECT_EQ(log(), "0x14, 0x0A\n0x15, 0x0B\n0x20, 0x0C\n0x14, 0x0A\n0x15, 0x0B\n0x20, 0x0C\n");
}

} // namespace
