/*
 * Builds the modal Option dialog around a notebook whose first page is always the target
 * configuration, followed by the pages the selected set adds. On OK it stores and flushes the
 * settings and sends the target configuration to the board.
 */
#include "options/OptionDialog.h"

#include "model/ChipIF.h"
#include "options/FrameSize.h"
#include "options/PanelTargetConfiguration.h"
#include "options/Settings.h"
#include "panels/FitToText.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

OptionManager::Dialog::Dialog(wxWindow* parent, ChipIF*, Option* option)
    : wxDialog(parent, wxID_ANY, "Option", wxDefaultPosition, wxSize(440, 360), wxDEFAULT_DIALOG_STYLE)
{
    // Lets the toolkit's transfers reach the validators of controls nested inside the notebook
    // pages, and those validators hold every settings key.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_VALIDATE_RECURSIVELY);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    outer->Add(inner, 1, wxEXPAND | wxALL, 4);

    auto* notebook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNB_MULTILINE);
    notebook->SetPadding(wxSize(12, 4));
    inner->Add(notebook, 1, wxEXPAND);

    Option::PanelBase* pages[Option::kDialogPages];
    int count = 0;
    pages[count++] = new Option::Panel_TargetConfiguration(notebook, option);
    // The set appends through appendPage, which drops any page beyond kDialogPages, the size of
    // pages.
    option->addPanels(notebook, pages, &count);
    for (int i = 0; i < count; ++i)
        notebook->AddPage(pages[i], pages[i]->GetName(), i == 0);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(buttons, 0, wxEXPAND | wxTOP, 4);
    buttons->AddStretchSpacer(1);
    buttons->Add(new wxButton(this, wxID_OK, "OK", wxDefaultPosition, wxSize(80, 20)), 0, wxEXPAND);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel", wxDefaultPosition, wxSize(80, 20)), 0,
                 wxEXPAND | wxLEFT, 4);
    SetSizer(outer);
    fitToText(this);
    fitFixedSize(this, outer, notebook, wxSize(440, 360));
    Centre(wxBOTH);
}

void OptionManager::showDialog(wxWindow* parent, ChipIF* chip)
{
    Dialog dialog(parent, chip, current);
    // When ShowModal returns OK, the toolkit has already run the transfer from the window, so
    // every control's value is in the store; on cancel nothing is stored or sent.
    if (dialog.ShowModal() != wxID_OK)
        return;
    settings::flush();
    current->applyTargets(chip);
    chip->readAll(false);
}
