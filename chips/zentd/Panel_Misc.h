#pragma once

#include "panels/PanelBase.h"

namespace ChipGUI_ZentD {

// Mute wait, zero cross, over-sampling, de-emphasis and the speaker amplifier.
class Panel_Misc : public PanelBase {
public:
    Panel_Misc(wxWindow* parent, ChipIF* chip);
};

} // namespace ChipGUI_ZentD
