/*
 * Builds the About dialog. A small panel paints the main icon, and text shows the chip name, the
 * version mark and the port status. A fixed-size layout is then fitted around the text.
 */
#include "app/DialogAbout.h"

#include "model/ChipIF.h"
#include "options/FrameSize.h"
#include "panels/FitToText.h"
#include "resources/Resources.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

constexpr const char* kVersionMark = "11112008a";

} // namespace

wxBEGIN_EVENT_TABLE(DialogAbout::IconPanel, wxPanel)
    EVT_PAINT(DialogAbout::IconPanel::onPaint)
wxEND_EVENT_TABLE()

DialogAbout::IconPanel::IconPanel(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id, wxDefaultPosition, wxSize(32, 32), wxTAB_TRAVERSAL | wxNO_BORDER)
{
}

void DialogAbout::IconPanel::onPaint(wxPaintEvent&)
{
    // A paint handler must draw through a wxPaintDC made inside it.
    wxPaintDC dc(this);
    dc.DrawIcon(resources::icon("MainIcon"), 0, 0);
}

DialogAbout::DialogAbout(wxWindow* parent, ChipIF* chip)
    : wxDialog(parent, wxID_ANY, "About", wxDefaultPosition, wxSize(360, 160), wxDEFAULT_DIALOG_STYLE)
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    outer->Add(inner, 1, wxEXPAND | wxALL, 12);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT, 16);
    row->Add(new IconPanel(this, wxID_ANY), 0, wxALIGN_CENTER_VERTICAL);
    row->Add(new wxStaticText(this, wxID_ANY,
                              wxString::Format("%s Brivo Controller version %s", chip->getChipName(), kVersionMark)),
             0, wxALIGN_CENTER_VERTICAL | wxLEFT, 16);

    // The COM number is read only when connected; otherwise a fixed message replaces it.
    const wxString port = chip->isConnected() ? wxString::Format("Used Port COM%d", chip->getPortNumber())
                                              : wxString("Unable to Connect to Brivo");
    inner->Add(new wxStaticText(this, wxID_ANY, port), 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, 8);
    inner->Add(new wxStaticText(this, wxID_ANY, "Register controller for the Brivo evaluation boards"), 0,
               wxALIGN_CENTER_HORIZONTAL | wxTOP, 8);
    auto* ok = new wxButton(this, wxID_OK, "OK", wxDefaultPosition, wxSize(80, 20));
    ok->SetDefault();
    inner->Add(ok, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, 16);
    SetSizer(outer);
    // Controls are sized to their text first, so fitFixedSize works from their real sizes with 360
    // by 160 as the target.
    fitToText(this);
    fitFixedSize(this, outer, nullptr, wxSize(360, 160));
    CentreOnParent();
}
