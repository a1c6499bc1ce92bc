#pragma once

#include <wx/string.h>

#include <vector>

class wxWindow;

// The layouts' pixel sizes were chosen for a smaller font and more compact controls than GTK's,
// so a size a layout gives a control is a minimum, never a cut. fitToText makes every control
// below window at least as wide as its text needs (a combo box: its widest item; a label or
// value text: what it shows and the texts set with setShownTexts) and at least as high as the
// toolkit can draw it. A size that is already enough is kept; a width or height the layout left
// to the control stays its natural one. Other top-level windows are left to their own fit.
//
// Called once window is assembled, when every control has its texts, items and font and every
// notebook page is in its notebook.
void fitToText(wxWindow* window);

// Texts that control (a label or a value text) may show later besides its present one.
void setShownTexts(wxWindow* control, std::vector<wxString> texts);
