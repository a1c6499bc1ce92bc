#pragma once

#include "model/ChipIF.h"

#include <wx/frame.h>
#include <wx/fswatcher.h>
#include <wx/panel.h>

#include <memory>
#include <vector>

class FrameRegisterMap;
class Panel_PCBrivoCommunication;
class PanelBase;
class wxNotebook;

// The program's main window: File and Window menus, a one-field status bar and the main panel.
// It also connects or releases the board link when serial ports come and go.
class FrameMain : public wxFrame, public ChipIF::ObserverEx {
public:
    class Panel;

    explicit FrameMain(wxWindow* parent);
    ~FrameMain() override;

    void onBusyBegin() override;
    void onBusyEnd() override;
    void onProgress(const std::string& first, const std::string& second) override;

    // Watches for serial-port device nodes; needs a running event loop.
    void startDeviceWatch();
    void onPortArrival();
    void onPortRemoval();

    Panel* getPanel() const { return panel; }
    FrameRegisterMap* getRegisterMap() const { return registerMap; }

private:
    void onLoadScript(wxCommandEvent& event);
    void onSaveSnapshot(wxCommandEvent& event);
    void onExit(wxCommandEvent& event);
    void onRegisterMap(wxCommandEvent& event);
    void onUpdateRegisterMap(wxUpdateUIEvent& event);
    void onOption(wxCommandEvent& event);
    void onAbout(wxCommandEvent& event);
    void onSetFocus(wxFocusEvent& event);
    void onFileSystemEvent(wxFileSystemWatcherEvent& event);

    wxWindow* focusTarget;
    Panel* panel;
    FrameRegisterMap* registerMap;
    std::unique_ptr<wxFileSystemWatcher> deviceWatch;

    wxDECLARE_EVENT_TABLE();
};

// Everything the user works with: header, the model's notebook, history and direct access,
// the side panels, the link status and the Exit button.
class FrameMain::Panel : public wxPanel {
public:
    Panel(wxWindow* parent, ChipIF* chip);

    Panel_PCBrivoCommunication* linkStatus;
    wxNotebook* notebook;

private:
    void onExit(wxCommandEvent& event);

    wxDECLARE_EVENT_TABLE();
};
