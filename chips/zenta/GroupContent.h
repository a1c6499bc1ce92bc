#pragma once

#include "panels/PageSizer.h"

namespace ChipGUI_ZentA {

// A captioned vertical group whose content stands 4 px inside its box; the cursor is over the content.
inline PageSizer groupContent(PageSizer& parent, const wxString& caption, const wxSizerFlags& flags)
{
    return parent.group(caption, wxVERTICAL, flags).box(wxVERTICAL, wxSizerFlags(1).Expand().Border(wxALL, 4));
}

} // namespace ChipGUI_ZentA
