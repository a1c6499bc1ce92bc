#pragma once

#include "options/OptionPanelBase.h"

class wxCommandEvent;

// The first page of the Option dialog: interface type of the board's eight targets and the
// device address of target 0.
class Option::Panel_TargetConfiguration : public Option::PanelBase {
public:
    Panel_TargetConfiguration(wxWindow* parent, Option* option);

    // The address field only means something for the I2C types of target 0.
    void updateAddressEnable();

private:
    void onComboBox(wxCommandEvent& event);

    wxDECLARE_EVENT_TABLE();
};
