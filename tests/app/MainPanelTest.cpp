// The main panel's parts, on a model of the test binary that has no pages of its own.
#include "../model/TestChip.h"
#include "app/FrameMain.h"
#include "model/ChipIF.h"
#include "panels/PanelBase.h"

#include "GuiTest.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/notebook.h>

namespace {

TEST(MainPanel, ModelWithoutAFactoryGetsAnEmptyNotebook)
{
    ChipIF chip;
    ASSERT_TRUE(chip.selectChipByName(testchip::kName));
    auto* frame = new wxFrame(nullptr, wxID_ANY, "main");
    auto* panel = new FrameMain::Panel(frame, &chip);
    EXPECT_EQ(panel->notebook->GetPageCount(), 0u);

    // The views observe in creation order: history, direct access, link status.
    std::vector<wxString> order;
    for (wxWindow* child : panel->GetChildren())
        if (dynamic_cast<PanelBase*>(child))
            order.push_back(child->GetName());
    EXPECT_EQ(order, (std::vector<wxString>{"Register Setting History", "Register Direct Access",
                                            "PC-Brivo Communication"}));
    frame->Destroy();
    guitest::pump();
}

} // namespace
