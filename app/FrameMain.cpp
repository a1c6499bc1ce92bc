#include "app/FrameMain.h"

#include "app/App.h"

namespace {

// Fixed size: no resize border and no maximise box.
constexpr long kFrameStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxCLIP_CHILDREN | wxTAB_TRAVERSAL;

} // namespace

FrameMain::FrameMain(wxWindow* parent)
    : wxFrame(parent, wxID_ANY, wxString::Format("%s Brivo Controller", App::instance->getChipIF().getChipName()),
              wxDefaultPosition, wxSize(780, 760), kFrameStyle)
{
    App::instance->getChipIF().addObserver(this);
    CreateStatusBar(1);
}

FrameMain::~FrameMain()
{
    App::instance->getChipIF().removeObserver(this);
}
