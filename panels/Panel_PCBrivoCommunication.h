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
    // The one connection attempt of Reconnect and of an arriving port: releases any port object
    // left from an earlier attempt, then loads the library and connects, so the connection
    // result runs inside. When the library cannot be loaded, false: the views are back at the
    // reset values and the status bar says the board is unreachable.
    bool reconnect();
    wxStaticText* getStatusLabel() const { return statusLabel; }

private:
    void onReconnect(wxCommandEvent& event);

    wxStaticText* statusLabel;
    wxButton* reconnectButton;

    wxDECLARE_EVENT_TABLE();
};
