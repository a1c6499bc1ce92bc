#include "app/App.h"
#include "app/FrameMain.h"
#include "options/Option.h"
#include "options/Settings.h"
#include "panels/Panel_PCBrivoCommunication.h"

#include "GuiTest.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

namespace {

wxString statusText()
{
    return App::instance->getFrameMain()->GetStatusBar()->GetStatusText(0);
}

// Without a model at index 1 the default selection falls back to the sample model.
TEST(AppStart, NoBoard)
{
    ASSERT_TRUE(wxTheApp->CallOnInit());
    FrameMain* frame = App::instance->getFrameMain();
    EXPECT_EQ(frame->GetTitle(), "Unknown Brivo Controller");
    EXPECT_EQ(statusText(), "No Brivo");
    EXPECT_EQ(wxTheApp->GetVendorName(), "Arvenite");
    EXPECT_FALSE(App::instance->getChipIF().hasPort());
    // The defaults reached the store's file at once.
    ASSERT_TRUE(wxFileName::FileExists(settings::storePath()));
    EXPECT_EQ(Option::readSetting("Option_Unknown/Target0/IfType", ""), "I2C(Std.)");
}

TEST(AppStart, NamedModelThatDoesNotExist)
{
    ASSERT_TRUE(wxTheApp->CallOnInit());
    EXPECT_EQ(App::instance->getFrameMain()->GetTitle(), "Unknown Brivo Controller");
    EXPECT_STREQ(App::instance->getOptionManager().getCurrent()->getName(), "Unknown");
}

// This binary does not stand beside the library.
TEST(AppStart, LibraryMissing)
{
    ASSERT_TRUE(wxTheApp->CallOnInit());
    EXPECT_EQ(statusText(), "Failed to load libQuenlet.so");
    ChipIF& chip = App::instance->getChipIF();
    EXPECT_FALSE(chip.hasPort());

    // Reconnect cannot load it either: no hourglass is left behind, the status says so.
    chip.setRegister(1, 0x42, false);
    Panel_PCBrivoCommunication* link = App::instance->getFrameMain()->getPanel()->linkStatus;
    guitest::press(link->FindWindow(3001));
    EXPECT_EQ(link->getStatusLabel()->GetLabel(), "DLL load err");
    EXPECT_EQ(link->getStatusLabel()->GetBackgroundColour(), wxColour(255, 128, 128));
    EXPECT_EQ(statusText(), "Unable to Connect to Brivo");
    EXPECT_FALSE(App::instance->getFrameMain()->GetCursor().IsOk());
    EXPECT_EQ(chip.getRegister(1), 0x00); // back at the reset values

    // An arriving port makes the same attempt.
    chip.setRegister(1, 0x42, false);
    link->setStatus(Panel_PCBrivoCommunication::NoBrivo);
    App::instance->setStatus("");
    App::instance->getFrameMain()->onPortArrival();
    EXPECT_EQ(link->getStatusLabel()->GetLabel(), "DLL load err");
    EXPECT_EQ(statusText(), "Unable to Connect to Brivo");
    EXPECT_EQ(chip.getRegister(1), 0x00);
}

} // namespace
