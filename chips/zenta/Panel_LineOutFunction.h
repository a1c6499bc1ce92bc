#pragma once

#include "panels/PanelBase.h"

namespace ChipGUI_ZentA {

// "Line Out Function": per line output the coupled source and gain selections and the
// full-scale output voltage. All its behaviour lies in its controls' validators.
class Panel_LineOutFunction : public PanelBase {
public:
    Panel_LineOutFunction(wxWindow* parent, ChipIF* chip);

private:
    wxDECLARE_EVENT_TABLE();
};

} // namespace ChipGUI_ZentA
