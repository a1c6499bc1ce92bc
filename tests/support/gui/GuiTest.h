#pragma once

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/evtloop.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/textctrl.h>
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

// Hands an event to a window as the toolkit does, with the window as its source, so the
// window's validator sees it first. True when a handler ended it (did not skip it).
inline bool send(wxWindow* window, wxEvent& event)
{
    event.SetEventObject(window);
    event.SetId(window->GetId());
    return window->GetEventHandler()->ProcessEvent(event);
}

// The user's actions: the control changes state first, then raises its event.
inline bool click(wxCheckBox* box)
{
    box->SetValue(!box->GetValue());
    wxCommandEvent event(wxEVT_CHECKBOX);
    event.SetInt(box->GetValue() ? 1 : 0);
    return send(box, event);
}

inline bool press(wxWindow* button)
{
    wxCommandEvent event(wxEVT_BUTTON);
    return send(button, event);
}

inline bool select(wxRadioButton* button)
{
    button->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON);
    event.SetInt(1);
    return send(button, event);
}

inline bool select(wxComboBox* combo, int index)
{
    combo->SetSelection(index);
    wxCommandEvent event(wxEVT_COMBOBOX);
    event.SetInt(index);
    event.SetString(combo->GetStringSelection());
    return send(combo, event);
}

// type is one of the wxEVT_SCROLL_* kinds.
inline bool scroll(wxSlider* slider, int position, wxEventType type)
{
    slider->SetValue(position);
    wxScrollEvent event(type, slider->GetId(), position, wxHORIZONTAL);
    return send(slider, event);
}

// A character event; keyCode is a character or a WXK_ code, modifiers wxMOD_* flags.
inline bool typeKey(wxWindow* window, int keyCode, int modifiers = wxMOD_NONE)
{
    wxKeyEvent event(wxEVT_CHAR);
    event.m_keyCode = keyCode;
    event.m_uniChar = keyCode < WXK_START ? keyCode : WXK_NONE;
    event.SetControlDown((modifiers & wxMOD_CONTROL) != 0);
    event.SetShiftDown((modifiers & wxMOD_SHIFT) != 0);
    event.SetAltDown((modifiers & wxMOD_ALT) != 0);
    return send(window, event);
}

// type is wxEVT_SET_FOCUS or wxEVT_KILL_FOCUS.
inline bool focus(wxWindow* window, wxEventType type)
{
    wxFocusEvent event(type);
    return send(window, event);
}

// Enter pressed in a text created with wxTE_PROCESS_ENTER.
inline bool pressEnter(wxTextCtrl* text)
{
    wxCommandEvent event(wxEVT_TEXT_ENTER);
    event.SetString(text->GetValue());
    return send(text, event);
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

#include <wx/notebook.h>

#include <gtk/gtk.h>

namespace guitest {

// Whether the notebook's tab of page is in view, as GTK shows the tab row (a row that scrolls
// hides the tabs beyond its ends).
inline bool tabInView(wxNotebook* notebook, size_t page)
{
    GtkNotebook* widget = GTK_NOTEBOOK(notebook->GetHandle());
    return gtk_widget_get_child_visible(gtk_notebook_get_tab_label(widget, notebook->GetPage(page)->GetHandle()));
}

} // namespace guitest
