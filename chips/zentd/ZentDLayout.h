#pragma once

#include "panels/PageSizer.h"

#include <string>
#include <vector>

class wxComboBox;

// The pieces every ZentD page is made of: captioned groups holding one body each, rows in the
// body, and labelled read-only combo boxes bound by item index.
namespace ChipGUI_ZentD {

// A labelled combo box: the label is labelWidth pixels wide (-1 for its natural width); the
// items end with a null pointer, item i standing for field value i.
struct LabelledCombo {
    const char* label;
    int labelWidth;
    const char* field;
    const char* const* items;
};

// A vertical captioned group in the page's inner sizer, with topBorder pixels above it.
PageSizer addGroup(PageSizer& page, const wxString& caption, int topBorder);
// The one body of a group; proportion 1 in groups of gain rows.
PageSizer addBody(PageSizer& group, int orientation, int proportion = 0);
// A horizontal row of a vertical body.
PageSizer addRow(PageSizer& body, int topBorder);
// Label then combo box, both centred; labelLeft is the border before the label, comboLeft the
// one between label and combo box.
wxComboBox* addLabelledCombo(PageSizer& row, const LabelledCombo& combo, const wxSize& comboSize, int labelLeft = 0,
                             int comboLeft = 0);

// Every value of a bits-wide field written as its bits, most significant first ("000" .. "111"),
// as a null-ended item list.
class BinaryItems {
public:
    explicit BinaryItems(int bits);
    BinaryItems(const BinaryItems&) = delete; // items point into texts
    BinaryItems& operator=(const BinaryItems&) = delete;
    const char* const* items() const { return pointers.data(); }

private:
    std::vector<std::string> texts;
    std::vector<const char*> pointers;
};

} // namespace ChipGUI_ZentD
