// ZentD: selected from the command line, its pages and its register traffic.
#include "app/CommandLine.h"
#include "model/ChipDef.h"
#include "model/ChipIF.h"
#include "options/Option.h"
#include "options/OptionManager.h"
#include "panels/PanelFactory.h"

#include "PageTest.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>

namespace {

using pagetest::read;
using pagetest::write;
using Requests = std::vector<std::string>;

TEST(ZentDModel, CommandLineSelectsItInAllThreeRegistries)
{
    for (const char* argument : {"--chip=ZentD", "--chip=zentd", "--chip=ZENTD"}) {
        ChipIF chip;
        OptionManager options;
        selectModel({"halvorn", argument}, chip, options);
        EXPECT_EQ(chip.getChipName(), "ZentD") << argument;
        ASSERT_NE(options.getCurrent(), nullptr);
        EXPECT_STREQ(options.getCurrent()->getName(), "ZentD");
        EXPECT_STREQ(options.getCurrent()->getGroup(), "Option_ZentD");
    }
    // After every other model.
    EXPECT_EQ(ChipDef::registry.indexOf("ZentD"), 4);
    EXPECT_EQ(Option::registry.indexOf("ZentD"), 4);
    EXPECT_EQ(PanelFactory::registry.indexOf("ZentD"), 4);
}

TEST(ZentDModel, SevenPagesNoSidePanelAndZerosAfterReset)
{
    pagetest::ModelBoard m("ZentD");
    ASSERT_TRUE(m.ok());
    const std::vector<std::string> titles = {"Power Control",   "Record/ALC", "Playback", "Analog to Analog",
                                             "Audio Interface", "GPIO",       "Misc"};
    std::vector<std::string> shown;
    for (int i = 0; i < m.factory->getPageCount(); ++i)
        shown.push_back(m.factory->getPage(i)->GetLabel().ToStdString());
    EXPECT_EQ(shown, titles);
    EXPECT_EQ(m.factory->getSidePanelCount(), 0);

    for (int a = 0x40; a < 0x64; ++a)
        m.chip.setRegister(a, 0x5A, false);
    m.chip.resetRegisterCache();
    for (int a = 0x40; a < 0x64; ++a)
        EXPECT_EQ(m.chip.getRegister(a), 0x00) << a;
}

TEST(ZentDModel, ReadBackRunsSkipTheAddressesWithoutARow)
{
    pagetest::ModelBoard m("ZentD");
    ASSERT_TRUE(m.ok());
    m.board.setReg(0, 0x58, 0x2D);
    EXPECT_TRUE(m.chip.readAll(false));
    EXPECT_EQ(m.takeRequests(), (Requests{read(0x40, 9), read(0x4A, 13), read(0x58, 1), read(0x5A, 10)}));
    // The GPIO boxes show bits 5..3 only, whatever the HPD bits below them hold.
    EXPECT_TRUE(m.find<wxCheckBox>("GPIO", "GPO2")->GetValue());
    EXPECT_FALSE(m.find<wxCheckBox>("GPIO", "GPO1")->GetValue());
    EXPECT_TRUE(m.find<wxCheckBox>("GPIO", "GPO0")->GetValue());

    // A bit no page controls is still written, and leaves the boxes as they were.
    m.chip.setBits("HPDE", 0, true);
    m.chip.flush(false);
    EXPECT_EQ(m.takeRequests(), Requests{write(0x58, 0x2C)});
    EXPECT_TRUE(m.find<wxCheckBox>("GPIO", "GPO2")->GetValue());
    EXPECT_TRUE(m.find<wxCheckBox>("GPIO", "GPO0")->GetValue());
}

} // namespace
