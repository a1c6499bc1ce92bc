#pragma once

#include "model/ChipIF.h"

#include <wx/frame.h>

class Panel_RegisterMap;

// The register map's own window; closing it only hides it, so it keeps its state all run.
class FrameRegisterMap : public wxFrame, public ChipIF::ObserverEx {
public:
    FrameRegisterMap(wxWindow* parent, ChipIF* chip);
    ~FrameRegisterMap() override;

    void onBusyBegin() override;
    void onBusyEnd() override;
    void onProgress(const std::string& first, const std::string& second) override;
    Panel_RegisterMap* getMapPanel() const { return mapPanel; }

private:
    void onClose(wxCloseEvent& event);
    void onSetFocus(wxFocusEvent& event);

    ChipIF* chip;
    Panel_RegisterMap* mapPanel;

    wxDECLARE_EVENT_TABLE();
};
