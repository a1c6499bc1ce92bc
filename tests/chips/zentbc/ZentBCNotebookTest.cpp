// The main frame widens for its tabs only as far as the display's work area, and GTK has no
// multi-line tab rows: in a frame narrower than its ten tabs (780 pixels, the least it has) the
// toolkit's notebook must scroll its tabs, and keep the selected one in view.
#include "model/ChipIF.h"
#include "panels/PanelFactory.h"

#include "GuiTest.h"
#include "PageTest.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/notebook.h>

namespace {

TEST(ZentBCNotebook, TabsScrollAndTheSelectedOneStaysInView)
{
    pagetest::ModelBoard m("ZentB");
    ASSERT_TRUE(m.ok());
    // As the main frame builds it, in a frame of the main frame's least width.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "ZentB", wxDefaultPosition, wxSize(780, 760));
    auto* notebook = new wxNotebook(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNB_MULTILINE);
    m.factory->reset();
    m.factory->createPanels(notebook, &m.chip);
    const int pages = m.factory->getPageCount();
    for (int i = 0; i < pages; ++i)
        notebook->AddPage(m.factory->getPage(i), m.factory->getPage(i)->GetName(), false);
    notebook->SetSelection(0);
    frame->Show();
    guitest::pump();
    EXPECT_TRUE(gtk_notebook_get_scrollable(GTK_NOTEBOOK(notebook->GetHandle())));

    const auto someTabHidden = [&] {
        for (int i = 0; i < pages; ++i)
            if (!guitest::tabInView(notebook, i))
                return true;
        return false;
    };
    // Otherwise nothing here needs scrolling.
    EXPECT_TRUE(guitest::runLoopUntil(someTabHidden, 5000));

    // Every tab can be reached from the keyboard (Ctrl+Tab), and is in view once selected.
    for (int i = 1; i <= pages; ++i) {
        wxNavigationKeyEvent key;
        key.SetDirection(true);
        key.SetWindowChange(true);
        key.SetEventObject(notebook);
        notebook->GetEventHandler()->ProcessEvent(key);
        EXPECT_EQ(notebook->GetSelection(), i % pages);
        // The tab row is laid out again when the toolkit next draws the frame.
        EXPECT_TRUE(guitest::runLoopUntil([&] { return guitest::tabInView(notebook, i % pages); }, 5000)) << i;
    }
    frame->Destroy();
    guitest::pump();
}

} // namespace
