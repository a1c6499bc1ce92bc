#pragma once

#include "panels/PanelBase.h"

namespace ChipGUI_ZentD {

// Formats, clocks and rates of registers 0x45..0x48.
class Panel_AudioInterface : public PanelBase {
public:
    Panel_AudioInterface(wxWindow* parent, ChipIF* chip);
};

} // namespace ChipGUI_ZentD
