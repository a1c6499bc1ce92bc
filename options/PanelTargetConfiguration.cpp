/*
 * Builds the target configuration page: an interface type combo for each of the eight targets and
 * an address field for target 0, each bound to its Target<n> settings key. After the stored values
 * are loaded, the address field stays enabled only while target 0 shows an I2C type.
 */
#include "options/PanelTargetConfiguration.h"

#include "options/ValidatorCfg.h"
#include "panels/FitToText.h"

#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr int kFirstTypeId = 2001; // targets 0..7: 2001..2008
constexpr int kAddressId = 2009;

} // namespace

// Only target 0's combo is bound, since only its type affects the address field.
wxBEGIN_EVENT_TABLE(Option::Panel_TargetConfiguration, Option::PanelBase)
    EVT_COMBOBOX(kFirstTypeId, Option::Panel_TargetConfiguration::onComboBox)
wxEND_EVENT_TABLE()

Option::Panel_TargetConfiguration::Panel_TargetConfiguration(wxWindow* parent, Option* option)
    : PanelBase(parent, option, "Target Configuration", wxVERTICAL, wxALL, 8)
{
    // updateAddressEnable relies on the two I2C entries staying at indices 0 and 1 of this list.
    const wxString target0Types[] = {"I2C(Std.)", "I2C(Fast)", "SPI"};
    const wxString otherTypes[] = {"CCB", "SPI"};
    for (int n = 0; n < 8; ++n) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        innerSizer->Add(row, 0, wxEXPAND | wxTOP, 8);
        row->Add(new wxStaticText(this, wxID_ANY, wxString::Format("Target %d", n), wxDefaultPosition,
                                  wxSize(80, -1)),
                 0, wxALIGN_CENTER_VERTICAL);
        auto* type = n == 0 ? new wxComboBox(this, kFirstTypeId, wxEmptyString, wxDefaultPosition, wxSize(100, 20),
                                             3, target0Types, wxCB_READONLY)
                            : new wxComboBox(this, kFirstTypeId + n, wxEmptyString, wxDefaultPosition,
                                             wxSize(100, 20), 2, otherTypes, wxCB_READONLY);
        type->SetValidator(ValidatorCfg(makeKey(Option::targetKey(n, "IfType"))));
        row->Add(type, 0, wxALIGN_CENTER_VERTICAL);
        if (n == 0) {
            row->Add(new wxStaticText(this, wxID_ANY, "Address"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 20);
            auto* address = new wxTextCtrl(this, kAddressId, wxEmptyString, wxDefaultPosition, wxSize(40, 20),
                                           wxTE_CENTRE);
            address->SetValidator(ValidatorCfg(makeKey(Option::targetKey(n, "Address"))));
            setShownTexts(address, {"FF"}); // a device address: two hexadecimal digits
            row->Add(address, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 8);
        }
    }
    // Loads the stored choices now, so that the enable state set next matches them.
    TransferDataToWindow();
    updateAddressEnable();
}

void Option::Panel_TargetConfiguration::updateAddressEnable()
{
    const int n = static_cast<wxComboBox*>(FindWindow(kFirstTypeId))->GetSelection();
    // SPI (index 2) or no selection (wxNOT_FOUND) disables the field, but applyTargets still sends
    // its stored address.
    FindWindow(kAddressId)->Enable(n == 0 || n == 1);
}

void Option::Panel_TargetConfiguration::onComboBox(wxCommandEvent&)
{
    updateAddressEnable();
}
