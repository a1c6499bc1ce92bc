// The stored target configuration reaches the board: by OK of the Option dialog, and in the
// request frames that follow it.
#include "model/ChipIF.h"
#include "options/Option.h"
#include "options/OptionDialog.h"
#include "options/Settings.h"

#include "GuiTest.h"
#include "PortDir.h"
#include "SimBoard.h"

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/config.h>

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

// The sample model connected to the simulated board, its option set's settings back at the defaults.
struct OptionsWithBoard : ::testing::Test {
    linktest::PortDir ports;
    sim::SimBoard board{ports.path, 6};
    ChipIF chip;
    OptionManager manager;

    void SetUp() override
    {
        ASSERT_TRUE(chip.selectChip(0));
        ASSERT_TRUE(chip.loadPort());
        ASSERT_TRUE(chip.connect());
        ASSERT_TRUE(manager.select(0));
        settings::store().DeleteGroup(manager.getCurrent()->getGroup());
        manager.writeDefaults();
        board.clearReceived();
    }
};

TEST_F(OptionsWithBoard, DialogOkAppliesTheTargets)
{
    wxTEST_DIALOG(manager.showDialog(nullptr, &chip), wxExpectDismissableModal<OptionManager::Dialog>(wxID_CANCEL));
    EXPECT_TRUE(board.requests().empty());

    wxTEST_DIALOG(manager.showDialog(nullptr, &chip), PressOk());
    ASSERT_EQ(board.requests().size(), 8u); // the sample model's empty window reads nothing back
    EXPECT_EQ(board.targetConfig(0), 0x01);
    EXPECT_EQ(board.targetConfig(4), 0x03);
    EXPECT_EQ(board.targetConfig(5), 0x00); // shown without an item, stored empty: type 0
}

// Stored addresses are hexadecimal texts; "52" read as decimal would give 0x34.
TEST_F(OptionsWithBoard, TheStoredAddressIsInEveryI2cRequest)
{
    Option& options = *manager.getCurrent();
    Option::writeSetting(options.makeKey("Target0/IfType"), "I2C(Fast)", true);
    Option::writeSetting(options.makeKey("Target0/Address"), "52", true);
    ASSERT_TRUE(manager.applyTargets(&chip));
    board.clearReceived();

    const uint8_t value = 0xA7;
    ASSERT_TRUE(chip.writeRegisters(0, 0x10, &value, 1));
    uint8_t readBack = 0;
    ASSERT_TRUE(chip.readRegisters(0, 0x10, &readBack, 1));
    EXPECT_EQ(readBack, 0xA7);
    const std::vector<sim::SimBoard::Bytes> requests = board.requests();
    ASSERT_EQ(requests.size(), 2u);
    // Write: 1E, L, type/target, bus 2, A, r, d, sum; read: 1E, L, type/target, bus 2, A, r, n, 0, sum.
    EXPECT_EQ(sim::SimBoard::Bytes(requests[0].begin(), requests[0].end() - 2),
              (sim::SimBoard::Bytes{0x1E, 0x05, 0x00, 0x02, 0x52, 0x10, 0xA7}));
    EXPECT_EQ(sim::SimBoard::Bytes(requests[1].begin(), requests[1].end() - 2),
              (sim::SimBoard::Bytes{0x1E, 0x06, 0x10, 0x02, 0x52, 0x10, 0x01, 0x00}));
}

} // namespace
