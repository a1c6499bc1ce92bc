/*
 * Declares a panel with an address text and a data text, handlers for read and write commands
 * routed through its event table, and the refresh hook from PanelBase; the getters hand both text
 * controls to outside code.
 */
#pragma once

#include "panels/PanelBase.h"

class wxTextCtrl;

// Reads or writes one register by its hexadecimal address.
class Panel_RegisterDirectAccess : public PanelBase {
public:
    Panel_RegisterDirectAccess(wxWindow* parent, ChipIF* chip);

    void onRegistersChanged(bool full) override;
    wxTextCtrl* getAddressText() const { return addressText; }
    wxTextCtrl* getDataText() const { return dataText; }

private:
    void onRead(wxCommandEvent& event);
    void onWrite(wxCommandEvent& event);

    wxTextCtrl* addressText;
    wxTextCtrl* dataText;

    wxDECLARE_EVENT_TABLE();
};
