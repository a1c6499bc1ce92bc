#pragma once

#include "panels/PanelBase.h"

namespace ChipGUI_ZentA {

// Tab 5: the audio interface of the ADC12 and ADC34 pairs.
class Panel_ADCSetting : public PanelBase {
public:
    Panel_ADCSetting(wxWindow* parent, ChipIF* chip);
};

} // namespace ChipGUI_ZentA
