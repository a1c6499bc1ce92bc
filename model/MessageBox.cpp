#include "model/MessageBox.h"

#include "model/ChipIF.h"

#include <wx/msgdlg.h>

void showMessageBox(const ChipIF& chip, const wxString& text, long style, wxWindow* parent)
{
    wxMessageBox(text, wxString::Format("%s Brivo Controller", chip.getChipName()), style, parent);
}
