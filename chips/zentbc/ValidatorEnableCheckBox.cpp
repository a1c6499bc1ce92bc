/*
 * Ties a tone band's enable check box to its field. TransferToWindow turns a nonzero field into a
 * ticked box, and onCheckBox turns a tick into the slider's value and a clear into 0. Both paths
 * end in enablePartners, so the slider and text are greyed out exactly when the band is shown as
 * off.
 */
#include "chips/zentbc/ValidatorEnableCheckBox.h"

#include <wx/checkbox.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

namespace ChipGUI_ZentBC {

wxBEGIN_EVENT_TABLE(Panel_SignalProcessing1::ValidatorEnableCheckBox, PanelBase::ValidatorBase)
    EVT_CHECKBOX(wxID_ANY, Panel_SignalProcessing1::ValidatorEnableCheckBox::onCheckBox)
wxEND_EVENT_TABLE()

Panel_SignalProcessing1::ValidatorEnableCheckBox::ValidatorEnableCheckBox(PanelBase* page, ChipIF* chip,
                                                                          const std::string& fieldName,
                                                                          wxSlider* slider, wxTextCtrl* text)
    : ValidatorBase(page, chip, fieldName), slider(slider), text(text)
{
}

// The defaulted copy keeps the same slider and text pointers, so a clone drives the same widgets
// as the original.
wxObject* Panel_SignalProcessing1::ValidatorEnableCheckBox::Clone() const
{
    return new ValidatorEnableCheckBox(*this);
}

bool Panel_SignalProcessing1::ValidatorEnableCheckBox::TransferToWindow()
{
    // Any nonzero code counts as on; for example, code 5 ticks the box and enables the slider and
    // text.
    const bool on = readField() != 0;
    if (auto* box = dynamic_cast<wxCheckBox*>(GetWindow()))
        box->SetValue(on);
    enablePartners(on);
    return true;
}

void Panel_SignalProcessing1::ValidatorEnableCheckBox::onCheckBox(wxCommandEvent& /*event*/)
{
    auto* box = dynamic_cast<wxCheckBox*>(GetWindow());
    // If the validator sits on a window that is not a wxCheckBox, the click changes neither the
    // partners nor the field.
    if (!box)
        return;
    const bool on = box->GetValue();
    enablePartners(on);
    // The slider's range starts above 0, so a band switched on never writes the "off" code.
    writeField(on && slider ? static_cast<uint32_t>(slider->GetValue()) : 0u);
}

// A null slider or text is skipped, so a band may be built with either one missing.
void Panel_SignalProcessing1::ValidatorEnableCheckBox::enablePartners(bool on) const
{
    if (slider)
        slider->Enable(on);
    if (text)
        text->Enable(on);
}

} // namespace ChipGUI_ZentBC
