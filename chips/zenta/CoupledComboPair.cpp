/*
 * Builds a coupled pair of combo rows inside a group. comboRow adds one horizontal row holding a
 * label of fixed width and a combo bound to a field, and returns the combo. addCoupledComboPair
 * makes the L row, then the R row, then the couple check box. It gives that check box its
 * validator, then rebinds the L combo to a coupled validator that reads the check box, so the
 * three steps must run in this order.
 */
#include "chips/zenta/CoupledComboPair.h"

#include "chips/zenta/ValidatorCheckBoxToCouple.h"
#include "chips/zenta/ValidatorComboBoxCoupled.h"
#include "panels/PageSizer.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>

#include <string>

namespace ChipGUI_ZentA {

namespace {

// Only the top border differs between the rows: the L row takes layout.firstRowTop and the R row a
// fixed 4 px.
wxComboBox* comboRow(PageSizer& group, const wxString& label, const char* field, const char* const* items,
                     const ComboPairLayout& layout, int top)
{
    PageSizer row = group.box(wxHORIZONTAL, wxSizerFlags().Border(wxTOP, top));
    row.label(label, wxSizerFlags().CentreVertical(), layout.labelWidth);
    return row.combo(field, items, wxSize(layout.comboWidth, -1),
                     wxSizerFlags().CentreVertical().Border(wxLEFT, layout.comboGap));
}

} // namespace

void addCoupledComboPair(PageSizer& group, const wxString& leftLabel, const char* leftField,
                         const char* const* leftItems, const wxString& rightLabel, const char* rightField,
                         const char* const* rightItems, const ComboPairLayout& layout)
{
    PanelBase* page = group.page();
    wxComboBox* left = comboRow(group, leftLabel, leftField, leftItems, layout, layout.firstRowTop);
    wxComboBox* right = comboRow(group, rightLabel, rightField, rightItems, layout, 4);
    // The couple box's name joins both fields, so fields AX1L and AX1R give "Couple_AX1L_AX1R".
    auto* couple = group.add(new wxCheckBox(page, wxID_ANY, "Coupled Both channel"), wxSizerFlags().Border(wxTOP, 8));
    couple->SetValidator(ValidatorCheckBoxToCouple(page, left, right,
                                                   std::string("Couple_") + leftField + "_" + rightField));
    // The L box was made with the plain validator; its coupled one needs the couple box, made last.
    page->bindValidator(left, ValidatorComboBoxCoupled(page, page->getChip(), leftField, rightField, couple));
}

} // namespace ChipGUI_ZentA
