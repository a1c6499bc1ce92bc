#pragma once

#include "panels/PanelBase.h"

#include <wx/colour.h>
#include <wx/timer.h>

class wxCommandEvent;

namespace ChipGUI_ZentA {

// "Headphone Amp.": volume and mute with the update latch, input sources, the short-circuit
// protection settings, the short-status read-out with its indicators, and the protection resets.
class Panel_HeadphoneAmp : public PanelBase {
public:
    Panel_HeadphoneAmp(wxWindow* parent, ChipIF* chip);
    ~Panel_HeadphoneAmp() override;

private:
    void onAutoClearTimer(wxTimerEvent& event);
    void onUpdateL(wxCommandEvent& event);
    void onUpdateR(wxCommandEvent& event);
    void onUpdateLR(wxCommandEvent& event);
    void onShortResetL(wxCommandEvent& event);
    void onShortResetR(wxCommandEvent& event);
    void onShortResetLR(wxCommandEvent& event);
    void onShortStatusRead(wxCommandEvent& event);
    void onShortStatusClear(wxCommandEvent& event);
    void showStatus(int id, const wxColour& colour);

    wxColour colourNeutral;
    wxColour colourShort;
    wxColour colourNoShort;
    // Owned by the page; its destruction stops it, so it never fires into a destroyed page.
    wxTimer autoClearTimer;

    wxDECLARE_EVENT_TABLE();
};

} // namespace ChipGUI_ZentA
