#include "chips/sample/PanelsUnknown.h"

#include "model/Registration.h"
#include "panels/ValidatorCheckBox.h"
#include "panels/ValidatorComboBox.h"
#include "panels/ValidatorGain.h"
#include "panels/ValidatorRadioButton.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

namespace ChipGUI_Unknown {

namespace {

// Code i shows 0.2 x i.
const GainTable kSampleGain = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f};
constexpr int32_t kSampleGainCount = sizeof kSampleGain / sizeof kSampleGain[0];

const struct {
    const char* text;
    int value;
} kVecbItems[] = {{"Set VECB to 7", 7}, {"Set VECB to 3", 3}, {"Set VECB to 10", 10}, {"Set VECB to 14", 14},
                  {"Set VECB to 0", 0}};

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
    const auto checkBox = [&](wxSizer* sizer, const char* label, const char* field, int flags, int border) {
        auto* box = new wxCheckBox(this, wxID_ANY, label);
        bindValidator(box, ValidatorCheckBox(this, chip, field));
        sizer->Add(box, 0, flags, border);
    };
    checkBox(innerSizer, "CheckBox for BIT1", "BIT1", wxTOP, 8);
    checkBox(innerSizer, "CheckBox for BIT2", "BIT2", wxTOP, 8);

    auto* veca0 = new wxRadioButton(this, wxID_ANY, "Set VECA to 0", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    bindValidator(veca0, ValidatorRadioButton(this, chip, "VECA", 0));
    innerSizer->Add(veca0, 0, wxTOP, 8);
    auto* veca1 = new wxRadioButton(this, wxID_ANY, "Set VECA to 1");
    bindValidator(veca1, ValidatorRadioButton(this, chip, "VECA", 1));
    innerSizer->Add(veca1, 0, wxTOP, 4);

    wxArrayString vecaItems;
    for (int i = 0; i < 8; ++i)
        vecaItems.Add(wxString::Format("Set VECA to %d", i));
    auto* vecaCombo = new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(180, 20), vecaItems,
                                     wxCB_READONLY);
    bindValidator(vecaCombo, ValidatorComboBox(this, chip, "VECA"));
    innerSizer->Add(vecaCombo, 0, wxTOP, 8);

    auto* vecbCombo = new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(180, 20), 0, nullptr,
                                     wxCB_READONLY);
    for (const auto& item : kVecbItems)
        vecbCombo->Append(item.text, reinterpret_cast<void*>(static_cast<wxIntPtr>(item.value)));
    bindValidator(vecbCombo, ValidatorComboBoxClientData(this, chip, "VECB"));
    innerSizer->Add(vecbCombo, 0, wxTOP, 8);

    // Each validator names the other control, so both exist before either is bound.
    // 20 pixels cannot hold a GTK scale with its ticks (the thumb vanishes), so it keeps its
    // natural height.
    auto* slider = new wxSlider(this, wxID_ANY, 0, 0, 10, wxDefaultPosition, wxSize(200, -1),
                                wxSL_HORIZONTAL | wxSL_AUTOTICKS);
    slider->SetTickFreq(1);
    innerSizer->Add(slider, 0, wxTOP, 8);
    auto* text = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(50, 20),
                                wxTE_CENTRE | wxTE_PROCESS_ENTER);
    innerSizer->Add(text, 0, wxTOP, 8);
    bindValidator(slider, ValidatorSliderText(this, chip, "VECC", text, "%.1f", kSampleGain, kSampleGainCount));
    bindValidator(text, ValidatorTextSlider(this, chip, "VECC", slider, "%.1f", kSampleGain, kSampleGainCount));

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    innerSizer->Add(row, 0, wxEXPAND | wxTOP, 8);
    checkBox(row, "BIT7", "BIT7", 0, 0);
    checkBox(row, "BIT6", "BIT6", wxLEFT, 8);
    checkBox(row, "BIT5", "BIT5", wxLEFT, 8);

    // The group box is a sibling of the check boxes it frames.
    auto* group = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, "StaticBox Test"), wxVERTICAL);
    innerSizer->Add(group, 0, wxEXPAND | wxTOP, 8);
    checkBox(group, "CheckBox for BIT3", "BIT3", 0, 0);
    checkBox(group, "CheckBox for BIT4", "BIT4", wxTOP, 8);
}

} // namespace ChipGUI_Unknown
