#pragma once

#include "panels/PanelBase.h"

namespace ChipGUI_ZentA {

// Tab 2: the functions of the three GPIO pins, the bypass switches, the GPO output levels and
// the outputs muted with the AMUTE pin.
class Panel_GPIO : public PanelBase {
public:
    Panel_GPIO(wxWindow* parent, ChipIF* chip);
};

} // namespace ChipGUI_ZentA
