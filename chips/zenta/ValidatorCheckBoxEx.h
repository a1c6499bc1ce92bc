#pragma once

#include "panels/ValidatorCheckBox.h"

class wxCheckBox;

namespace ChipGUI_ZentA {

// The L "Mute" box of a gain block: a click writes 1 or 0 to the field and, while coupled, to
// the partner field in the same flush.
class ValidatorCheckBoxEx : public PanelBase::ValidatorCheckBox {
public:
    ValidatorCheckBoxEx(PanelBase* page, ChipIF* chip, const std::string& fieldName, const std::string& partnerField,
                        wxCheckBox* couple);
    ValidatorCheckBoxEx(const ValidatorCheckBoxEx& other) = default;

    wxObject* Clone() const override;
    bool TransferFromWindow() override;

protected:
    void onCheckBox(wxCommandEvent& event) override;

private:
    std::string partnerField;
    wxCheckBox* couple;
};

} // namespace ChipGUI_ZentA
