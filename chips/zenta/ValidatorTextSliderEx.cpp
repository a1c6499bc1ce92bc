#include "chips/zenta/ValidatorTextSliderEx.h"

#include "chips/zenta/CoupledWrite.h"
#include "model/TextNumbers.h"

#include <wx/app.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include <cmath>

namespace ChipGUI_ZentA {

namespace {

// Ties go to the lower code: a later entry at the same distance does not win.
int32_t nearestEntry(const float* table, int32_t count, double v)
{
    int32_t best = 0;
    double bestDistance = std::fabs(v - static_cast<double>(table[0]));
    for (int32_t i = 1; i < count; ++i) {
        const double d = std::fabs(v - static_cast<double>(table[i]));
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// A kill-focus write is dropped while another one runs (its error box takes the focus) and
// while the text or its frame is being destroyed (closing the program moves the focus).
bool textWriteRunning = false;

bool beingDestroyed(wxWindow* window)
{
    if (window->IsBeingDeleted())
        return true;
    wxWindow* top = wxGetTopLevelParent(window);
    return top && (top->IsBeingDeleted() || (wxTheApp && wxTheApp->IsScheduledForDestruction(top)));
}

} // namespace

ValidatorTextSliderEx::ValidatorTextSliderEx(PanelBase* page, ChipIF* chip, const std::string& fieldName,
                                             wxSlider* slider, const char* format, const GainTable table,
                                             int32_t count, const std::string& partnerField, wxCheckBox* couple)
    : ValidatorTextSlider(page, chip, fieldName, slider, format, table, count), partnerField(partnerField),
      couple(couple)
{
}

wxObject* ValidatorTextSliderEx::Clone() const
{
    return new ValidatorTextSliderEx(*this);
}

void ValidatorTextSliderEx::onKillFocus(wxFocusEvent& event)
{
    event.Skip();
    applyText();
}

void ValidatorTextSliderEx::onTextEnter(wxCommandEvent& /*event*/)
{
    applyText();
}

void ValidatorTextSliderEx::applyText()
{
    auto* text = dynamic_cast<wxTextCtrl*>(GetWindow());
    if (!text || count <= 0 || textWriteRunning || beingDestroyed(text))
        return;
    // Text that is not a number reads as 0, a numeric prefix as its value.
    const double typed = textnum::parseLeadingDouble(std::string(text->GetValue().utf8_str()));
    const int32_t best = nearestEntry(table, count, typed);
    if (slider)
        slider->SetValue(best);
    textWriteRunning = true;
    writeCoupled(chip, fieldName, partnerField, couple, static_cast<uint32_t>(best));
    textWriteRunning = false;
}

} // namespace ChipGUI_ZentA
