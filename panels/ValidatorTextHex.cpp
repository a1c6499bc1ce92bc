/*
 * Shows a field in a text control by passing it through a printf format. Key events are filtered
 * so that only hexadecimal digits and a few editing keys reach the control; nothing typed is ever
 * written to the field.
 */
#include "panels/ValidatorTextHex.h"

#include <wx/textctrl.h>

#include <cstdio>

wxBEGIN_EVENT_TABLE(PanelBase::ValidatorTextHex, PanelBase::ValidatorBase)
    EVT_CHAR(PanelBase::ValidatorTextHex::onChar)
wxEND_EVENT_TABLE()

PanelBase::ValidatorTextHex::ValidatorTextHex(PanelBase* page, ChipIF* chip, const std::string& fieldName,
                                              const char* format)
    : ValidatorBase(page, chip, fieldName), format(format)
{
}

wxObject* PanelBase::ValidatorTextHex::Clone() const
{
    return new ValidatorTextHex(*this);
}

bool PanelBase::ValidatorTextHex::TransferToWindow()
{
    if (auto* text = dynamic_cast<wxTextCtrl*>(GetWindow())) {
        char buf[64];
        // The field is passed as unsigned: with format "%04X", a field of 26 shows "001A". Output
        // longer than the buffer is cut off by snprintf.
        std::snprintf(buf, sizeof buf, format, static_cast<unsigned>(readField()));
        text->ChangeValue(buf);
    }
    return true;
}

void PanelBase::ValidatorTextHex::onChar(wxKeyEvent& event)
{
    // Returning without Skip withholds the key, so every key pressed with Ctrl is kept from the
    // control.
    if (event.ControlDown())
        return;
    const int key = event.GetKeyCode();
    const bool hexDigit = (key >= '0' && key <= '9') || (key >= 'a' && key <= 'f') || (key >= 'A' && key <= 'F');
    // Only these keys are passed on with Skip; any other character is dropped before it reaches
    // the control.
    if (hexDigit || key == WXK_BACK || key == WXK_DELETE || key == WXK_LEFT || key == WXK_RIGHT)
        event.Skip();
}
