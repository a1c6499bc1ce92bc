// ZentA's registration, register table at reset, read-back runs and option set.
#include "model/ChipIF.h"
#include "options/Option.h"
#include "options/OptionDialog.h"
#include "options/OptionManager.h"
#include "options/Settings.h"
#include "panels/PanelFactory.h"

#include "GuiTest.h"
#include "PageTest.h"

#include <gtest/gtest.h>
#include <wx/config.h>
#include <wx/filefn.h>
#include <wx/notebook.h>

#include <string>
#include <vector>

namespace {

using pagetest::read;

// ZentA holds index 1 in the ChipDef, Option and PanelFactory registries, and the chip's option
// group matches the option's group.
TEST(ZentARegistration, IndexOneInAllThreeRegistries)
{
    ASSERT_NE(ChipDef::registryEntry(1), nullptr);
    EXPECT_STREQ(ChipDef::registryEntry(1)->getName(), "ZentA");
    EXPECT_STREQ(ChipDef::registryEntry(1)->getOptionGroup(), "Option_ZentA");
    ASSERT_NE(Option::registryEntry(1), nullptr);
    EXPECT_STREQ(Option::registryEntry(1)->getName(), "ZentA");
    EXPECT_STREQ(Option::registryEntry(1)->getGroup(), "Option_ZentA");
    ASSERT_NE(PanelFactory::find("ZentA"), nullptr);
    // The factory in slot 1 is the same object that find returns for the name.
    EXPECT_EQ(PanelFactory::registry.slots[1], PanelFactory::find("ZentA"));

    ChipIF chip;
    EXPECT_TRUE(chip.selectChipByName("zenta")); // chip names match in any case ...
    EXPECT_EQ(chip.getChipName(), "ZentA");
    EXPECT_EQ(PanelFactory::find("zenta"), nullptr); // ... factory names exactly
}

TEST(ZentARegistration, TableAtItsResetValues)
{
    ChipIF chip;
    ASSERT_TRUE(chip.selectChipByName("ZentA"));
    // Fills the shadow with the reset values; the values below are read from it.
    chip.resetRegisterCache();
    EXPECT_EQ(chip.getRegisterCount(), 76);
    // Pairs of address and expected reset value; 0x00 and 0x1D are expected to read as zero.
    const std::vector<std::pair<int, int>> values = {
        {0x01, 0xC0}, {0x1F, 0x2D}, {0x20, 0x2D}, {0x2A, 0xFF}, {0x2B, 0xFF}, {0x34, 0xFF}, {0x35, 0xFF},
        {0x52, 0xD7}, {0x53, 0xD7}, {0x5C, 0xD7}, {0x5D, 0xD7}, {0x76, 0x76}, {0x00, 0x00}, {0x1D, 0x00},
    };
    for (const auto& [address, value] : values)
        EXPECT_EQ(chip.getRegister(address), value) << std::hex << address;
    // Both bits are 1, which agrees with 0x01 = 0xC0: MRST is bit 7 and SRST bit 6.
    EXPECT_EQ(chip.getBits("MRST"), 1);
    EXPECT_EQ(chip.getBits("SRST"), 1);
    // Name mode 1: a cell NAME:n is also the one-bit field NAME[n].
    chip.setRegister(0x09, 0x10, false);
    // Writing 0x10 gives GSL1 the value 16 and its bit 4 read as GSL1[4] gives 1; GSL14 does not
    // resolve to that bit.
    EXPECT_EQ(chip.getBits("GSL1"), 16);
    EXPECT_EQ(chip.getBits("GSL1[4]"), 1);
    EXPECT_EQ(chip.findBits("GSL14"), nullptr);
}

// Every run of addresses with a row, the rows without bit names included, on target 0.
TEST(ZentARegistration, ReadAllReadsTheRunsOfRowsOnTargetZero)
{
    pagetest::ModelBoard m("ZentA");
    ASSERT_TRUE(m.ok());
    // 0x0C falls in the run read from 0x08 (21 registers, 0x08 to 0x1C) and 0x76 in the last run
    // (18 registers from 0x65, ending at 0x76).
    m.board.setReg(0, 0x0C, 0x5A);
    m.board.setReg(0, 0x76, 0x12);
    EXPECT_TRUE(m.chip.readAll(false));
    const std::vector<std::string> runs = {read(0x01, 1),  read(0x08, 21), read(0x1E, 17), read(0x32, 7),
                                           read(0x50, 6),  read(0x5A, 6),  read(0x65, 18)};
    EXPECT_EQ(m.takeRequests(), runs);
    EXPECT_EQ(m.chip.getRegister(0x0C), 0x5A);
    EXPECT_EQ(m.chip.getRegister(0x76), 0x12);
}

// Each case starts from an empty store and leaves one behind.
struct ZentAOptions : ::testing::Test {
    // Set(nullptr) returns the previous global config, which is deleted here; removing the store
    // file means the next case starts with no settings.
    static void clearStore()
    {
        delete wxConfigBase::Set(nullptr);
        if (wxFileExists(settings::storePath()))
            wxRemoveFile(settings::storePath());
    }
    void SetUp() override
    {
        clearStore();
        ASSERT_TRUE(options.selectByName("ZentA"));
    }
    void TearDown() override { clearStore(); }
    OptionManager options;
};

TEST_F(ZentAOptions, DefaultsWrittenOnlyWhereAbsent)
{
    // The first call writes every target's interface type and address, since nothing is stored
    // yet.
    options.writeDefaults();
    const char* types[8] = {"I2C(Std.)", "SPI", "Generic", "SPI", "Generic", "SPI", "SPI", "Generic"};
    for (int n = 0; n < 8; ++n) {
        const std::string target = "Option_ZentA/Target" + std::to_string(n);
        EXPECT_EQ(Option::readSetting(target + "/IfType", ""), types[n]) << n;
        // Only target 0 gets address 46; the other seven get 00.
        EXPECT_EQ(Option::readSetting(target + "/Address", ""), n == 0 ? "46" : "00") << n;
    }
    Option::writeSetting("Option_ZentA/Target0/Address", "4A", true);
    Option::writeSetting("Option_ZentA/Target3/IfType", "Generic", true);
    // The second call leaves both values set above in place.
    options.writeDefaults();
    EXPECT_EQ(Option::readSetting("Option_ZentA/Target0/Address", ""), "4A");
    EXPECT_EQ(Option::readSetting("Option_ZentA/Target3/IfType", ""), "Generic");
}

TEST_F(ZentAOptions, DialogHasOnlyTheTargetPage)
{
    ChipIF chip;
    OptionManager::Dialog dialog(nullptr, &chip, options.getCurrent());
    dialog.InitDialog();
    // The notebook is found by its window name.
    auto* notebook = static_cast<wxNotebook*>(dialog.FindWindow("notebook"));
    ASSERT_NE(notebook, nullptr);
    ASSERT_EQ(notebook->GetPageCount(), 1u);
    EXPECT_EQ(notebook->GetPageText(0), "Target Configuration");
}

// The defaults configure the eight targets; register traffic goes to target 0 as I2C to 0x46
// (the page helper decodes any other device address as a bad frame).
TEST(ZentATargets, DefaultsConfigureTheBoard)
{
    pagetest::ModelBoard m("ZentA");
    ASSERT_TRUE(m.ok());
    // One byte per target that follows the types written by the defaults: 0x01 for I2C(Std.), 0x03
    // for SPI and 0x00 for Generic.
    const uint8_t bytes[8] = {0x01, 0x03, 0x00, 0x03, 0x00, 0x03, 0x03, 0x00};
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(m.board.targetConfig(n), bytes[n]) << n;
    // Setting GPO1 and flushing sends a single write, 0x01 to 0x08.
    m.chip.setBits("GPO1", 1, true);
    m.chip.flush(false);
    EXPECT_EQ(m.takeRequests(), std::vector<std::string>{pagetest::write(0x08, 0x01)});
}

} // namespace
