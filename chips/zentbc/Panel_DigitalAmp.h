#pragma once

#include "panels/PanelBase.h"

namespace ChipGUI_ZentBC {

// Spectrum spreading and the switching frequency of the speaker amplifier.
class Panel_DigitalAmp : public PanelBase {
public:
    Panel_DigitalAmp(wxWindow* parent, ChipIF* chip);
};

} // namespace ChipGUI_ZentBC
