// Runs GoogleTest with the program's own application object as the toolkit application.
// The arguments left after GoogleTest's own are the program's command line; each test
// starts the program itself (OnInit), so one process runs one start-up.
#include "app/App.h"
#include "app/FrameMain.h"

#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>

namespace {

// A toolkit assertion is a failed test, never a box waiting for an answer.
void failOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    std::fprintf(stderr, "%s:%d: %s: assertion %s failed: %s\n", static_cast<const char*>(file.utf8_str()), line,
                 static_cast<const char*>(func.utf8_str()), static_cast<const char*>(cond.utf8_str()),
                 static_cast<const char*>(msg.utf8_str()));
    ADD_FAILURE() << "toolkit assertion " << cond << ": " << msg;
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    wxApp::SetInstance(new App);
    if (!wxEntryStart(argc, argv))
        return 1;
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler(failOnAssert);
    const int result = RUN_ALL_TESTS();
    if (App::instance && App::instance->getFrameMain())
        App::instance->getFrameMain()->Destroy();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
