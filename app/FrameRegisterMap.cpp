/*
 * Runs the register map in a window of its own. The window registers as a chip observer for its
 * lifetime, and its size is restored and saved under its own settings key. While the chip is busy
 * the window is greyed, and each progress notice repaints it. Closing it only hides it, so the
 * main frame's pointer stays valid.
 */
#include "app/FrameRegisterMap.h"

#include "app/BusyFrame.h"
#include "model/MessageBox.h"
#include "options/FrameSize.h"
#include "panels/FitToText.h"
#include "panels/Panel_RegisterMap.h"
#include "resources/Resources.h"

wxBEGIN_EVENT_TABLE(FrameRegisterMap, wxFrame)
    EVT_CLOSE(FrameRegisterMap::onClose)
    EVT_SET_FOCUS(FrameRegisterMap::onSetFocus)
wxEND_EVENT_TABLE()

FrameRegisterMap::FrameRegisterMap(wxWindow* parent, ChipIF* chip)
    : wxFrame(parent, wxID_ANY, controllerCaption(*chip), wxDefaultPosition, wxSize(840, 600),
              wxDEFAULT_FRAME_STYLE | wxTAB_TRAVERSAL),
      chip(chip)
{
    chip->addObserver(this);
    // A stored size replaces the constructor's 840 by 600, which also serves as the default.
    loadFrameSize("/FrameRegisterMap/size", this, wxSize(840, 600));
    SetIcon(resources::icon("MainIcon"));
    mapPanel = new Panel_RegisterMap(this, chip);
    fitToText(mapPanel);
}

FrameRegisterMap::~FrameRegisterMap()
{
    chip->removeObserver(this);
    saveFrameSize("/FrameRegisterMap/size", this);
}

void FrameRegisterMap::onBusyBegin()
{
    beginBusy(this);
}

void FrameRegisterMap::onBusyEnd()
{
    endBusy(this);
}

void FrameRegisterMap::onProgress(const std::string&, const std::string&)
{
    Update();
}

void FrameRegisterMap::onClose(wxCloseEvent&)
{
    // Hiding instead of destroying keeps the window, its panel and its observer registration.
    Hide();
}

void FrameRegisterMap::onSetFocus(wxFocusEvent&)
{
    mapPanel->SetFocus();
}
