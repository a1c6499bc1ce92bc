/*
 * Gives every Option dialog page a titled panel with an inner sizer for its rows, and builds the
 * label-and-combo rows that bind a ChoiceTable to its settings key.
 */
#include "options/OptionPanelBase.h"

#include "options/ValidatorCfg.h"

#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

Option::PanelBase::PanelBase(wxWindow* parent, Option* option, const wxString& title, int orientation,
                             int borderFlags, int borderWidth)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, title), option(option)
{
    // The title serves both as the window name given above, which the dialog reads as tab text,
    // and as the label.
    SetLabel(title);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    innerSizer = new wxBoxSizer(orientation);
    outer->Add(innerSizer, 1, wxEXPAND | borderFlags, borderWidth);
    SetSizer(outer);
}

void Option::PanelBase::addChoiceRow(wxWindow* parent, wxSizer* sizer, int labelWidth, int comboWidth,
                                     const ChoiceTable& table)
{
    sizer->Add(new wxStaticText(parent, wxID_ANY, table.label, wxDefaultPosition, wxSize(labelWidth, -1)), 0,
               wxALIGN_CENTER_VERTICAL);
    wxArrayString items;
    // Items stop at the first entry without text or after kItems. Because the combo is read-only,
    // it stores the chosen item's text, which choiceValue later maps back to a code.
    for (const ChoiceItem* item = table.items; item < table.items + ChoiceTable::kItems && item->text; ++item)
        items.Add(item->text);
    auto* combo = new wxComboBox(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(comboWidth, 20), items,
                                 wxCB_READONLY);
    combo->SetValidator(ValidatorCfg(makeKey(table.key)));
    sizer->Add(combo, 0, wxALIGN_CENTER_VERTICAL);
}
