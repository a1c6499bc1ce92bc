#pragma once

#include "panels/PanelBase.h"

namespace ChipGUI_ZentBC {

// ADC input gain of both channels, ADC digital mute and the digital-out mute wait.
class Panel_Record : public PanelBase {
public:
    Panel_Record(wxWindow* parent, ChipIF* chip);
};

} // namespace ChipGUI_ZentBC
