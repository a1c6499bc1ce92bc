#pragma once

#include "panels/GainTable.h"
#include "panels/PanelBase.h"

#include <wx/event.h>

class wxBoxSizer;

namespace ChipGUI_ZentBC {

// Sound effects: source side, stereo/mono, three tone bands that can be switched off, 3D, and
// two notch filters whose coefficients are typed in or worked out by a small calculator.
class Panel_SignalProcessing1 : public PanelBase {
public:
    class ValidatorEnableCheckBox;

    Panel_SignalProcessing1(wxWindow* parent, ChipIF* chip);

private:
    void onNotchUpdate(wxCommandEvent& event);
    void onNotchApply(wxCommandEvent& event);

    wxDECLARE_EVENT_TABLE();
};

// A tone band: a check box with the label that switches the band off, an inverse slider over the
// band's codes, its value text and "dB", all bound to field; the caller adds the returned sizer.
wxBoxSizer* addToneRow(PanelBase* page, const wxString& label, int minimum, int maximum, int tickFreq,
                       const char* field, const GainTable table, int32_t count);

} // namespace ChipGUI_ZentBC
