/*
 * Extends the slider-and-text gain validator so the slider's code is written through writeCoupled.
 * TransferFromWindow first prints the table entry for the slider position into the text, then
 * writes the position itself as the code.
 */
#include "chips/zenta/ValidatorSliderTextEx.h"

#include "chips/zenta/CoupledWrite.h"
#include "model/TextNumbers.h"

#include <wx/slider.h>
#include <wx/textctrl.h>

namespace ChipGUI_ZentA {

ValidatorSliderTextEx::ValidatorSliderTextEx(PanelBase* page, ChipIF* chip, const std::string& fieldName,
                                             wxTextCtrl* text, const char* format, const GainTable table,
                                             int32_t count, const std::string& partnerField, wxCheckBox* couple)
    : ValidatorSliderText(page, chip, fieldName, text, format, table, count), partnerField(partnerField),
      couple(couple)
{
}

wxObject* ValidatorSliderTextEx::Clone() const
{
    return new ValidatorSliderTextEx(*this);
}

bool ValidatorSliderTextEx::TransferFromWindow()
{
    auto* slider = dynamic_cast<wxSlider*>(GetWindow());
    if (!slider)
        return true;
    // The position is both the table index and the code. Position 5 shows table[5] formatted by
    // format and writes code 5.
    const int position = slider->GetValue();
    // The slider's range lies inside the table; the check only keeps the table from being read past its end.
    if (text && position >= 0 && position < count)
        text->ChangeValue(wxString::FromUTF8(textnum::format(format, static_cast<double>(table[position]))));
    // The write happens even when the text was not updated. A null text or an out-of-table
    // position only skips the display.
    writeCoupled(chip, fieldName, partnerField, couple, static_cast<uint32_t>(position));
    return true;
}

void ValidatorSliderTextEx::onScroll(wxScrollEvent& event)
{
    // Thumb-track and other scroll events are dropped, so the field is written once, when the move
    // ends.
    if (event.GetEventType() == wxEVT_SCROLL_CHANGED)
        TransferFromWindow();
}

} // namespace ChipGUI_ZentA
