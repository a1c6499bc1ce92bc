#pragma once

#include "panels/PanelBase.h"

#include <wx/validate.h>

class wxFocusEvent;

// Bound to no field: empties its text control whenever the control gets the focus. Keeps the
// toolkit's defaults otherwise, so a refresh walk that meets it stops there.
class PanelBase::ValidatorTextEx : public wxValidator {
public:
    ValidatorTextEx() = default;
    ValidatorTextEx(const ValidatorTextEx& other) = default;

    wxObject* Clone() const override;

protected:
    virtual void onSetFocus(wxFocusEvent& event);

private:
    wxDECLARE_EVENT_TABLE();
};
