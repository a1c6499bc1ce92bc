#pragma once

#include <wx/string.h>

class PageSizer;

namespace ChipGUI_ZentA {

// Sizes of a coupled combo pair's rows: label width, combo width, the gap between them, and the
// gap above the first row.
struct ComboPairLayout {
    int labelWidth;
    int comboWidth;
    int comboGap;
    int firstRowTop;
};

// Inside a group: a row of label and read-only combo box for the L field, one for the R field
// (4 px lower), then "Coupled Both channel" (8 px lower). The L box writes the R field too while
// coupled; the couple box greys the R box and re-sends the L one. Items end with a null pointer,
// the index being the value.
void addCoupledComboPair(PageSizer& group, const wxString& leftLabel, const char* leftField,
                         const char* const* leftItems, const wxString& rightLabel, const char* rightField,
                         const char* const* rightItems, const ComboPairLayout& layout);

} // namespace ChipGUI_ZentA
