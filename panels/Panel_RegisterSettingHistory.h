#pragma once

#include "panels/PanelBase.h"

class wxTextCtrl;

// A log of every register written, one register line each, so a saved log runs as a script.
class Panel_RegisterSettingHistory : public PanelBase {
public:
    Panel_RegisterSettingHistory(wxWindow* parent, ChipIF* chip);

    void onRegistersChanged(bool full) override;
    void onRegistersWritten(int32_t first, int32_t count) override;
    wxTextCtrl* getLog() const { return log; }

private:
    void onSave(wxCommandEvent& event);
    void onClear(wxCommandEvent& event);

    wxTextCtrl* log;

    wxDECLARE_EVENT_TABLE();
};
