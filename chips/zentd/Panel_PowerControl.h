#pragma once

#include "panels/PanelBase.h"

namespace ChipGUI_ZentD {

// The 32 power bits of registers 0x5F..0x63 in columns of check boxes.
class Panel_PowerControl : public PanelBase {
public:
    Panel_PowerControl(wxWindow* parent, ChipIF* chip);
};

} // namespace ChipGUI_ZentD
