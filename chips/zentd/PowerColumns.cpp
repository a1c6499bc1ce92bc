#include "chips/zentd/PowerColumns.h"

#include "panels/PageSizer.h"

#include <wx/checkbox.h>

namespace ChipGUI_ZentD {

void addPowerColumns(PanelBase* page, wxSizer* group, const PowerBitItem* table, int count)
{
    PageSizer columns = PageSizer(page, group).box(wxHORIZONTAL, wxSizerFlags(0).Expand().Border(wxALL, 4));
    PageSizer column(page, nullptr);
    bool firstColumn = true;
    bool firstInColumn = false;
    for (int i = 0; i < count; ++i) {
        const PowerBitItem& row = table[i];
        // A break opens the next column itself, so a table that starts with one has no empty column before it.
        if (!column.sizer() || !row.label) {
            column = columns.box(wxVERTICAL, wxSizerFlags(0).Expand().Border(wxLEFT, firstColumn ? 0 : 16));
            firstColumn = false;
            firstInColumn = true;
        }
        if (!row.label)
            continue;
        if (!row.field) {
            column.spacer(8);
            continue;
        }
        const wxSizerFlags flags = wxSizerFlags(0).Expand().Border(wxTOP, firstInColumn ? 0 : 4);
        if (*row.field)
            column.check(wxString::FromUTF8(row.label), row.field, flags);
        else // bound to nothing: it toggles and writes nothing
            column.add(new wxCheckBox(page, wxID_ANY, wxString::FromUTF8(row.label)), flags);
        firstInColumn = false;
    }
}

} // namespace ChipGUI_ZentD
