#pragma once

#include <wx/dialog.h>
#include <wx/panel.h>

class ChipIF;
class wxPaintEvent;

// The About box: model name, version mark and the port in use.
class DialogAbout : public wxDialog {
public:
    class IconPanel;

    DialogAbout(wxWindow* parent, ChipIF* chip);
};

class DialogAbout::IconPanel : public wxPanel {
public:
    IconPanel(wxWindow* parent, wxWindowID id);

private:
    void onPaint(wxPaintEvent& event);

    wxDECLARE_EVENT_TABLE();
};
