#pragma once

#include "panels/PanelBase.h"

namespace ChipGUI_ZentBC {

// Headphone and speaker gains with their mutes and output configurations, DAC attenuation and boost.
class Panel_Playback : public PanelBase {
public:
    Panel_Playback(wxWindow* parent, ChipIF* chip);
};

} // namespace ChipGUI_ZentBC
