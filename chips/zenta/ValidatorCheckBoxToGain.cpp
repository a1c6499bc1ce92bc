/*
 * Couples a gain block's two channels through a check box. The click handler sets the enabled
 * state of the three R controls from the tick, then re-sends the L slider and the L mute through
 * their own validators, in that order.
 */
#include "chips/zenta/ValidatorCheckBoxToGain.h"

#include <wx/checkbox.h>
#include <wx/window.h>

namespace ChipGUI_ZentA {

namespace {

// Does nothing for a null control or a control without a validator, so either L control may be
// absent.
void resend(wxWindow* control)
{
    if (control && control->GetValidator())
        control->GetValidator()->TransferFromWindow();
}

} // namespace

wxBEGIN_EVENT_TABLE(ValidatorCheckBoxToGain, wxValidator)
    EVT_CHECKBOX(wxID_ANY, ValidatorCheckBoxToGain::onCheckBox)
wxEND_EVENT_TABLE()

ValidatorCheckBoxToGain::ValidatorCheckBoxToGain(PanelBase* /*page*/, wxWindow* leftSlider, wxWindow* leftText,
                                                 wxWindow* leftMute, wxWindow* rightSlider, wxWindow* rightText,
                                                 wxWindow* rightMute)
    : leftSlider(leftSlider), leftText(leftText), leftMute(leftMute), rightSlider(rightSlider), rightText(rightText),
      rightMute(rightMute)
{
}

wxObject* ValidatorCheckBoxToGain::Clone() const
{
    // The copy shares all six borrowed pointers; leftText is kept but never used by the handler.
    return new ValidatorCheckBoxToGain(*this);
}

// The L text is not re-sent: the slider carries the same level.
void ValidatorCheckBoxToGain::onCheckBox(wxCommandEvent& event)
{
    // A ticked box disables all three R controls, and unticking enables them again. Null entries
    // are skipped.
    for (wxWindow* control : {rightSlider, rightText, rightMute})
        if (control)
            control->Enable(!event.IsChecked());
    // The level goes first and the mute second, each as a separate write.
    resend(leftSlider);
    resend(leftMute);
}

} // namespace ChipGUI_ZentA
