#pragma once

#include "panels/GainTable.h"
#include "panels/ValidatorBase.h"

#include <wx/string.h>

#include <vector>

class wxCommandEvent;
class wxFocusEvent;
class wxScrollEvent;
class wxSlider;
class wxTextCtrl;

// The slider-and-text pair of a gain control: the slider's position is the field code, the
// text shows the table entry of the code with a printf format of one double. The partner
// control, the format and the table are borrowed; both controls must exist before either
// validator is bound.

// Every text a gain control's text can show for the codes of the table.
std::vector<wxString> gainEntryTexts(const char* format, const GainTable table, int32_t count);

// Slider: its text follows every scroll event; only the scroll-changed event (raised once
// when a move ends) writes, so dragging writes nothing until the thumb is released.
class PanelBase::ValidatorSliderText : public PanelBase::ValidatorBase {
public:
    ValidatorSliderText(PanelBase* page, ChipIF* chip, const std::string& fieldName, wxTextCtrl* text,
                        const char* format, const GainTable table, int32_t count);
    ValidatorSliderText(const ValidatorSliderText& other) = default;

    wxObject* Clone() const override;
    bool TransferToWindow() override;

protected:
    virtual void onScroll(wxScrollEvent& event);

    wxTextCtrl* text;
    const char* format;
    const float* table;
    int32_t count;

private:
    wxDECLARE_EVENT_TABLE();
};

// Text: Enter or leaving the text writes the code of the table entry nearest to the number
// the text starts with; the refresh that follows prints that entry.
class PanelBase::ValidatorTextSlider : public PanelBase::ValidatorBase {
public:
    ValidatorTextSlider(PanelBase* page, ChipIF* chip, const std::string& fieldName, wxSlider* slider,
                        const char* format, const GainTable table, int32_t count);
    ValidatorTextSlider(const ValidatorTextSlider& other) = default;

    wxObject* Clone() const override;
    bool TransferToWindow() override;

protected:
    virtual void onKillFocus(wxFocusEvent& event);
    virtual void onTextEnter(wxCommandEvent& event);
    void applyText();
    // Writes the code applyText chose; a derived kind may write more than the field.
    virtual void writeCode(uint32_t code);

    wxSlider* slider;
    const char* format;
    const float* table;
    int32_t count;

private:
    wxDECLARE_EVENT_TABLE();
};
