#pragma once

class PanelBase;
class wxSizer;

namespace ChipGUI_ZentD {

// One row of a power table. A null label breaks the column (the field is not looked at); a
// null field with a label is an 8-pixel spacer; an empty field gives a check box bound to nothing.
struct PowerBitItem {
    const char* label;
    const char* field;
};

// Fills a group with columns of check boxes, one column per run of rows between breaks.
void addPowerColumns(PanelBase* page, wxSizer* group, const PowerBitItem* table, int count);

} // namespace ChipGUI_ZentD
