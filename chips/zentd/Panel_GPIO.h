#pragma once

#include "panels/PanelBase.h"

namespace ChipGUI_ZentD {

// The three general-purpose outputs of register 0x58; its HPD bits have no control.
class Panel_GPIO : public PanelBase {
public:
    Panel_GPIO(wxWindow* parent, ChipIF* chip);
};

} // namespace ChipGUI_ZentD
