#pragma once

#include "panels/ValidatorGain.h"

class wxCheckBox;

namespace ChipGUI_ZentA {

// The L slider of a gain block: nothing changes while the thumb moves; when the move ends the
// text shows the level and the field is written, with the partner field while coupled.
class ValidatorSliderTextEx : public PanelBase::ValidatorSliderText {
public:
    ValidatorSliderTextEx(PanelBase* page, ChipIF* chip, const std::string& fieldName, wxTextCtrl* text,
                          const char* format, const GainTable table, int32_t count, const std::string& partnerField,
                          wxCheckBox* couple);
    ValidatorSliderTextEx(const ValidatorSliderTextEx& other) = default;

    wxObject* Clone() const override;
    bool TransferFromWindow() override;

protected:
    void onScroll(wxScrollEvent& event) override;

private:
    std::string partnerField;
    wxCheckBox* couple;
};

} // namespace ChipGUI_ZentA
