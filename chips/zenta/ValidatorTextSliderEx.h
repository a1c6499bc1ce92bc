#pragma once

#include "panels/ValidatorGain.h"

class wxCheckBox;

namespace ChipGUI_ZentA {

// The L value text of a gain block: Enter or leaving the text writes the code of the nearest
// table entry (the whole table, the lower code on a tie) to the field, and to the partner field
// while coupled; the refresh that follows prints the entry.
class ValidatorTextSliderEx : public PanelBase::ValidatorTextSlider {
public:
    ValidatorTextSliderEx(PanelBase* page, ChipIF* chip, const std::string& fieldName, wxSlider* slider,
                          const char* format, const GainTable table, int32_t count, const std::string& partnerField,
                          wxCheckBox* couple);
    ValidatorTextSliderEx(const ValidatorTextSliderEx& other) = default;

    wxObject* Clone() const override;

protected:
    void writeCode(uint32_t code) override;

private:
    std::string partnerField;
    wxCheckBox* couple;
};

} // namespace ChipGUI_ZentA
