#pragma once

#include "panels/PanelBase.h"

namespace ChipGUI_ZentBC {

// Input multiplexers, single-ended or differential input, the analog mixer switches, input boosts and the analog-to-analog gains.
class Panel_AnalogPath : public PanelBase {
public:
    Panel_AnalogPath(wxWindow* parent, ChipIF* chip);
};

} // namespace ChipGUI_ZentBC
