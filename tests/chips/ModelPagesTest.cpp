// Every registered model: its three registrations agree, and every control its pages bind is a
// direct child of its page, bound to a field of the model's table, and shows that field after a
// refresh. A mistyped field name on any page fails here instead of giving a dead control.
#include "model/ChipIF.h"
#include "options/Option.h"
#include "panels/PanelFactory.h"
#include "panels/ValidatorCheckBox.h"
#include "panels/ValidatorComboBox.h"
#include "panels/ValidatorGain.h"

#include "GuiTest.h"
#include "PageTest.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/notebook.h>

#include <algorithm>
#include <typeinfo>

namespace {

// Walks every descendant depth first and collects each control whose validator derives from
// ValidatorBase. Nested controls are collected too, so the test can report any that are not direct
// children of their page.
void collectBound(wxWindow* window, std::vector<wxWindow*>& out)
{
    for (wxWindow* child : window->GetChildren()) {
        if (dynamic_cast<PanelBase::ValidatorBase*>(child->GetValidator()))
            out.push_back(child);
        collectBound(child, out);
    }
}

// True only when the validator's dynamic type is exactly Kind, so a class derived from it does not
// count. A control without a validator gives false.
template <typename Kind> bool boundBy(wxWindow* w)
{
    const wxValidator* v = w->GetValidator();
    return v && typeid(*v) == typeid(Kind);
}

// For the model at registry index GetParam(), builds a frame holding its notebook pages and side
// panels, then shows the reset register values on them.
struct ModelPages : ::testing::TestWithParam<int> {
    ChipIF chip;
    wxFrame* frame = nullptr;
    PanelFactory* factory = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(chip.selectChip(GetParam()));
        frame = new wxFrame(nullptr, wxID_ANY, "pages", wxDefaultPosition, wxSize(780, 760));
        auto* notebook = new wxNotebook(frame, wxID_ANY);
        factory = PanelFactory::find(chip.getChipName());
        ASSERT_NE(factory, nullptr) << chip.getChipName();
        // The factory comes from a shared registry, so it is reset before its pages are built for
        // this frame.
        factory->reset();
        factory->createPanels(notebook, &chip);
        factory->createSidePanels(frame, &chip);
        chip.resetRegisterCache();
        chip.notifyAll(true);
    }
    void TearDown() override
    {
        // An assertion in SetUp can return before the frame exists, and TearDown still runs.
        if (frame)
            frame->Destroy();
        guitest::pump();
    }
    std::vector<PanelBase*> panels() const
    {
        std::vector<PanelBase*> all;
        for (int i = 0; i < factory->getPageCount(); ++i)
            all.push_back(factory->getPage(i));
        for (int i = 0; i < factory->getSidePanelCount(); ++i)
            all.push_back(factory->getSidePanel(i));
        return all;
    }
};

// The three registries must list the same model at the same index, because the suite is
// instantiated over ChipDef's count alone.
TEST_P(ModelPages, RegistriesAgree)
{
    const char* name = chip.getChip()->getName();
    ASSERT_NE(Option::registryEntry(GetParam()), nullptr);
    EXPECT_STREQ(Option::registryEntry(GetParam())->getName(), name);
    EXPECT_EQ(std::string(Option::registryEntry(GetParam())->getGroup()), chip.getChip()->getOptionGroup());
    EXPECT_EQ(PanelFactory::registry.slots[GetParam()], factory);
    EXPECT_EQ(ChipDef::registryCount(), Option::registryCount());
    EXPECT_EQ(ChipDef::registryCount(), PanelFactory::registry.count);
}

TEST_P(ModelPages, EveryBoundControlShowsAFieldOfTheTable)
{
    // Two patterns, each other's complement, so that every control changes between them.
    for (const uint8_t flip : {0x00, 0xFF}) {
        for (int a = 0; a < ChipIF::kRegisters; ++a)
            chip.setRegister(a, static_cast<uint8_t>((a * 37 + 11) ^ flip), false);
        chip.notifyAll(false);
        for (PanelBase* panel : panels()) {
            std::vector<wxWindow*> bound;
            collectBound(panel, bound);
            for (wxWindow* w : bound) {
                const std::string field = pagetest::boundField(w);
                const std::string where = panel->GetName().ToStdString() + ": " + field;
                EXPECT_EQ(w->GetParent(), panel) << where << " is not refreshed by its page";
                if (field.empty())
                    continue;
                ASSERT_NE(chip.findBits(field), nullptr) << where << " is not a field of the table";
                const int32_t v = chip.getBits(field);
                if (boundBy<PanelBase::ValidatorCheckBox>(w)) {
                    EXPECT_EQ(static_cast<wxCheckBox*>(w)->GetValue(), v != 0) << where;
                }
                if (auto* slider = dynamic_cast<wxSlider*>(w); slider && boundBy<PanelBase::ValidatorSliderText>(w)) {
                    // A slider shows the field's value clamped into the slider's range.
                    EXPECT_EQ(slider->GetValue(), std::clamp(v, slider->GetMin(), slider->GetMax())) << where;
                }
                if (auto* combo = dynamic_cast<wxComboBox*>(w); combo && boundBy<PanelBase::ValidatorComboBox>(w)) {
                    // A combo box selects the item whose index equals the value, or no item when
                    // the value lies past its last item.
                    EXPECT_EQ(combo->GetSelection(), v < static_cast<int>(combo->GetCount()) ? v : wxNOT_FOUND)
                        << where;
                }
            }
        }
    }
}

// One instance per registered model, named after the model in the test output.
INSTANTIATE_TEST_SUITE_P(Registered, ModelPages, ::testing::Range(0, ChipDef::registryCount()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(ChipDef::registryEntry(info.param)->getName());
                         });

} // namespace
