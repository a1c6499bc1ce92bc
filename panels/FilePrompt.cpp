/*
 * Shows the toolkit's file dialog filtered to CSV files, with an all-files choice, and returns the
 * chosen path, or nothing when cancelled.
 */
#include "panels/FilePrompt.h"

#include <wx/filedlg.h>

namespace {

std::optional<std::string> choose(wxWindow* parent, const char* title, long style)
{
    wxFileDialog dialog(parent, title, "", "", "CSV files (*.csv)|*.csv|All files (*.*)|*.*", style);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return dialog.GetPath().ToStdString();
}

} // namespace

std::optional<std::string> chooseOpenFile(wxWindow* parent, const char* title)
{
    // The open prompt accepts only files that exist.
    return choose(parent, title, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
}

std::optional<std::string> chooseSaveFile(wxWindow* parent, const char* title)
{
    return choose(parent, title, wxFD_SAVE);
}
