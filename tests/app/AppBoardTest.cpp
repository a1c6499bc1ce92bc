// Start-up, Reconnect and device changes of the program against a simulated board.
#include "app/App.h"
#include "app/FrameMain.h"
#include "options/Option.h"
#include "panels/Panel_PCBrivoCommunication.h"

#include "GuiTest.h"
#include "PortDir.h"
#include "SimBoard.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

namespace {

using Bytes = std::vector<uint8_t>;
using guitest::Box;
using guitest::ExpectBox;

// Status bar field 0; with no board it carries the error text while the link panel shows "No
// Brivo".
wxString statusText()
{
    return App::instance->getFrameMain()->GetStatusBar()->GetStatusText(0);
}

wxString linkText()
{
    return App::instance->getFrameMain()->getPanel()->linkStatus->getStatusLabel()->GetLabel();
}

void clickReconnect()
{
    guitest::press(App::instance->getFrameMain()->getPanel()->linkStatus->FindWindow(3001));
}

// Compared byte for byte with the first request the board receives after start-up.
const Bytes kReset = {0x1E, 0x03, 0x8F, 0x00, 0xFF, 0x01, 0xAF};

TEST(AppBoard, ConnectsAndConfiguresTheTargets)
{
    linktest::PortDir ports;
    // Simulated board at COM number 2 of the port directory, as the port-number check below
    // expects.
    sim::SimBoard board(ports.path, 2);
    ASSERT_TRUE(wxTheApp->CallOnInit());
    EXPECT_EQ(statusText(), "Connected");
    EXPECT_EQ(linkText(), "Connected");
    EXPECT_EQ(App::instance->getChipIF().getPortNumber(), 2);
    const std::vector<Bytes> requests = board.requests();
    // Exactly nine requests, so any extra or missing exchange during start-up fails here.
    ASSERT_EQ(requests.size(), 9u);
    EXPECT_EQ(requests[0], kReset);
    EXPECT_EQ(board.targetConfig(0), 0x01); // "I2C(Std.)"
    // The seven other targets stay at 0x00.
    for (int n = 1; n < 8; ++n)
        EXPECT_EQ(board.targetConfig(n), 0x00) << n;
}

TEST(AppBoard, NoBoardAnswers)
{
    linktest::PortDir ports;
    std::vector<Box> boxes;
    bool started = false;
    // Start-up shows a modal box. wxTEST_DIALOG answers it with ExpectBox, which records it in
    // boxes so its text, caption and style can be checked.
    wxTEST_DIALOG(started = wxTheApp->CallOnInit(), ExpectBox(&boxes));
    ASSERT_TRUE(started);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Unable to Connect to Brivo");
    EXPECT_EQ(boxes[0].caption, "Unknown Brivo Controller");
    EXPECT_TRUE(boxes[0].style & wxICON_ERROR);
    EXPECT_EQ(statusText(), "Unable to Connect to Brivo");
    EXPECT_EQ(linkText(), "No Brivo");

    // Reconnect finds the board plugged in meanwhile, with a fresh port object.
    sim::SimBoard board(ports.path, 5);
    // The port directory is unchanged, so this Reconnect finds the board that now sits at COM5.
    clickReconnect();
    EXPECT_EQ(statusText(), "Connected");
    EXPECT_EQ(linkText(), "Connected");
    EXPECT_EQ(App::instance->getChipIF().getPortNumber(), 5);

    // And without a board again: the box, then "No Brivo".
    board.unplug();
    boxes.clear();
    // Reconnect after unplugging must show exactly one box again.
    wxTEST_DIALOG(clickReconnect(), ExpectBox(&boxes));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(linkText(), "No Brivo");
    EXPECT_EQ(statusText(), "Unable to Connect to Brivo");
}

TEST(AppBoard, TargetConfigurationRefused)
{
    linktest::PortDir ports;
    sim::SimBoard board(ports.path, 1);
    // Target 0 refuses its configuration. The link still counts as connected; only a box reports
    // the error.
    board.refuseTarget(0);
    std::vector<Box> boxes;
    wxTEST_DIALOG(wxTheApp->CallOnInit(), ExpectBox(&boxes));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Reconfigure Targets Error");
    EXPECT_EQ(statusText(), "Connected");
    EXPECT_EQ(linkText(), "Connected");
}

// Port devices appearing and vanishing in the port directory while the program runs.
TEST(AppBoard, DeviceChanges)
{
    linktest::PortDir ports;
    ASSERT_TRUE(wxTheApp->CallOnInit()); // --noboard: nothing connected yet
    EXPECT_EQ(linkText(), "");
    FrameMain* frame = App::instance->getFrameMain();
    ChipIF& chip = App::instance->getChipIF();
    bool watching = false;
    // startDeviceWatch runs from the event loop through CallAfter, and the test spins the loop
    // until it has run.
    frame->CallAfter([&] {
        frame->startDeviceWatch();
        watching = true;
    });
    ASSERT_TRUE(guitest::runLoopUntil([&] { return watching; }, 2000));

    // No Reconnect is pressed here; the device watch alone must notice the new board and connect
    // within 5 s.
    auto board = std::make_unique<sim::SimBoard>(ports.path, 4);
    ASSERT_TRUE(guitest::runLoopUntil([&] { return chip.isConnected(); }, 5000));
    EXPECT_EQ(chip.getPortNumber(), 4);
    EXPECT_EQ(linkText(), "Connected");

    // Another adapter comes and goes: the link is left alone.
    auto other = std::make_unique<sim::SimBoard>(ports.path, 7);
    // The predicate never holds, so runLoopUntil simply processes events for 300 ms in each state.
    guitest::runLoopUntil([] { return false; }, 300);
    other.reset();
    guitest::runLoopUntil([] { return false; }, 300);
    EXPECT_TRUE(chip.isConnected());
    EXPECT_EQ(chip.getPortNumber(), 4);

    // The board's adapter is pulled out.
    board->unplug();
    // hasPort rather than isConnected: the port object itself must be dropped after the unplug.
    ASSERT_TRUE(guitest::runLoopUntil([&] { return !chip.hasPort(); }, 3000));
    EXPECT_EQ(linkText(), "No Brivo");
    EXPECT_EQ(statusText(), "Unable to Connect to Brivo");
}

} // namespace
