#pragma once

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/utils.h>

namespace guitest {

// Lets the toolkit deliver what is queued (pending events, idle, paint).
inline void pump()
{
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxYield();
    }
}

} // namespace guitest

#include <wx/msgdlg.h>
#include <wx/testing.h>

#include <string>
#include <vector>

namespace guitest {

// A message box as it was shown.
struct Box {
    std::string caption;
    std::string text;
    long style;
};

// Answers a message box with OK and records it.
class ExpectBox : public wxExpectModalBase<wxMessageDialog, ExpectBox> {
public:
    explicit ExpectBox(std::vector<Box>* shown) : shown(shown) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        shown->push_back({dialog->GetTitle().ToStdString(), dialog->GetMessage().ToStdString(),
                          dialog->GetMessageDialogStyle()});
        return wxID_OK;
    }

private:
    std::vector<Box>* shown;
};

} // namespace guitest

#include <wx/timer.h>

#include <chrono>
#include <functional>

namespace guitest {

// Runs a real event loop until done() holds or timeoutMs pass; whether done() held.
inline bool runLoopUntil(const std::function<bool()>& done, int timeoutMs)
{
    if (done())
        return true;
    wxGUIEventLoop loop;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool held = false;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        held = done();
        if (held || std::chrono::steady_clock::now() > deadline)
            loop.Exit();
    });
    timer.Start(10);
    loop.Run();
    timer.Stop();
    return held;
}

} // namespace guitest

#include <wx/filedlg.h>

namespace guitest {

// Answers a file prompt with a path. The native prompt takes its path in only after the event
// loop has run, so the answer waits for it.
class ChooseFile : public wxExpectModalBase<wxFileDialog, ChooseFile> {
public:
    explicit ChooseFile(std::string path) : path(std::move(path)) {}

protected:
    int OnInvoked(wxFileDialog* dialog) const override
    {
        dialog->SetPath(path);
        runLoopUntil([&] { return dialog->GetPath().ToStdString() == path; }, 3000);
        return wxID_OK;
    }

private:
    std::string path;
};

} // namespace guitest
