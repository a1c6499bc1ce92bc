#pragma once

#include "panels/ValidatorComboBox.h"

class wxCheckBox;

namespace ChipGUI_ZentA {

// The L combo box of a coupled pair: picking an item writes its index to the field and, while
// the couple box is ticked, to the partner field in the same flush.
class ValidatorComboBoxCoupled : public PanelBase::ValidatorComboBox {
public:
    ValidatorComboBoxCoupled(PanelBase* page, ChipIF* chip, const std::string& fieldName,
                             const std::string& partnerField, wxCheckBox* couple);
    ValidatorComboBoxCoupled(const ValidatorComboBoxCoupled& other) = default;

    wxObject* Clone() const override;
    // Writes the current selection; a box that shows no item writes nothing, since no value was chosen.
    bool TransferFromWindow() override;

protected:
    void onComboBox(wxCommandEvent& event) override;

private:
    std::string partnerField;
    wxCheckBox* couple;
};

} // namespace ChipGUI_ZentA
