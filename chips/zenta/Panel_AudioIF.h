#pragma once

#include "panels/PanelBase.h"

namespace ChipGUI_ZentA {

// Tab 1: the sources of each audio port's SCK, BCK/LRCK and DATA pins, its output disables,
// and the audio data of the two GPIO pins.
class Panel_AudioIF : public PanelBase {
public:
    Panel_AudioIF(wxWindow* parent, ChipIF* chip);
};

} // namespace ChipGUI_ZentA
