/*
 * Builds the "Unknown" model's two pages: one with controls bound to the BIT, VECA, VECB and VECC
 * fields, and one empty page. The factory object creates them in notebook order. On the sample
 * page, the slider and text box for VECC each get a validator that refers to the other, so the two
 * stay in step.
 */
#include "chips/sample/PanelsUnknown.h"

#include "model/Registration.h"
#include "panels/PageSizer.h"
#include "panels/ValidatorGain.h"

#include <wx/slider.h>
#include <wx/textctrl.h>

namespace ChipGUI_Unknown {

namespace {

// Code i shows 0.2 x i.
const GainTable kSampleGain = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f};
// The table holds 11 floats, so the count is 11 and the codes run 0 to 10, which matches the
// slider's range.
constexpr int32_t kSampleGainCount = sizeof kSampleGain / sizeof kSampleGain[0];

// The list ends at nullptr. Its entries carry no values of their own, unlike kVecbItems.
const char* const kVecaItems[] = {"Set VECA to 0", "Set VECA to 1", "Set VECA to 2", "Set VECA to 3",
                                  "Set VECA to 4", "Set VECA to 5", "Set VECA to 6", "Set VECA to 7", nullptr};

// Each label carries its own value, and the order is not the value order. The {nullptr, 0} entry
// ends the list.
const ComboItem kVecbItems[] = {{"Set VECB to 7", 7},  {"Set VECB to 3", 3}, {"Set VECB to 10", 10},
                                {"Set VECB to 14", 14}, {"Set VECB to 0", 0}, {nullptr, 0}};

PanelFactoryConcrete factory HALVORN_MODEL_RANK(0){"Unknown"};

} // namespace

void PanelFactoryConcrete::createPanels(wxWindow* notebook, ChipIF* chip)
{
    addPanel(new Panel_Sample(notebook, chip));
    addPanel(new Panel_Skeleton(notebook, chip));
}

Panel_Skeleton::Panel_Skeleton(wxWindow* parent, ChipIF* chip) : PanelBase(parent, chip, "Skeleton", wxVERTICAL, wxALL, 6)
{
}

Panel_Sample::Panel_Sample(wxWindow* parent, ChipIF* chip) : PanelBase(parent, chip, "Sample", wxVERTICAL, wxALL, 6)
{
    // Gives flags with only a top border, so each row's spacing is set by the argument.
    const auto top = [](int border) { return wxSizerFlags().Border(wxTOP, border); };
    PageSizer rows(this, innerSizer);
    rows.check("CheckBox for BIT1", "BIT1", top(8));
    rows.check("CheckBox for BIT2", "BIT2", top(8));
    rows.radio("Set VECA to 0", "VECA", 0, top(8), true);
    rows.radio("Set VECA to 1", "VECA", 1, top(4));
    rows.combo("VECA", kVecaItems, wxSize(180, 20), top(8));
    rows.comboData("VECB", kVecbItems, wxSize(180, 20), top(8));

    // The slider and its text stand in rows of their own here, not in a gain row.
    auto* slider = rows.add(new wxSlider(this, wxID_ANY, 0, 0, 10, wxDefaultPosition, wxSize(200, -1),
                                         wxSL_HORIZONTAL | wxSL_AUTOTICKS),
                            top(8));
    // Puts one tick per code, so 11 ticks cover 0 to 10.
    slider->SetTickFreq(1);
    auto* text = rows.add(new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(50, 20),
                                         wxTE_CENTRE | wxTE_PROCESS_ENTER),
                          top(8));
    // Both validators use the same field, format and table. For example, code 7 shows as "1.4" in
    // the text box.
    bindValidator(slider, ValidatorSliderText(this, chip, "VECC", text, "%.1f", kSampleGain, kSampleGainCount));
    bindValidator(text, ValidatorTextSlider(this, chip, "VECC", slider, "%.1f", kSampleGain, kSampleGainCount));

    // A horizontal row, with left borders spacing the three check boxes.
    PageSizer bits = rows.box(wxHORIZONTAL, top(8).Expand());
    bits.check("BIT7", "BIT7", wxSizerFlags());
    bits.check("BIT6", "BIT6", wxSizerFlags().Border(wxLEFT, 8));
    bits.check("BIT5", "BIT5", wxSizerFlags().Border(wxLEFT, 8));

    // A titled box group that holds BIT3 and BIT4.
    PageSizer group = rows.group("StaticBox Test", wxVERTICAL, top(8).Expand());
    group.check("CheckBox for BIT3", "BIT3", wxSizerFlags());
    group.check("CheckBox for BIT4", "BIT4", top(8));
}

} // namespace ChipGUI_Unknown
