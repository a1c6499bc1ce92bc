#pragma once

#include "panels/PanelBase.h"

namespace ChipGUI_ZentD {

// Input multiplexers, path switches and mixer mode, and the gains of three PGAs.
class Panel_AnalogToAnalog : public PanelBase {
public:
    Panel_AnalogToAnalog(wxWindow* parent, ChipIF* chip);
};

} // namespace ChipGUI_ZentD
