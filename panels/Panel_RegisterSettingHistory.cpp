/*
 * Logs register writes in a read-only multiline text. onRegistersWritten appends one "0xAA, 0xVV"
 * line for each register of the written range, using the value the chip holds at that moment.
 * onRegistersChanged does nothing, so refreshes add no lines. Save copies the whole log text to a
 * chosen file, and Clear empties it.
 */
#include "panels/Panel_RegisterSettingHistory.h"

#include "panels/FilePrompt.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <cstdio>

namespace {

// Button ids that the event table maps to onSave and onClear.
enum { kSaveId = 2001, kClearId = 2002 };

} // namespace

wxBEGIN_EVENT_TABLE(Panel_RegisterSettingHistory, PanelBase)
    EVT_BUTTON(kSaveId, Panel_RegisterSettingHistory::onSave)
    EVT_BUTTON(kClearId, Panel_RegisterSettingHistory::onClear)
wxEND_EVENT_TABLE()

Panel_RegisterSettingHistory::Panel_RegisterSettingHistory(wxWindow* parent, ChipIF* chip)
    : PanelBase(parent, chip, "Register Setting History", wxVERTICAL, 0, 0)
{
    log = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                         wxTE_MULTILINE | wxTE_READONLY);
    innerSizer->Add(log, 1, wxEXPAND);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    innerSizer->Add(row, 0, wxEXPAND | wxTOP, 4);
    // The stretch spacer pushes both buttons to the right edge.
    row->AddStretchSpacer(1);
    row->Add(new wxButton(this, kSaveId, "Save", wxDefaultPosition, wxSize(70, 20)));
    row->Add(new wxButton(this, kClearId, "Clear", wxDefaultPosition, wxSize(70, 20)), 0, wxLEFT, 4);
}

void Panel_RegisterSettingHistory::onRegistersChanged(bool)
{
}

void Panel_RegisterSettingHistory::onRegistersWritten(int32_t first, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        log->AppendText(wxString::Format("0x%02X, 0x%02X\n", first + i, chip->getRegister(first + i)));
}

void Panel_RegisterSettingHistory::onSave(wxCommandEvent&)
{
    const auto path = chooseSaveFile(this, "Save Register Setting History");
    if (!path)
        return;
    // If the file cannot be opened, nothing is written and no message is shown.
    if (std::FILE* f = std::fopen(path->c_str(), "w")) {
        const std::string text = log->GetValue().ToStdString();
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
}

void Panel_RegisterSettingHistory::onClear(wxCommandEvent&)
{
    log->Clear();
}
