#pragma once

#include "panels/PanelBase.h"

class wxCommandEvent;

namespace ChipGUI_ZentA {

// "ADC Function": per ADC pair the attenuation and mute block with its push-to-update buttons,
// and the coupled input source and input gain selections.
class Panel_ADCFunction : public PanelBase {
public:
    Panel_ADCFunction(wxWindow* parent, ChipIF* chip);

private:
    void onUpdate12L(wxCommandEvent& event);
    void onUpdate12R(wxCommandEvent& event);
    void onUpdate12LR(wxCommandEvent& event);
    void onUpdate34L(wxCommandEvent& event);
    void onUpdate34R(wxCommandEvent& event);
    void onUpdate34LR(wxCommandEvent& event);

    wxDECLARE_EVENT_TABLE();
};

} // namespace ChipGUI_ZentA
