#pragma once

#include "panels/PanelBase.h"

#include <wx/event.h>

namespace ChipGUI_ZentBC {

// Headphone detection, short detection and thermal protection enables, their modes and status
// bits; "Refresh Status" reads the chip back so that the status boxes show the chip's bits.
class Panel_StatusDetect : public PanelBase {
public:
    Panel_StatusDetect(wxWindow* parent, ChipIF* chip);

private:
    void onRefreshStatus(wxCommandEvent& event);

    wxDECLARE_EVENT_TABLE();
};

} // namespace ChipGUI_ZentBC
