#pragma once

#include <wx/string.h>

class ChipIF;
class wxWindow;

// Every box of the program: modal, one OK button, captioned "%s Brivo Controller".
void showMessageBox(const ChipIF& chip, const wxString& text, long style, wxWindow* parent);
