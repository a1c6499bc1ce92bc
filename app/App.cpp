/*
 * Starts the program and its board connection. OnInit picks the model from the command line,
 * writes option defaults and shows the main frame. It then skips the board, reports a port-library
 * failure, or connects under a splash screen. onConnected receives the connection result, removes
 * the splash, applies option targets and refreshes every observer. The two branches that do not
 * connect do that refresh themselves.
 */
#include "app/App.h"

#include "app/CommandLine.h"
#include "app/FrameMain.h"
#include "model/MessageBox.h"
#include "options/Settings.h"
#include "resources/Resources.h"

#include <wx/evtloop.h>
#include <wx/splash.h>

App* App::instance = nullptr;

bool App::OnInit()
{
    chipIF.addObserver(this);
    instance = this;

    std::vector<std::string> args;
    for (int i = 0; i < argc; ++i)
        args.push_back(argv[i].ToStdString());
    // The model is chosen before FrameMain exists, because the frame's caption and notebook pages
    // come from the chip name.
    selectModel(args, chipIF, optionManager);

    SetVendorName(settings::kVendorName);
    optionManager.writeDefaults();
    settings::flush();

    frame = new FrameMain(nullptr);
    frame->Show();
    SetTopWindow(frame);
    frame->Refresh();
    frame->Update();

    // "--noboard" has no trailing "=", so only an exact argument matches.
    if (findArgument(args, "--noboard")) {
        setStatus("No Brivo");
    } else if (!chipIF.loadPort()) {
        setStatus(wxString::Format("Failed to load %s", getPortLibraryName()));
    } else {
        setStatus("Connecting to Brivo");
        splash = new wxSplashScreen(resources::bitmap("Splash"), wxSPLASH_CENTRE_ON_PARENT | wxSPLASH_NO_TIMEOUT,
                                    0, frame, wxID_ANY);
        chipIF.connect(); // the result arrives in onConnected before this returns
        return true;
    }
    // No onConnected call follows these branches, so the views are filled from the reset cache
    // here.
    chipIF.resetRegisterCache();
    chipIF.notifyAll(true);
    return true;
}

void App::OnEventLoopEnter(wxEventLoopBase* loop)
{
    wxApp::OnEventLoopEnter(loop);
    // Only the main loop starts the watch, since modal dialogs enter nested loops through here
    // too.
    if (frame && loop && loop->IsMain())
        frame->startDeviceWatch();
}

int App::OnExit()
{
    settings::flush();
    return wxApp::OnExit();
}

void App::onConnected(bool ok)
{
    if (splash) {
        splash->Destroy();
        splash = nullptr;
    }
    wxWindow* top = GetTopWindow();
    if (ok) {
        setStatus("Connected");
        if (!optionManager.applyTargets(&chipIF))
            showMessageBox(chipIF, "Reconfigure Targets Error", wxOK | wxICON_ERROR, top);
    } else {
        showMessageBox(chipIF, "Unable to Connect to Brivo", wxOK | wxICON_ERROR, top);
        setStatus("Unable to Connect to Brivo");
    }
    chipIF.resetRegisterCache();
    chipIF.notifyAll(true);
    if (top) {
        top->SetCursor(wxNullCursor);
        top->Refresh();
        top->Update();
    }
}

void App::setStatus(const wxString& text)
{
    // The cast yields null when there is no top window or it is not a frame, and then nothing is
    // shown.
    if (auto* top = dynamic_cast<wxFrame*>(GetTopWindow()))
        top->SetStatusText(text, 0);
}
