#pragma once

#include "panels/PanelBase.h"

class wxCommandEvent;

namespace ChipGUI_ZentA {

// "Power Up/Down": bias control, power-up/down timing, the power state of each function block,
// and the two buttons that run the power scripts of the working directory.
class Panel_PowerUpDown : public PanelBase {
public:
    Panel_PowerUpDown(wxWindow* parent, ChipIF* chip);

private:
    void onAllPowerOn(wxCommandEvent& event);
    void onAllPowerOff(wxCommandEvent& event);
    void runPowerScript(const char* fileName);

    wxDECLARE_EVENT_TABLE();
};

} // namespace ChipGUI_ZentA
