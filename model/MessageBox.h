#pragma once

#include <wx/string.h>

class ChipIF;
class wxWindow;

// The program's caption, "%s Brivo Controller" with the selected model's name: the title of
// its frames and boxes and the main panel's header.
wxString controllerCaption(const ChipIF& chip);

// Every box of the program: modal, one OK button, captioned with controllerCaption.
void showMessageBox(const ChipIF& chip, const wxString& text, long style, wxWindow* parent);
