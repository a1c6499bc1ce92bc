#pragma once

#include "panels/PanelBase.h"

class wxCommandEvent;

namespace ChipGUI_ZentA {

// The side panel beside the notebook: register, circuit or full reset of the chip, each
// followed by a wait for the chip and a read-back of every register.
class Panel_ResetControl : public PanelBase {
public:
    Panel_ResetControl(wxWindow* parent, ChipIF* chip);

private:
    void onRegisterReset(wxCommandEvent& event);
    void onCircuitReset(wxCommandEvent& event);
    void onAllReset(wxCommandEvent& event);
    // Writes 0 to the fields in one flush, waits for the chip, reads everything back.
    void reset(const char* field, const char* second);

    wxDECLARE_EVENT_TABLE();
};

} // namespace ChipGUI_ZentA
