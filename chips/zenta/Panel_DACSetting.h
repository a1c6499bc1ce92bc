#pragma once

#include "panels/PanelBase.h"

namespace ChipGUI_ZentA {

// Tab 8: the audio interface, over-sampling and zero-flag polarity of the DAC12 and DAC34 pairs.
class Panel_DACSetting : public PanelBase {
public:
    Panel_DACSetting(wxWindow* parent, ChipIF* chip);
};

} // namespace ChipGUI_ZentA
