// ZentD: selected from the command line, its pages and its register traffic.
#include "app/CommandLine.h"
#include "app/FrameMain.h"
#include "model/ChipDef.h"
#include "model/ChipIF.h"
#include "options/Option.h"
#include "options/OptionManager.h"
#include "panels/PanelFactory.h"

#include "GuiTest.h"
#include "PageTest.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/notebook.h>

namespace {

using pagetest::read;
using pagetest::write;
using Requests = std::vector<std::string>;

TEST(ZentDModel, CommandLineSelectsItInAllThreeRegistries)
{
    // Each spelling must select the same "ZentD" entry in both the chip and the option registries,
    // so matching ignores case.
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

TEST(ZentDModel, MainPanelShowsSevenTabsAndNoSidePanel)
{
    ChipIF chip;
    ASSERT_TRUE(chip.selectChipByName("zentd"));
    // The frame owns the panel, so destroying the frame at the end frees both.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "main", wxDefaultPosition, wxSize(780, 760));
    auto* panel = new FrameMain::Panel(frame, &chip);
    std::vector<std::string> tabs;
    for (size_t i = 0; i < panel->notebook->GetPageCount(); ++i)
        tabs.push_back(panel->notebook->GetPageText(i).ToStdString());
    EXPECT_EQ(tabs, (std::vector<std::string>{"Power Control", "Record/ALC", "Playback", "Analog to Analog",
                                              "Audio Interface", "GPIO", "Misc"}));
    EXPECT_EQ(panel->notebook->GetSelection(), 0);
    // Nothing stands between the direct-access and the link-status panel.
    std::vector<wxString> views;
    // Only children that are PanelBase views are counted; other children are skipped.
    for (wxWindow* child : panel->GetChildren())
        if (dynamic_cast<PanelBase*>(child))
            views.push_back(child->GetName());
    EXPECT_EQ(views, (std::vector<wxString>{"Register Setting History", "Register Direct Access",
                                            "PC-Brivo Communication"}));
    frame->Destroy();
    // Deleting a top-level window is deferred in wxWidgets until idle processing, so the pump lets
    // it finish before the next test.
    guitest::pump();
}

TEST(ZentDModel, ResetGivesZeros)
{
    ChipIF chip;
    ASSERT_TRUE(chip.selectChipByName("ZentD"));
    // There are 33 registers, yet the loops cover 0x40..0x63, which is 36 addresses. Three
    // addresses in that span, 0x49, 0x57 and 0x59, have no register row.
    EXPECT_EQ(chip.getChip()->getRegisterCount(), 33);
    for (int a = 0x40; a < 0x64; ++a)
        chip.setRegister(a, 0x5A, false);
    chip.resetRegisterCache();
    for (int a = 0x40; a < 0x64; ++a)
        EXPECT_EQ(chip.getRegister(a), 0x00) << a;
}

TEST(ZentDModel, ReadBackRunsSkipTheAddressesWithoutARow)
{
    pagetest::ModelBoard m("ZentD");
    ASSERT_TRUE(m.ok());
    // 0x2D is 101101 in binary. Bits 5..3 are 101, so GPO2 and GPO0 are set and GPO1 is clear. The
    // low bits 101 belong to other fields.
    m.board.setReg(0, 0x58, 0x2D);
    EXPECT_TRUE(m.chip.readAll(false));
    // The gaps at 0x49, 0x57 and 0x59 split the reads into four runs: 0x40..0x48, 0x4A..0x56, 0x58
    // alone, and 0x5A..0x63.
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
