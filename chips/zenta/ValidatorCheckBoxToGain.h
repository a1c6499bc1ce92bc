#pragma once

#include <wx/validate.h>

class PanelBase;
class wxCommandEvent;

namespace ChipGUI_ZentA {

// The "Coupled Both channel" box of a gain block, bound to no field: while ticked the R slider,
// text and "Mute" are disabled; every click re-sends the L level, then the L mute, through their
// own validators (two flushes). A refresh never changes the tick.
class ValidatorCheckBoxToGain : public wxValidator {
public:
    // The controls are borrowed; the L slider and L mute box must carry validators that write.
    ValidatorCheckBoxToGain(PanelBase* page, wxWindow* leftSlider, wxWindow* leftText, wxWindow* leftMute,
                            wxWindow* rightSlider, wxWindow* rightText, wxWindow* rightMute);
    ValidatorCheckBoxToGain(const ValidatorCheckBoxToGain& other) = default;

    wxObject* Clone() const override;
    bool TransferToWindow() override { return true; }
    bool TransferFromWindow() override { return true; }

protected:
    virtual void onCheckBox(wxCommandEvent& event);

private:
    wxWindow* leftSlider;
    wxWindow* leftText;
    wxWindow* leftMute;
    wxWindow* rightSlider;
    wxWindow* rightText;
    wxWindow* rightMute;

    wxDECLARE_EVENT_TABLE();
};

} // namespace ChipGUI_ZentA
