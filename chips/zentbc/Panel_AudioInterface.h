#pragma once

#include "panels/PanelBase.h"

namespace ChipGUI_ZentBC {

// DAC and ADC data formats, master or slave, the sampling-rate codes, BCK burst and digital loop back.
class Panel_AudioInterface : public PanelBase {
public:
    Panel_AudioInterface(wxWindow* parent, ChipIF* chip);
};

} // namespace ChipGUI_ZentBC
