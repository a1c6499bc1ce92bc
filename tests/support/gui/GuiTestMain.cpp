// Runs GoogleTest inside a live toolkit application, so tests can create windows, send real
// events to controls and answer modal boxes with the toolkit's test hooks.
#include "QuietToolkit.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

namespace {

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS(); // listing the cases needs no display
    wxApp::SetInstance(new TestApp);
    if (!openDisplayForTests(&argc, &argv) || !wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
        return 1;
    quietToolkitForTests();
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
