// Runs GoogleTest with the program's own application object as the toolkit application.
// The arguments left after GoogleTest's own are the program's command line; each test
// starts the program itself (OnInit), so one process runs one start-up.
#include "app/App.h"
#include "app/FrameMain.h"

#include "QuietToolkit.h"

#include <gtest/gtest.h>
#include <wx/init.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    wxApp::SetInstance(new App);
    if (!openDisplayForTests(&argc, &argv) || !wxEntryStart(argc, argv))
        return 1;
    quietToolkitForTests();
    const int result = RUN_ALL_TESTS();
    // A test may have closed the main frame already.
    FrameMain* frame = App::instance ? App::instance->getFrameMain() : nullptr;
    if (frame && wxTopLevelWindows.Find(frame))
        frame->Destroy();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
