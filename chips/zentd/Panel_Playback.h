#pragma once

#include "panels/PanelBase.h"

namespace ChipGUI_ZentD {

// The analog output volumes and the DAC attenuation with its mutes.
class Panel_Playback : public PanelBase {
public:
    Panel_Playback(wxWindow* parent, ChipIF* chip);
};

} // namespace ChipGUI_ZentD
