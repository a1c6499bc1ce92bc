#pragma once

#include "panels/PanelBase.h"

namespace ChipGUI_ZentBC {

// DAC over-sampling, zero cross, de-emphasis and the ADC high-pass filter, one labelled combo box each.
class Panel_SignalProcessing2 : public PanelBase {
public:
    Panel_SignalProcessing2(wxWindow* parent, ChipIF* chip);
};

} // namespace ChipGUI_ZentBC
