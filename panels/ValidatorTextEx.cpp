/*
 * Empties its text control each time the control gets the focus; its event table is rooted
 * directly in wxValidator because it reads no field.
 */
#include "panels/ValidatorTextEx.h"

#include <wx/textctrl.h>

wxBEGIN_EVENT_TABLE(PanelBase::ValidatorTextEx, wxValidator)
    EVT_SET_FOCUS(PanelBase::ValidatorTextEx::onSetFocus)
wxEND_EVENT_TABLE()

wxObject* PanelBase::ValidatorTextEx::Clone() const
{
    return new ValidatorTextEx(*this);
}

void PanelBase::ValidatorTextEx::onSetFocus(wxFocusEvent& /*event*/)
{
    if (auto* text = dynamic_cast<wxTextCtrl*>(GetWindow()))
        text->ChangeValue(wxString());
}
