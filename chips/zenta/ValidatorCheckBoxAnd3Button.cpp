/*
 * Couples a check box with three buttons. A click sets each button's enabled state to match the
 * tick, then writes 1 or 0 to the field.
 */
#include "chips/zenta/ValidatorCheckBoxAnd3Button.h"

#include <wx/button.h>

namespace ChipGUI_ZentA {

ValidatorCheckBoxAnd3Button::ValidatorCheckBoxAnd3Button(PanelBase* page, ChipIF* chip, const std::string& fieldName,
                                                         wxButton* first, wxButton* second, wxButton* third)
    : ValidatorCheckBox(page, chip, fieldName), buttons{first, second, third}
{
}

wxObject* ValidatorCheckBoxAnd3Button::Clone() const
{
    // The defaulted copy keeps the three borrowed button pointers, so the clone governs the same
    // buttons.
    return new ValidatorCheckBoxAnd3Button(*this);
}

void ValidatorCheckBoxAnd3Button::onCheckBox(wxCommandEvent& event)
{
    const bool checked = event.IsChecked();
    for (wxButton* button : buttons)
        if (button)
            button->Enable(checked);
    writeField(checked ? 1 : 0);
}

} // namespace ChipGUI_ZentA
