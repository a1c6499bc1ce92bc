#pragma once

#include "panels/PanelBase.h"

namespace ChipGUI_ZentBC {

// Automatic level control of the recording path.
class Panel_ALC : public PanelBase {
public:
    Panel_ALC(wxWindow* parent, ChipIF* chip);
};

} // namespace ChipGUI_ZentBC
