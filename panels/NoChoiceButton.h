#pragma once

#include <wx/radiobut.h>

// A toolkit radio group always has one button on, so a group that can stand for "none of its
// values" gets a hidden member that is on exactly then. It is never in a sizer and never bound,
// so neither the layout nor a page's refresh sees it.
class NoChoiceButton : public wxRadioButton {
public:
    // Joins the group of the radio button created last on parent.
    explicit NoChoiceButton(wxWindow* parent);

    // The hidden member of button's group, or null when the group has none.
    static wxRadioButton* find(wxRadioButton* button);
};
