#pragma once

#include "chips/zenta/Panel_DACFunction.h"
#include "panels/ValidatorBase.h"

namespace ChipGUI_ZentA {

// The de-emphasis combo box over two fields: "Disable" is the enable bit at 0 (the rate keeps
// its value); item n > 0 is the enable bit at 1 and the rate n - 1. The validator's field is the rate.
class Panel_DACFunction::ValidatorDeEmphasisFilter : public PanelBase::ValidatorBase {
public:
    ValidatorDeEmphasisFilter(PanelBase* page, ChipIF* chip, const std::string& rateField,
                              const std::string& enableField);
    ValidatorDeEmphasisFilter(const ValidatorDeEmphasisFilter& other) = default;

    wxObject* Clone() const override;
    bool TransferToWindow() override;
    // Both fields' locations, the rate's first.
    std::string getDescription() const override;

protected:
    virtual void onComboBox(wxCommandEvent& event);

private:
    std::string enableField;

    wxDECLARE_EVENT_TABLE();
};

} // namespace ChipGUI_ZentA
