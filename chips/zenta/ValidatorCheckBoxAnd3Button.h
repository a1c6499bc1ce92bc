#pragma once

#include "panels/ValidatorCheckBox.h"

class wxButton;

namespace ChipGUI_ZentA {

// An "Enable" box that governs three push-to-update buttons: a click enables them while ticked
// and writes the field. Only clicks change the buttons, never a refresh.
class ValidatorCheckBoxAnd3Button : public PanelBase::ValidatorCheckBox {
public:
    ValidatorCheckBoxAnd3Button(PanelBase* page, ChipIF* chip, const std::string& fieldName, wxButton* first,
                                wxButton* second, wxButton* third);
    ValidatorCheckBoxAnd3Button(const ValidatorCheckBoxAnd3Button& other) = default;

    wxObject* Clone() const override;

protected:
    void onCheckBox(wxCommandEvent& event) override;

private:
    wxButton* buttons[3];
};

} // namespace ChipGUI_ZentA
