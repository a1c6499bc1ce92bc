/*
 * Couples a check box with two radio buttons. On each click the handler reads the tick, sets both
 * buttons' enabled state from it, and only then writes the field through the base validator.
 */
#include "chips/zenta/ValidatorCheckBoxAnd2RadioButton.h"

#include <wx/radiobut.h>

namespace ChipGUI_ZentA {

ValidatorCheckBoxAnd2RadioButton::ValidatorCheckBoxAnd2RadioButton(PanelBase* page, ChipIF* chip,
                                                                   const std::string& fieldName,
                                                                   wxRadioButton* first, wxRadioButton* second)
    : ValidatorCheckBox(page, chip, fieldName), radios{first, second}
{
}

wxObject* ValidatorCheckBoxAnd2RadioButton::Clone() const
{
    // wxWidgets keeps a clone of the validator it is given. The defaulted copy shares the same two
    // borrowed button pointers.
    return new ValidatorCheckBoxAnd2RadioButton(*this);
}

void ValidatorCheckBoxAnd2RadioButton::onCheckBox(wxCommandEvent& event)
{
    const bool checked = event.IsChecked();
    // A null slot is skipped, so a box governing one button still works. A ticked box disables the
    // buttons and an unticked one enables them.
    for (wxRadioButton* radio : radios)
        if (radio)
            radio->Enable(!checked);
    writeField(checked ? 1 : 0);
}

} // namespace ChipGUI_ZentA
