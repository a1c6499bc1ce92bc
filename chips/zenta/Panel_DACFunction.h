#pragma once

#include "panels/PanelBase.h"

class wxCommandEvent;

namespace ChipGUI_ZentA {

// "DAC Function": per DAC pair the attenuation and soft-mute block with its push-to-update
// buttons, the digital gain boost and the de-emphasis filter.
class Panel_DACFunction : public PanelBase {
public:
    class ValidatorDeEmphasisFilter;

    Panel_DACFunction(wxWindow* parent, ChipIF* chip);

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
