// OK of the Option dialog sends the stored target configuration to the board.
#include "model/ChipIF.h"
#include "options/Option.h"
#include "options/OptionDialog.h"

#include "GuiTest.h"
#include "PortDir.h"
#include "SimBoard.h"

#include <gtest/gtest.h>
#include <wx/combobox.h>

namespace {

class PressOk : public wxExpectModalBase<OptionManager::Dialog, PressOk> {
protected:
    int OnInvoked(OptionManager::Dialog* dialog) const override
    {
        dialog->InitDialog();
        static_cast<wxComboBox*>(dialog->FindWindow(2001 + 4))->SetSelection(1); // target 4 "SPI"
        EXPECT_TRUE(dialog->Validate() && dialog->TransferDataFromWindow());
        return wxID_OK;
    }
};

TEST(OptionDialogWithBoard, OkAppliesTheTargets)
{
    linktest::PortDir ports;
    sim::SimBoard board(ports.path, 6);
    ChipIF chip;
    ASSERT_TRUE(chip.selectChip(0));
    ASSERT_TRUE(chip.loadPort());
    ASSERT_TRUE(chip.connect());
    OptionManager manager;
    ASSERT_TRUE(manager.select(0));
    manager.writeDefaults();
    board.clearReceived();

    wxTEST_DIALOG(manager.showDialog(nullptr, &chip), wxExpectDismissableModal<OptionManager::Dialog>(wxID_CANCEL));
    EXPECT_TRUE(board.requests().empty());

    wxTEST_DIALOG(manager.showDialog(nullptr, &chip), PressOk());
    ASSERT_EQ(board.requests().size(), 8u); // the sample model's empty window reads nothing back
    EXPECT_EQ(board.targetConfig(0), 0x01);
    EXPECT_EQ(board.targetConfig(4), 0x03);
    EXPECT_EQ(board.targetConfig(5), 0x00); // shown without an item, stored empty: type 0
}

} // namespace
