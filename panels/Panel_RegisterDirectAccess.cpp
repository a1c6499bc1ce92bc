/*
 * Lets the user read and write one register by hex address. onRegistersChanged replaces the base
 * validator walk and rewrites both texts from the chip. Write parses both texts and sets that
 * single register before flushing.
 */
#include "panels/Panel_RegisterDirectAccess.h"

#include "model/TextNumbers.h"
#include "panels/ValidatorTextEx.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

enum { kReadId = 2001, kWriteId = 2002 };

// The hexadecimal number at the start of a text; 0 when there is none. No error is reported.
uint32_t leadingHex(const wxTextCtrl* text)
{
    const std::string s = text->GetValue().ToStdString();
    // For example, "1a" gives 0x1A, while "-1" gives 0 because of the leading sign.
    return textnum::startsWithSign(s) ? 0 : textnum::parseUnsigned32(s, 16);
}

wxTextCtrl* addColumn(wxWindow* parent, wxSizer* sizer, const char* label)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    sizer->Add(column, 0, wxEXPAND);
    column->Add(new wxStaticText(parent, wxID_ANY, label), 0, wxALIGN_CENTER_HORIZONTAL);
    auto* text = new wxTextCtrl(parent, wxID_ANY, "00", wxDefaultPosition, wxSize(50, 20), wxTE_CENTRE);
    text->SetValidator(PanelBase::ValidatorTextEx());
    column->Add(text, 0, wxALIGN_CENTER_HORIZONTAL);
    return text;
}

} // namespace

wxBEGIN_EVENT_TABLE(Panel_RegisterDirectAccess, PanelBase)
    EVT_BUTTON(kReadId, Panel_RegisterDirectAccess::onRead)
    EVT_BUTTON(kWriteId, Panel_RegisterDirectAccess::onWrite)
wxEND_EVENT_TABLE()

Panel_RegisterDirectAccess::Panel_RegisterDirectAccess(wxWindow* parent, ChipIF* chip)
    : PanelBase(parent, chip, "Register Direct Access", wxHORIZONTAL, 0, 0)
{
    addressText = addColumn(this, innerSizer, "Address");
    dataText = addColumn(this, innerSizer, "Data");
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    innerSizer->Add(buttons, 0, wxEXPAND | wxLEFT, 4);
    buttons->Add(new wxButton(this, kReadId, "Read", wxDefaultPosition, wxSize(70, 20)), 0, wxEXPAND);
    buttons->Add(new wxButton(this, kWriteId, "Write", wxDefaultPosition, wxSize(70, 20)), 0, wxEXPAND | wxTOP, 4);
}

void Panel_RegisterDirectAccess::onRegistersChanged(bool)
{
    const uint32_t n = leadingHex(addressText);
    // Rewrites the address as typed hex. Only the low byte picks the register: "1FF" stays "1FF",
    // but the data shown is register 0xFF. ChangeValue raises no text event.
    addressText->ChangeValue(wxString::Format("%02X", n));
    dataText->ChangeValue(wxString::Format("%02X", chip->getRegister(static_cast<int>(n % 256))));
}

void Panel_RegisterDirectAccess::onRead(wxCommandEvent&)
{
    chip->readAll(false);
}

void Panel_RegisterDirectAccess::onWrite(wxCommandEvent&)
{
    const uint32_t address = leadingHex(addressText);
    const uint32_t data = leadingHex(dataText);
    // Both values are reduced to their low byte; for example, data 0x1234 writes 0x34 to the
    // register.
    chip->setRegister(static_cast<int>(address % 256), static_cast<uint8_t>(data % 256), true);
    chip->flush(false);
}
