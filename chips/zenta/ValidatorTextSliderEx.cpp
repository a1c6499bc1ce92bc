/*
 * Reuses the base text validator's parsing and nearest-entry search. Only the final write of the
 * chosen code is replaced, so that it goes through writeCoupled with the partner field and the
 * couple box.
 */
#include "chips/zenta/ValidatorTextSliderEx.h"

#include "chips/zenta/CoupledWrite.h"

namespace ChipGUI_ZentA {

ValidatorTextSliderEx::ValidatorTextSliderEx(PanelBase* page, ChipIF* chip, const std::string& fieldName,
                                             wxSlider* slider, const char* format, const GainTable table,
                                             int32_t count, const std::string& partnerField, wxCheckBox* couple)
    : ValidatorTextSlider(page, chip, fieldName, slider, format, table, count), partnerField(partnerField),
      couple(couple)
{
}

wxObject* ValidatorTextSliderEx::Clone() const
{
    // The clone keeps the partner field name and the borrowed couple box pointer.
    return new ValidatorTextSliderEx(*this);
}

void ValidatorTextSliderEx::writeCode(uint32_t code)
{
    // The base class has already picked the code; this only decides where it is written.
    writeCoupled(chip, fieldName, partnerField, couple, code);
}

} // namespace ChipGUI_ZentA
