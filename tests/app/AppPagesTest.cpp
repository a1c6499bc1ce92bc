// Every page of the model the program was started with, in the main window as it is shown: no
// control is squashed below its height, since a page that needs more height than the notebook
// has scrolls.
#include "app/App.h"
#include "app/FrameMain.h"
#include "panels/PanelBase.h"

#include "GuiTest.h"

#include <gtest/gtest.h>
#include <wx/notebook.h>
#include <wx/statbox.h>

namespace {

TEST(AppPages, NoControlIsSquashed)
{
    ASSERT_TRUE(wxTheApp->CallOnInit());
    FrameMain* frame = App::instance->getFrameMain();
    wxNotebook* notebook = frame->getPanel()->notebook;
    ASSERT_GT(notebook->GetPageCount(), 0u);
    for (size_t i = 0; i < notebook->GetPageCount(); ++i) {
        notebook->SetSelection(i);
        guitest::runLoopUntil([] { return false; }, 50);
        wxWindow* page = notebook->GetPage(i);
        for (wxWindow* child : page->GetChildren()) {
            if (!child->IsShown() || dynamic_cast<wxStaticBox*>(child))
                continue;
            // A height the page gives explicitly is the control's minimum; otherwise its natural height is.
            EXPECT_GE(child->GetSize().y, child->GetEffectiveMinSize().y)
                << page->GetName() << ": " << child->GetClassInfo()->GetClassName() << " \"" << child->GetLabel()
                << "\"";
        }
    }
}

} // namespace
