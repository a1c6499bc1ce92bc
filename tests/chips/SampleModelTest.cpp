// The sample model's pages, driven through their controls' own events.
#include "model/ChipIF.h"
#include "panels/PanelFactory.h"
#include "panels/ValidatorBase.h"

#include "GuiTest.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

namespace {

// Builds the sample model's two pages in a plain frame from reset register values. The helpers
// look only at the first page's direct children.
struct SampleModel : ::testing::Test {
    ChipIF chip;
    wxFrame* frame = nullptr;
    wxNotebook* notebook = nullptr;
    PanelFactory* factory = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(chip.selectChip(0));
        frame = new wxFrame(nullptr, wxID_ANY, "sample");
        notebook = new wxNotebook(frame, wxID_ANY);
        factory = PanelFactory::find("Unknown");
        ASSERT_NE(factory, nullptr);
        factory->reset();
        factory->createPanels(notebook, &chip);
        chip.resetRegisterCache();
        chip.notifyAll(true);
    }
    void TearDown() override
    {
        // Destroy is deferred; pumping lets the frame go before the next case builds its own.
        frame->Destroy();
        guitest::pump();
    }
    wxWindow* page() { return factory->getPage(0); }
    // Returns the first direct child of type T whose label is exactly this text. Otherwise it
    // records a failure and returns nullptr.
    template <typename T> T* control(const char* label)
    {
        for (wxWindow* child : page()->GetChildren())
            if (auto* c = dynamic_cast<T*>(child); c && c->GetLabel() == label)
                return c;
        ADD_FAILURE() << "no control " << label;
        return nullptr;
    }
    // Returns the zero-based n-th direct child of type T, in the order the page created them, or
    // nullptr.
    template <typename T> T* nth(int n)
    {
        for (wxWindow* child : page()->GetChildren())
            if (auto* c = dynamic_cast<T*>(child); c && n-- == 0)
                return c;
        return nullptr;
    }
    void tick(const char* label) { guitest::click(control<wxCheckBox>(label)); }
};

TEST_F(SampleModel, PagesAndWhatTheyShowAfterReset)
{
    ASSERT_EQ(factory->getPageCount(), 2);
    EXPECT_EQ(factory->getPage(0)->GetName(), "Sample");
    EXPECT_EQ(factory->getPage(1)->GetName(), "Skeleton");
    EXPECT_EQ(factory->getSidePanelCount(), 0);
    EXPECT_FALSE(control<wxCheckBox>("CheckBox for BIT1")->GetValue());
    EXPECT_TRUE(control<wxRadioButton>("Set VECA to 0")->GetValue());
    EXPECT_FALSE(control<wxRadioButton>("Set VECA to 1")->GetValue());
    EXPECT_EQ(nth<wxComboBox>(0)->GetStringSelection(), "Set VECA to 0");
    EXPECT_EQ(nth<wxComboBox>(1)->GetStringSelection(), "Set VECB to 0");
    EXPECT_EQ(nth<wxSlider>(0)->GetValue(), 0);
    EXPECT_EQ(nth<wxTextCtrl>(0)->GetValue(), "0.0");
    // Tooltips name the field, its register and its bit range.
    EXPECT_EQ(control<wxCheckBox>("BIT7")->GetToolTipText(), "BIT7: Register 0 bit7");
    EXPECT_EQ(nth<wxComboBox>(1)->GetToolTipText(), "VECB: Register 2 bit7-0");
}

// Every field a page binds is a field of the model's table.
TEST_F(SampleModel, BoundFieldsExist)
{
    // Counts the first page's direct children that are bound to a field, checking each field name
    // against the table.
    int bound = 0;
    for (wxWindow* child : page()->GetChildren())
        if (auto* v = dynamic_cast<PanelBase::ValidatorBase*>(child->GetValidator())) {
            ++bound;
            EXPECT_NE(chip.findBits(v->getFieldName()), nullptr) << v->getFieldName();
        }
    EXPECT_EQ(bound, 13);
}

TEST_F(SampleModel, ControlsWriteAndShowTheirFields)
{
    // BIT1 sets 0x02; BIT7 then adds 0x80, giving 0x82.
    tick("CheckBox for BIT1");
    EXPECT_EQ(chip.getRegister(0), 0x02);
    tick("BIT7");
    EXPECT_EQ(chip.getRegister(0), 0x82);
    EXPECT_FALSE(chip.isPending(0)); // the empty window keeps it in the shadow

    // Item 5 writes 5 to register 1, a value neither radio button stands for, so both are cleared.
    guitest::select(nth<wxComboBox>(0), 5);
    EXPECT_EQ(chip.getRegister(1), 0x05);
    EXPECT_FALSE(control<wxRadioButton>("Set VECA to 0")->GetValue());
    EXPECT_FALSE(control<wxRadioButton>("Set VECA to 1")->GetValue());
    // The radio button writes 1, and the combo box follows it to the matching item.
    guitest::select(control<wxRadioButton>("Set VECA to 1"));
    EXPECT_EQ(chip.getRegister(1), 0x01);
    EXPECT_EQ(nth<wxComboBox>(0)->GetStringSelection(), "Set VECA to 1");

    guitest::select(nth<wxComboBox>(1), 3); // "Set VECB to 14"
    EXPECT_EQ(chip.getRegister(2), 0x0E);

    auto* slider = nth<wxSlider>(0);
    auto* text = nth<wxTextCtrl>(0);
    // While the thumb moves, only the text follows, at 0.2 per step, so 7 shows 1.4. The release
    // then writes code 7.
    guitest::scroll(slider, 7, wxEVT_SCROLL_THUMBTRACK);
    EXPECT_EQ(text->GetValue(), "1.4");
    EXPECT_EQ(chip.getRegister(3), 0x00); // nothing written while moving
    guitest::scroll(slider, 7, wxEVT_SCROLL_CHANGED);
    EXPECT_EQ(chip.getRegister(3), 0x07);

    // Typed 1.5 lies between 1.4 and 1.6 and gives code 7. Typed 9 lies past the top of the table
    // and gives code 10, shown as 2.0.
    for (const auto& [typed, code, shown] : {std::tuple{"1.5", 7, "1.4"}, std::tuple{"9", 10, "2.0"}}) {
        text->ChangeValue(typed);
        guitest::pressEnter(text);
        EXPECT_EQ(chip.getRegister(3), code) << typed;
        EXPECT_EQ(text->GetValue(), shown) << typed;
        EXPECT_EQ(slider->GetValue(), code) << typed;
    }
}

TEST_F(SampleModel, ValuesWithoutAControlState)
{
    chip.setRegister(1, 9, false);  // no radio button, no combo item
    chip.setRegister(2, 5, false);  // no VECB item carries 5
    chip.setRegister(3, 200, false); // beyond the gain table
    // Each control shows the nearest state it can: the radio buttons and the first combo box show
    // none, the second combo box keeps its item, and the slider stops at its top code 10.
    chip.notifyAll(false);
    EXPECT_FALSE(control<wxRadioButton>("Set VECA to 0")->GetValue());
    EXPECT_FALSE(control<wxRadioButton>("Set VECA to 1")->GetValue());
    EXPECT_EQ(nth<wxComboBox>(0)->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(nth<wxComboBox>(1)->GetStringSelection(), "Set VECB to 0"); // keeps its item
    EXPECT_EQ(nth<wxSlider>(0)->GetValue(), 10);
}

} // namespace
