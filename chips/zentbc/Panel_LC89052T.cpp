/*
 * Lays out one label-and-choice row per shared ChoiceTable through addChoiceRow; the first row
 * sits 4 px below the top, the later rows 8 px apart.
 */
#include "chips/zentbc/Panel_LC89052T.h"

#include "chips/zentbc/OptionZentBC.h"

#include <wx/sizer.h>

namespace Option_ZentBC {

Panel_LC89052T::Panel_LC89052T(wxWindow* parent, Option* option)
    : PanelBase(parent, option, "LC89052T", wxVERTICAL, wxALL, 8)
{
    int top = 4;
    for (const ChoiceTable* table : {&kPllSck, &kXinSck, &kCkOutDiv, &kFormat}) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        innerSizer->Add(row, wxSizerFlags().Border(wxTOP, top));
        addChoiceRow(this, row, 100, 120, *table);
        top = 8;
    }
}

} // namespace Option_ZentBC
