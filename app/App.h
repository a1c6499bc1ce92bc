#pragma once

#include "model/ChipIF.h"
#include "options/OptionManager.h"

#include <wx/app.h>

class FrameMain;
class wxSplashScreen;

// The application: owns the register model and the option manager, starts the board link
// and, as the first observer, handles every connection result before any window does.
class App : public wxApp, public ChipIF::ObserverEx {
public:
    static App* instance;

    App() = default;
    ~App() override = default;

    bool OnInit() override;
    int OnExit() override;
    // The device watch needs the running event loop.
    void OnEventLoopEnter(wxEventLoopBase* loop) override;
    void onConnected(bool ok) override;
    void setStatus(const wxString& text);

    ChipIF& getChipIF() { return chipIF; }
    OptionManager& getOptionManager() { return optionManager; }
    FrameMain* getFrameMain() { return frame; }

private:
    ChipIF chipIF;
    FrameMain* frame = nullptr;
    OptionManager optionManager;
    wxSplashScreen* splash = nullptr;
};
