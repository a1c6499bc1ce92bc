// The main window as the engineer uses it, started with --noboard (one start for all cases).
#include "app/App.h"
#include "app/FrameMain.h"
#include "app/FrameRegisterMap.h"
#include "panels/Panel_PCBrivoCommunication.h"
#include "panels/Panel_RegisterMap.h"

#include "GuiTest.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include <fstream>

namespace {

// All cases share one program start and the windows and register values each case leaves behind.
// The function-local flag keeps OnInit from running a second time, and it stays false when OnInit
// fails, so a later set-up tries again.
struct AppWindow : ::testing::Test {
    static void SetUpTestSuite()
    {
        static bool started = false;
        if (!started)
            started = wxTheApp->CallOnInit();
    }
    FrameMain* frame() { return App::instance->getFrameMain(); }
    ChipIF& chip() { return App::instance->getChipIF(); }
    // Delivers a menu command to the frame's own handler and returns after it has run, as a real
    // menu choice would. The int carries the new check state, which matters only for the checkable
    // Register Map item (1006).
    void menu(int id, bool checked = false)
    {
        wxCommandEvent ev(wxEVT_MENU, id);
        ev.SetEventObject(frame());
        ev.SetInt(checked);
        frame()->GetEventHandler()->ProcessEvent(ev);
    }
    // Asks the frame's update-UI handler for item 1006 and reports whether it checked the item. If
    // no handler answers, the event stays unchecked and this returns false.
    bool registerMapChecked()
    {
        wxUpdateUIEvent ev(1006);
        ev.SetEventObject(frame());
        frame()->GetEventHandler()->ProcessEvent(ev);
        return ev.GetChecked();
    }
    std::string home() { return std::getenv("HOME"); }
};

TEST_F(AppWindow, FixedFrameWithItsMenusAndStatus)
{
    EXPECT_EQ(frame()->GetTitle(), "Unknown Brivo Controller");
    EXPECT_EQ(frame()->GetSize(), wxSize(780, 760));
    EXPECT_FALSE(frame()->HasFlag(wxRESIZE_BORDER));
    EXPECT_FALSE(frame()->HasFlag(wxMAXIMIZE_BOX));
    EXPECT_EQ(frame()->GetStatusBar()->GetFieldsCount(), 1);
    EXPECT_EQ(frame()->GetStatusBar()->GetStatusText(0), "No Brivo");
    wxMenuBar* bar = frame()->GetMenuBar();
    ASSERT_EQ(bar->GetMenuCount(), 2u);
    EXPECT_EQ(bar->GetMenuLabel(0), "&File");
    EXPECT_EQ(bar->GetMenuLabel(1), "&Window");
    const struct {
        int id;
        const char* label;
    } items[] = {{1001, "&Load Script..."}, {1002, "&Save Snapshot..."}, {1003, "E&xit"},
                 {1006, "&Register Map..."}, {1004, "&Option..."}, {1005, "&About..."}};
    for (const auto& item : items) {
        ASSERT_NE(bar->FindItem(item.id), nullptr) << item.id;
        EXPECT_EQ(bar->FindItem(item.id)->GetItemLabel(), item.label);
    }
    EXPECT_TRUE(bar->FindItem(1006)->IsCheckable());
    // Before any connection attempt the link status is empty.
    EXPECT_EQ(frame()->getPanel()->linkStatus->getStatusLabel()->GetLabel(), "");
}

TEST_F(AppWindow, RegisterMapShownFromTheMenuAndHiddenWhenClosed)
{
    FrameRegisterMap* map = frame()->getRegisterMap();
    EXPECT_FALSE(map->IsShown());
    EXPECT_FALSE(registerMapChecked());
    menu(1006, true);
    EXPECT_TRUE(map->IsShown());
    EXPECT_TRUE(registerMapChecked());
    // The predicate never holds, so the event loop runs for the whole timeout.
    guitest::runLoopUntil([] { return false; }, 200); // let the toolkit finish showing it
    map->Close();
    guitest::pump();
    EXPECT_FALSE(map->IsShown());
    EXPECT_EQ(frame()->getRegisterMap(), map); // hidden, not destroyed
    EXPECT_FALSE(registerMapChecked());
}

TEST_F(AppWindow, ScriptAndSnapshotThroughTheFilePrompts)
{
    const std::string script = home() + "/menu-script.csv";
    // Three lines: a sleep, then writes of 0x5A to register 1 and 0x11 to register 2.
    std::ofstream(script) << "sleep, 1\n0x01, 0x5A\n0x02, 0x11\n";
    // While the script runs both frames are disabled.
    struct WhileBusy final : ChipIF::ObserverEx {
        FrameMain* main;
        std::vector<bool> enabled;
        void onProgress(const std::string&, const std::string&) override
        {
            enabled.push_back(main->IsEnabled() || main->getRegisterMap()->IsEnabled());
        }
    } busy;
    busy.main = frame();
    chip().addObserver(&busy);
    // Chooses the script menu item and answers the file dialog it opens with the script's path.
    // The macro fails if that dialog does not appear.
    wxTEST_DIALOG(menu(1001), guitest::ChooseFile(script));
    // The observer lives on the stack, so it is removed as soon as the script returns, leaving the
    // chip no pointer to it.
    chip().removeObserver(&busy);
    EXPECT_EQ(busy.enabled, (std::vector<bool>{false, false}));
    // The sample model has no window: the first line changes the shadow and the script stops.
    EXPECT_EQ(chip().getRegister(1), 0x5A);
    EXPECT_EQ(chip().getRegister(2), 0x00);
    EXPECT_TRUE(frame()->IsEnabled());

    const std::string snapshot = home() + "/snapshot.csv";
    wxTEST_DIALOG(menu(1002), guitest::ChooseFile(snapshot));
    std::ifstream in(snapshot);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // One line for each of the sample model's four registers: address, then value, both as 0x with
    // two upper-case hex digits. Register 1 still holds 0x5A from the script.
    EXPECT_EQ(text, "0x00, 0x00\n0x01, 0x5A\n0x02, 0x00\n0x03, 0x00\n");
    wxTEST_DIALOG(menu(1001), wxExpectModal<wxFileDialog>("", wxID_CANCEL));
}

TEST_F(AppWindow, RegisterMapCellsAndColours)
{
    Panel_RegisterMap* map = frame()->getRegisterMap()->getMapPanel();
    wxGrid* grid = map->getGrid();
    // Columns: 0 is the decimal address, 1 the two-digit hex address, 2 the field name, 3 the
    // value in hex, and 4 to 11 the bits from bit 7 down to bit 0.
    ASSERT_EQ(grid->GetNumberRows(), 4);
    EXPECT_EQ(grid->GetCellValue(1, 0), "1");
    EXPECT_EQ(grid->GetCellValue(1, 1), "01");
    EXPECT_EQ(grid->GetCellValue(3, 2), "Dummy3");
    EXPECT_EQ(grid->GetCellValue(1, 4), "VECA[7]");
    EXPECT_EQ(grid->GetCellValue(1, 11), "VECA[0]");
    // Sets a value cell and sends the cell-changed event that the grid editor would send on
    // commit.
    const auto edit = [&](int row, const char* text) {
        grid->SetCellValue(row, 3, text);
        wxGridEvent ev(grid->GetId(), wxEVT_GRID_CELL_CHANGED, grid, row, 3);
        grid->GetEventHandler()->ProcessEvent(ev);
    };
    const wxColour red(238, 0, 0), green(0, 204, 0), black(0, 0, 0);
    edit(1, "a5");
    EXPECT_EQ(chip().getRegister(1), 0xA5);
    EXPECT_EQ(grid->GetCellValue(1, 3), "A5");
    EXPECT_EQ(grid->GetCellTextColour(1, 3), red);
    EXPECT_EQ(grid->GetCellFont(1, 3).GetWeight(), wxFONTWEIGHT_BOLD);
    // Column 11 - k shows bit k. 0xA5 is 1010 0101, so columns 4, 6, 9 and 11 (bits 7, 5, 2 and 0)
    // are green and the rest are black.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(grid->GetCellTextColour(1, 11 - k), (0xA5 >> k) & 1 ? green : black) << k;
    // A refresh without the changed flag takes the red, bold mark off the value cell.
    chip().notifyAll(false);
    EXPECT_EQ(grid->GetCellTextColour(1, 3), black);
    EXPECT_EQ(grid->GetCellFont(1, 3).GetWeight(), wxFONTWEIGHT_NORMAL);
    EXPECT_EQ(grid->GetCellTextColour(1, 4), green); // bit cells of unchanged registers keep their look

    // An entry wider than a byte ends as 0xFF, and the cell is rewritten with two digits.
    edit(2, "1FF");
    EXPECT_EQ(chip().getRegister(2), 0xFF);
    EXPECT_EQ(grid->GetCellValue(2, 3), "FF");
    edit(2, "0x3c");
    EXPECT_EQ(chip().getRegister(2), 0x3C);
    // Text that is not hex writes nothing, and the cell keeps what was typed.
    edit(2, "xyz");
    EXPECT_EQ(chip().getRegister(2), 0x3C);
    EXPECT_EQ(grid->GetCellValue(2, 3), "xyz");
}

TEST_F(AppWindow, AboutBoxWithoutABoard)
{
    bool shown = false;
    // Checks the About dialog while it is modal: its title, plus one child label showing the link
    // status and one showing the model's title with its version. Returning OK closes it.
    class ExpectAbout : public wxExpectModalBase<wxDialog, ExpectAbout> {
    public:
        explicit ExpectAbout(bool* shown) : shown(shown) {}

    protected:
        int OnInvoked(wxDialog* dialog) const override
        {
            *shown = dialog->GetTitle() == "About";
            bool portLine = false, title = false;
            for (wxWindow* child : dialog->GetChildren()) {
                portLine |= child->GetLabel() == "Unable to Connect to Brivo";
                title |= child->GetLabel() == "Unknown Brivo Controller version 11112008a";
            }
            EXPECT_TRUE(portLine && title);
            return wxID_OK;
        }

    private:
        bool* shown;
    };
    wxTEST_DIALOG(menu(1005), ExpectAbout(&shown));
    EXPECT_TRUE(shown);
}

// Leaves a picture of the main window in the build tree for a person to look at.
TEST_F(AppWindow, Screenshot)
{
    // Shows and raises the window and lets the event loop paint it. It then copies the window's
    // screen area into a bitmap and saves it as a PNG in the working directory.
    const auto capture = [](wxTopLevelWindow* window, const char* name) {
        window->Show();
        window->Raise();
        guitest::runLoopUntil([] { return false; }, 300);
        const wxRect rect = window->GetScreenRect();
        wxBitmap shot(rect.GetSize());
        {
            wxScreenDC screen;
            wxMemoryDC memory(shot);
            memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
        }
        const wxString path = wxFileName::GetCwd() + "/" + name;
        EXPECT_TRUE(shot.SaveFile(path, wxBITMAP_TYPE_PNG));
        std::printf("picture: %s\n", static_cast<const char*>(path.utf8_str()));
    };
    capture(frame(), "main-window.png");
}

} // namespace
