#pragma once

#include "options/Option.h"

#include <wx/panel.h>

class wxBoxSizer;
class wxSizer;

// Base of the Option dialog's pages; its title is the notebook tab text.
class Option::PanelBase : public wxPanel {
public:
    PanelBase(wxWindow* parent, Option* option, const wxString& title, int orientation, int borderFlags,
              int borderWidth);

    std::string makeKey(const std::string& name) const { return option->makeKey(name); }
    // A label and a read-only combo box of the table's items, bound to the table's key.
    void addChoiceRow(wxWindow* parent, wxSizer* sizer, int labelWidth, int comboWidth, const ChoiceTable& table);

protected:
    Option* option;
    wxBoxSizer* innerSizer;
};
