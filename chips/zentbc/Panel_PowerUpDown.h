#pragma once

#include "panels/PanelBase.h"

class wxCommandEvent;

namespace ChipGUI_ZentBC {

// One check box per power bit, the power-up/down time as a RES/PTM pair that depends on the
// Vcom capacitor fitted, and the power-on and power-off scripts.
class Panel_PowerUpDown : public PanelBase {
public:
    Panel_PowerUpDown(wxWindow* parent, ChipIF* chip);

    void onRegistersChanged(bool full) override;

private:
    // Enables the time buttons the capacitor allows and checks the one the shadow's pair
    // names, if any; writes nothing.
    void updatePowerUpTimes();

    void onVcomCapacitor(wxCommandEvent& event);
    void onPowerUpTime(wxCommandEvent& event);
    void onAllPowerOn(wxCommandEvent& event);
    void onAllPowerOff(wxCommandEvent& event);

    wxDECLARE_EVENT_TABLE();
};

} // namespace ChipGUI_ZentBC
