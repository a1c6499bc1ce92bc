#pragma once

#include "options/OptionManager.h"

#include <wx/dialog.h>

class Option;

// The Option dialog: the target configuration, then the pages the option set adds. Every
// control is bound to a settings key, so the toolkit's transfers load and store them.
class OptionManager::Dialog : public wxDialog {
public:
    Dialog(wxWindow* parent, ChipIF* chip, Option* option);
};
