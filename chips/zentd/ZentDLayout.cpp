/*
 * Layout helpers shared by the ZentD pages: thin wrappers that fix the sizer flags for groups,
 * bodies, rows and labelled combos. BinaryItems builds the combo item texts for a field of a given
 * bit width.
 */
#include "chips/zentd/ZentDLayout.h"

#include <wx/combobox.h>


namespace ChipGUI_ZentD {

PageSizer addGroup(PageSizer& page, const wxString& caption, int topBorder)
{
    return page.group(caption, wxVERTICAL, wxSizerFlags(0).Expand().Border(wxTOP, topBorder));
}

PageSizer addBody(PageSizer& group, int orientation, int proportion)
{
    return group.box(orientation, wxSizerFlags(proportion).Expand().Border(wxALL, 4));
}

PageSizer addRow(PageSizer& body, int topBorder)
{
    return body.box(wxHORIZONTAL, wxSizerFlags(0).Expand().Border(wxTOP, topBorder));
}

wxComboBox* addLabelledCombo(PageSizer& row, const LabelledCombo& combo, const wxSize& comboSize, int labelLeft,
                             int comboLeft)
{
    row.label(wxString::FromUTF8(combo.label), wxSizerFlags(0).Border(wxLEFT, labelLeft).CentreVertical(),
              combo.labelWidth);
    return row.combo(combo.field, combo.items, comboSize, wxSizerFlags(0).Border(wxLEFT, comboLeft).CentreVertical());
}

BinaryItems::BinaryItems(int bits)
{
    // For bits = 3, the values 0..7 each become a 3-character string, highest bit first, so 5
    // gives "101".
    for (int value = 0; value < (1 << bits); ++value) {
        std::string text;
        for (int bit = bits - 1; bit >= 0; --bit)
            text += (value >> bit) & 1 ? '1' : '0';
        texts.push_back(text);
    }
    // Pointers are taken only after texts is complete, because push_back in the first loop can
    // reallocate and move the strings, which would leave earlier c_str pointers dangling.
    for (const std::string& text : texts)
        pointers.push_back(text.c_str());
    pointers.push_back(nullptr);
}

} // namespace ChipGUI_ZentD
