#pragma once

#include "model/ChipIF.h"

#include <wx/frame.h>

// The program's main window.
class FrameMain : public wxFrame, public ChipIF::ObserverEx {
public:
    explicit FrameMain(wxWindow* parent);
    ~FrameMain() override;
};
