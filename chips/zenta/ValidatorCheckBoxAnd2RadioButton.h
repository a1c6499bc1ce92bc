#pragma once

#include "panels/ValidatorCheckBox.h"

class wxRadioButton;

namespace ChipGUI_ZentA {

// A "Disable" box that governs two radio buttons: a click disables them while ticked and writes
// the field. Only clicks change the buttons, never a refresh.
class ValidatorCheckBoxAnd2RadioButton : public PanelBase::ValidatorCheckBox {
public:
    ValidatorCheckBoxAnd2RadioButton(PanelBase* page, ChipIF* chip, const std::string& fieldName,
                                     wxRadioButton* first, wxRadioButton* second);
    ValidatorCheckBoxAnd2RadioButton(const ValidatorCheckBoxAnd2RadioButton& other) = default;

    wxObject* Clone() const override;

protected:
    void onCheckBox(wxCommandEvent& event) override;

private:
    wxRadioButton* radios[2];
};

} // namespace ChipGUI_ZentA
