#pragma once

#include "panels/PanelBase.h"

namespace ChipGUI_ZentD {

// Record PGA gains with their mutes, the ADC high-pass filter and the ALC parameters.
class Panel_RecordALC : public PanelBase {
public:
    Panel_RecordALC(wxWindow* parent, ChipIF* chip);
};

} // namespace ChipGUI_ZentD
