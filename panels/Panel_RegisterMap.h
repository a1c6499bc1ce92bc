#pragma once

#include "panels/PanelBase.h"

#include <wx/font.h>

class wxFocusEvent;
class wxGrid;
class wxGridEvent;

// Every register of the model's table in one grid: number, description, value and bit names,
// with changed values and set bits marked; a typed value is written at once.
class Panel_RegisterMap : public PanelBase {
public:
    Panel_RegisterMap(wxWindow* parent, ChipIF* chip);

    void onRegistersChanged(bool full) override;
    wxGrid* getGrid() const { return grid; }

private:
    void setLook(int row, int column, const wxColour& colour, const wxFont& font);
    void onSetFocus(wxFocusEvent& event);
    void onRefresh(wxCommandEvent& event);
    void onLoadScript(wxCommandEvent& event);
    void onSaveSnapshot(wxCommandEvent& event);
    void onCellLeftClick(wxGridEvent& event);
    void onCellChange(wxGridEvent& event);

    wxFont normalFont;
    wxFont boldFont;
    wxGrid* grid;

    wxDECLARE_EVENT_TABLE();
};
