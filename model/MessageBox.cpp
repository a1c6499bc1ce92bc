/*
 * Builds the program's caption from the selected chip's name and shows every box under it through
 * wxMessageBox.
 */
#include "model/MessageBox.h"

#include "model/ChipIF.h"

#include <wx/msgdlg.h>

wxString controllerCaption(const ChipIF& chip)
{
    return wxString::Format("%s Brivo Controller", chip.getChipName());
}

void showMessageBox(const ChipIF& chip, const wxString& text, long style, wxWindow* parent)
{
    wxMessageBox(text, controllerCaption(chip), style, parent);
}
