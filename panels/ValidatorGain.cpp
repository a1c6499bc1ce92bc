#include "panels/ValidatorGain.h"

#include "model/TextNumbers.h"

#include <wx/app.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cmath>

namespace {

// A code without a table entry (an 8-bit field with an 11-entry table) shows the code itself
// in decimal: the table is never read past its end, and the text does not keep a stale value.
wxString entryText(const char* format, const float* table, int32_t count, int32_t code)
{
    if (code < 0 || code >= count)
        return wxString::Format("%d", static_cast<int>(code));
    return wxString::FromUTF8(textnum::format(format, static_cast<double>(table[code])));
}

// Ties go to the lower index: a later entry at the same distance does not win.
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
// while the window or its frame is being destroyed.
bool textWriteRunning = false;

bool beingDestroyed(wxWindow* window)
{
    if (window->IsBeingDeleted())
        return true;
    wxWindow* top = wxGetTopLevelParent(window);
    return top && (top->IsBeingDeleted() || (wxTheApp && wxTheApp->IsScheduledForDestruction(top)));
}

} // namespace

std::vector<wxString> gainEntryTexts(const char* format, const GainTable table, int32_t count)
{
    std::vector<wxString> texts;
    for (int32_t code = 0; code < count; ++code)
        texts.push_back(entryText(format, table, count, code));
    return texts;
}

wxBEGIN_EVENT_TABLE(PanelBase::ValidatorSliderText, PanelBase::ValidatorBase)
    EVT_SCROLL(PanelBase::ValidatorSliderText::onScroll)
wxEND_EVENT_TABLE()

PanelBase::ValidatorSliderText::ValidatorSliderText(PanelBase* page, ChipIF* chip, const std::string& fieldName,
                                                    wxTextCtrl* text, const char* format, const GainTable table,
                                                    int32_t count)
    : ValidatorBase(page, chip, fieldName), text(text), format(format), table(table), count(count)
{
}

wxObject* PanelBase::ValidatorSliderText::Clone() const
{
    return new ValidatorSliderText(*this);
}

// The partner text is left to its own validator.
bool PanelBase::ValidatorSliderText::TransferToWindow()
{
    if (auto* s = dynamic_cast<wxSlider*>(GetWindow())) {
        const int32_t v = readField();
        s->SetValue(std::max(s->GetMin(), std::min(s->GetMax(), static_cast<int>(v))));
    }
    return true;
}

void PanelBase::ValidatorSliderText::onScroll(wxScrollEvent& event)
{
    auto* s = dynamic_cast<wxSlider*>(GetWindow());
    if (!s)
        return;
    const int position = s->GetValue();
    if (text)
        text->ChangeValue(entryText(format, table, count, position));
    if (event.GetEventType() == wxEVT_SCROLL_CHANGED)
        writeField(static_cast<uint32_t>(position));
}

wxBEGIN_EVENT_TABLE(PanelBase::ValidatorTextSlider, PanelBase::ValidatorBase)
    EVT_KILL_FOCUS(PanelBase::ValidatorTextSlider::onKillFocus)
    EVT_TEXT_ENTER(wxID_ANY, PanelBase::ValidatorTextSlider::onTextEnter)
wxEND_EVENT_TABLE()

PanelBase::ValidatorTextSlider::ValidatorTextSlider(PanelBase* page, ChipIF* chip, const std::string& fieldName,
                                                    wxSlider* slider, const char* format, const GainTable table,
                                                    int32_t count)
    : ValidatorBase(page, chip, fieldName), slider(slider), format(format), table(table), count(count)
{
}

wxObject* PanelBase::ValidatorTextSlider::Clone() const
{
    return new ValidatorTextSlider(*this);
}

bool PanelBase::ValidatorTextSlider::TransferToWindow()
{
    if (auto* t = dynamic_cast<wxTextCtrl*>(GetWindow()))
        t->ChangeValue(entryText(format, table, count, readField()));
    return true;
}

void PanelBase::ValidatorTextSlider::onKillFocus(wxFocusEvent& event)
{
    event.Skip();
    applyText();
}

void PanelBase::ValidatorTextSlider::onTextEnter(wxCommandEvent& /*event*/)
{
    applyText();
}

void PanelBase::ValidatorTextSlider::applyText()
{
    auto* t = dynamic_cast<wxTextCtrl*>(GetWindow());
    if (!t || count <= 0 || textWriteRunning || beingDestroyed(t))
        return;
    const int32_t best = nearestEntry(table, count, textnum::parseLeadingDouble(std::string(t->GetValue().utf8_str())));
    if (slider)
        slider->SetValue(best);
    textWriteRunning = true;
    writeCode(static_cast<uint32_t>(best));
    textWriteRunning = false;
}

void PanelBase::ValidatorTextSlider::writeCode(uint32_t code)
{
    writeField(code);
}
