/*
 * Creates the hidden member of a radio group, and finds it by walking a button's group from its
 * first member.
 */
#include "panels/NoChoiceButton.h"

NoChoiceButton::NoChoiceButton(wxWindow* parent) : wxRadioButton(parent, wxID_ANY, wxString())
{
    Hide();
}

wxRadioButton* NoChoiceButton::find(wxRadioButton* button)
{
    for (wxRadioButton* b = button->GetFirstInGroup(); b; b = b->GetNextInGroup())
        if (dynamic_cast<NoChoiceButton*>(b))
            return b;
    return nullptr;
}
