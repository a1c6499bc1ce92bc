#include "QuietToolkit.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/log.h>
#include <wx/modalhook.h>

#include <glib.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <string>

namespace {

void failOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    std::fprintf(stderr, "%s:%d: %s: assertion %s failed: %s\n", static_cast<const char*>(file.utf8_str()), line,
                 static_cast<const char*>(func.utf8_str()), static_cast<const char*>(cond.utf8_str()),
                 static_cast<const char*>(msg.utf8_str()));
    ADD_FAILURE() << "toolkit assertion " << cond << ": " << msg;
}

// Asked last: a modal dialog that no test expects fails the test and is cancelled at once.
class FailOnUnexpectedModal : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override
    {
        ADD_FAILURE() << "unexpected modal dialog \"" << dialog->GetTitle() << "\"";
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// A GTK warning or critical is a fault of ours (a control given a size GTK cannot draw, a
// widget used wrongly): it fails the running test, and is still printed.
GLogWriterOutput failOnWarning(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data)
{
    if (level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) {
        std::string domain, message;
        for (gsize i = 0; i < count; ++i) {
            const std::string key = fields[i].key;
            const char* value = static_cast<const char*>(fields[i].value);
            if (key == "GLIB_DOMAIN" && value)
                domain = value;
            else if (key == "MESSAGE" && value)
                message = value;
        }
        ADD_FAILURE() << domain << " warning: " << message;
    }
    return g_log_writer_default(level, fields, count, data);
}

} // namespace

void quietToolkitForTests()
{
    g_log_set_writer_func(failOnWarning, nullptr, nullptr);
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler(failOnAssert);
    static FailOnUnexpectedModal unexpected;
    unexpected.Register();
}

bool openDisplayForTests(int* argc, char*** argv)
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        // Once it has a display, the toolkit's own start finds it open.
        if (gtk_init_check(argc, argv))
            return true;
        g_usleep(50 * 1000);
    }
    std::fprintf(stderr, "cannot open the display (DISPLAY=%s)\n", g_getenv("DISPLAY") ? g_getenv("DISPLAY") : "");
    return false;
}
