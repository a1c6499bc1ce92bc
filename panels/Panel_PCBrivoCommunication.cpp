/*
 * Shows the board link state as a coloured label beside a Reconnect button. setStatus maps a State
 * to the label's text and colour from kStates; onConnected and reconnect call it. The button event
 * runs reconnect under a wait cursor. The label is registered with all four state texts so that
 * fitToText sizes it for the longest.
 */
#include "panels/Panel_PCBrivoCommunication.h"

#include "panels/FitToText.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

constexpr int kReconnectId = 3001;

// Indexed by State, so the order must stay NoBrivo, Connecting, LibraryError, Connected.
const struct {
    const char* label;
    wxColour colour;
} kStates[] = {
    {"No Brivo", wxColour(255, 128, 128)},
    {"Connecting..", wxColour(128, 128, 255)},
    {"DLL load err", wxColour(255, 128, 128)},
    {"Connected", wxColour(128, 255, 128)},
};

} // namespace

wxBEGIN_EVENT_TABLE(Panel_PCBrivoCommunication, PanelBase)
    EVT_BUTTON(kReconnectId, Panel_PCBrivoCommunication::onReconnect)
wxEND_EVENT_TABLE()

Panel_PCBrivoCommunication::Panel_PCBrivoCommunication(wxWindow* parent, ChipIF* chip)
    : PanelBase(parent, chip, "PC-Brivo Communication", wxHORIZONTAL, wxALL, 2)
{
    statusLabel = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(100, 20),
                                   wxBORDER_STATIC | wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    statusLabel->SetFont(wxFont(9, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    std::vector<wxString> states;
    for (const auto& state : kStates)
        states.push_back(state.label);
    setShownTexts(statusLabel, states);
    innerSizer->Add(statusLabel, 0, wxALIGN_CENTER_VERTICAL);
    reconnectButton = new wxButton(this, kReconnectId, "Reconnect", wxDefaultPosition, wxSize(100, 20));
    innerSizer->Add(reconnectButton, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
}

void Panel_PCBrivoCommunication::setStatus(int state)
{
    // Ignores any value outside NoBrivo..Connected instead of reading past kStates.
    if (state < 0 || state > Connected)
        return;
    statusLabel->SetLabel(kStates[state].label);
    statusLabel->SetBackgroundColour(kStates[state].colour);
    // Refresh followed by Update repaints at once, so "Connecting.." shows while reconnect runs
    // inside the button handler.
    statusLabel->Refresh();
    statusLabel->Update();
}

void Panel_PCBrivoCommunication::onConnected(bool ok)
{
    setStatus(ok ? Connected : NoBrivo);
}

bool Panel_PCBrivoCommunication::reconnect()
{
    setStatus(Connecting);
    // Disconnects and unloads first, so no port from an earlier attempt is left before loading
    // again.
    chip->disconnect();
    chip->unloadPort();
    if (chip->loadPort()) {
        chip->connect();
        return true;
    }
    setStatus(LibraryError);
    // Without a port, the cached registers are reset and every observer is told to re-read them
    // fully.
    chip->resetRegisterCache();
    chip->notifyAll(true);
    auto* frame = wxDynamicCast(wxGetTopLevelParent(this), wxFrame);
    if (frame && frame->GetStatusBar())
        frame->SetStatusText("Unable to Connect to Brivo", 0);
    return false;
}

void Panel_PCBrivoCommunication::onReconnect(wxCommandEvent&)
{
    wxWindow* top = wxGetTopLevelParent(this);
    top->SetCursor(wxCursor(wxCURSOR_WAIT));
    // A connection result restores the cursor; without one, end the hourglass here.
    if (!reconnect())
        top->SetCursor(wxNullCursor);
}
