#pragma once

#include <wx/string.h>

#include <vector>

class wxNotebook;
class wxWindow;

// What the program's windows need of the toolkit's own platform beyond what the toolkit offers.
namespace platform {

// The width the notebook needs to show all its tabs in one row. On Windows tabs wrap into more
// rows; GTK's notebook has one row, which scrolls when the notebook is narrower than this.
int notebookTabRowWidth(wxNotebook* notebook);

// The width a text field or combo box needs to show each of texts whole: the widest as the
// field lays it out, and its frame, inner margins and, for a combo box, its button. (The
// toolkit's own estimate counts the inner margins only once the control has been drawn.)
int textFieldWidth(wxWindow* control, const std::vector<wxString>& texts);

} // namespace platform
