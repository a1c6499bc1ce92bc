#pragma once

#include "panels/PanelBase.h"

class wxButton;
class wxStaticText;

// The state of the board link, and the Reconnect button.
class Panel_PCBrivoCommunication : public PanelBase {
public:
    enum State { NoBrivo = 0, Connecting = 1, LibraryError = 2, Connected = 3 };

    Panel_PCBrivoCommunication(wxWindow* parent, ChipIF* chip);

    void setStatus(int state);
    void onConnected(bool ok) override;
    wxStaticText* getStatusLabel() const { return statusLabel; }

private:
    void onReconnect(wxCommandEvent& event);

    wxStaticText* statusLabel;
    wxButton* reconnectButton;

    wxDECLARE_EVENT_TABLE();
};
