/*
 * Holds no field of its own. The event table sends the bound box's clicks to onCheckBox, which
 * flips the R control's enabled state and asks the L control's validator to write again.
 * coupleName is only stored and returned.
 */
#include "chips/zenta/ValidatorCheckBoxToCouple.h"

#include <wx/checkbox.h>
#include <wx/window.h>

namespace ChipGUI_ZentA {

wxBEGIN_EVENT_TABLE(ValidatorCheckBoxToCouple, wxValidator)
    EVT_CHECKBOX(wxID_ANY, ValidatorCheckBoxToCouple::onCheckBox)
wxEND_EVENT_TABLE()

ValidatorCheckBoxToCouple::ValidatorCheckBoxToCouple(PanelBase* /*page*/, wxWindow* left, wxWindow* right,
                                                     const std::string& coupleName)
    : left(left), right(right), coupleName(coupleName)
{
}

wxObject* ValidatorCheckBoxToCouple::Clone() const
{
    // The clone shares the borrowed L and R pointers.
    return new ValidatorCheckBoxToCouple(*this);
}

void ValidatorCheckBoxToCouple::onCheckBox(wxCommandEvent& event)
{
    // The R control is enabled exactly when the box is unticked. A null control is skipped.
    if (right)
        right->Enable(!event.IsChecked());
    // The L validator decides what to write, so unticking re-sends the L value as well.
    if (left && left->GetValidator())
        left->GetValidator()->TransferFromWindow();
}

} // namespace ChipGUI_ZentA
