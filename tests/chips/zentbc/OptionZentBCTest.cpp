// The ZentBC option set: its defaults, the LC89052T page and the receiver's words on target 6.
#include "chips/zentbc/OptionZentBC.h"
#include "model/ChipIF.h"
#include "options/OptionDialog.h"
#include "options/Settings.h"

#include "GuiTest.h"
#include "PageTest.h"

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/config.h>
#include <wx/filefn.h>
#include <wx/notebook.h>

namespace {

using pagetest::write;
using Requests = std::vector<std::string>;

// Every case starts from an empty settings store.
struct ZentBCOptions : ::testing::Test {
    // Deleting the object that Set(nullptr) hands back and removing the store file means no case
    // sees settings from an earlier one. Without this, the "Right-Justified" written for ZentB in
    // ModelsKeepTheirOwnChoices would still be there when the defaults are checked in
    // DefaultsWrittenOnFirstRun.
    void SetUp() override
    {
        delete wxConfigBase::Set(nullptr);
        if (wxFileExists(settings::storePath()))
            wxRemoveFile(settings::storePath());
    }
    static std::string stored(const char* group, const std::string& key)
    {
        // The key is built as "group/key". The "(absent)" fallback tells a key that was never
        // written apart from one holding an empty text.
        return Option::readSetting(std::string(group) + "/" + key, "(absent)");
    }
};

// The writes to the receiver that follow the eight target configurations.
Requests receiverWrites(const Requests& requests)
{
    // r.rfind("configure", 0) == 0 is a prefix test, so only the requests that don't start with
    // "configure" are kept. They stay in the order they were sent.
    Requests writes;
    for (const auto& r : requests)
        if (r.rfind("configure", 0) != 0)
            writes.push_back(r);
    return writes;
}

// Building a board for ZentC must write the defaults into the Option_ZentC group only. Target 6
// must then hold the configuration code 0x04.
TEST_F(ZentBCOptions, DefaultsWrittenOnFirstRun)
{
    pagetest::ModelBoard m("ZentC");
    ASSERT_TRUE(m.ok());
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"Target0/IfType", "I2C(Std.)"}, {"Target0/Address", "46"}, {"Target1/IfType", "Generic"},
        {"Target6/IfType", "CCB"},       {"Target6/Address", "00"}, {"Target7/IfType", "Generic"},
        {"Target6/PLL_SCK", "256 fs"},   {"Target6/XIN_SCK", "11.2896 MHz"},
        {"Target6/CK_OUT_Div", "1 / 1"}, {"Target6/Format", "IIS"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stored("Option_ZentC", c.key), c.value) << c.key;
    // No ZentB board was built here, so nothing may be written under ZentB's group.
    EXPECT_EQ(stored("Option_ZentB", "Target6/IfType"), "(absent)");
    EXPECT_EQ(m.board.targetConfig(6), 0x04);
}

// Each case stores four texts for target 6 and runs applyTargets again. The receiver words must
// come after the target configurations: one write to 0xE8, two to 0xE9, then one to 0xEA. The last
// case holds texts that match no item, and it must give the same words as the first row.
TEST_F(ZentBCOptions, ReceiverWordsAfterTheTargets)
{
    pagetest::ModelBoard m("ZentB");
    ASSERT_TRUE(m.ok());
    const struct {
        const char* pll;
        const char* xin;
        const char* div;
        const char* format;
        Requests writes;
    } cases[] = {
        {"256 fs", "11.2896 MHz", "1 / 1", "IIS",
         {write(0xE8, 0x00, 6), write(0xE9, 0x00, 6), write(0xE9, 0x01, 6), write(0xEA, 0x00, 6)}},
        {"512 fs / 2", "No X'tal", "1 / 2", "Right-Justified",
         {write(0xE8, 0x80, 6), write(0xE9, 0xE0, 6), write(0xE9, 0x04, 6), write(0xEA, 0x00, 6)}},
        {"384 fs", "22.5792 MHz", "1 / 1", "Left-Justified",
         {write(0xE8, 0x10, 6), write(0xE9, 0x20, 6), write(0xE9, 0x00, 6), write(0xEA, 0x00, 6)}},
        // Texts no item has: the flagged defaults' codes.
        {"", "13 MHz", "x", "I2S",
         {write(0xE8, 0x00, 6), write(0xE9, 0x00, 6), write(0xE9, 0x01, 6), write(0xEA, 0x00, 6)}},
    };
    Option* option = m.options.getCurrent();
    for (const auto& c : cases) {
        Option::writeSetting(option->makeKey("Target6/PLL_SCK"), c.pll, true);
        Option::writeSetting(option->makeKey("Target6/XIN_SCK"), c.xin, true);
        Option::writeSetting(option->makeKey("Target6/CK_OUT_Div"), c.div, true);
        Option::writeSetting(option->makeKey("Target6/Format"), c.format, true);
        // This drops the traffic from building the board and from earlier rows, so the checks
        // below see only this applyTargets call.
        m.takeRequests();
        EXPECT_TRUE(m.options.applyTargets(&m.chip));
        const Requests requests = m.takeRequests();
        // The twelve requests are the eight "configure" requests and the four receiver writes.
        EXPECT_EQ(requests.size(), 12u);
        EXPECT_EQ(receiverWrites(requests), c.writes) << c.pll << ", " << c.xin << ", " << c.div << ", " << c.format;
    }
}

TEST_F(ZentBCOptions, NoWordsWhenTheTargetsAreRefused)
{
    pagetest::ModelBoard m("ZentB");
    ASSERT_TRUE(m.ok());
    // The board refuses target 0 here. applyTargets must then report failure and send none of the
    // receiver's words.
    m.board.refuseTarget(0);
    EXPECT_FALSE(m.options.applyTargets(&m.chip));
    m.board.refuseTarget(-1);
    EXPECT_EQ(receiverWrites(m.takeRequests()), Requests{});

    // Once the chip is disconnected, not even the configuration requests may reach the board.
    m.chip.disconnect();
    EXPECT_FALSE(m.options.applyTargets(&m.chip));
    EXPECT_EQ(m.takeRequests(), Requests{});
}

// A refused word shows the register model's box; the other word is still sent and the
// configuration stands.
TEST_F(ZentBCOptions, RefusedWordsStillReportSuccess)
{
    pagetest::ModelBoard m("ZentB");
    ASSERT_TRUE(m.ok());
    // failRequestsFrom(1) makes the board fail requests from that point on.
    m.board.failRequestsFrom(1);
    std::vector<guitest::Box> boxes;
    bool applied = false;
    // wxTEST_DIALOG runs the call and expects exactly two modal boxes in order. Each ExpectBox
    // handler appends the box it saw, so both texts can be checked afterwards.
    wxTEST_DIALOG(applied = m.options.applyTargets(&m.chip), guitest::ExpectBox(&boxes), guitest::ExpectBox(&boxes));
    EXPECT_TRUE(applied);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Unable to Write register [addr=e8. cnt=02]");
    EXPECT_EQ(boxes[1].text, "Unable to Write register [addr=e9. cnt=02]");
    // Only two receiver writes are recorded here, 0xE8 with 0x00 and 0xE9 with 0x01, while the
    // call above still returned true.
    EXPECT_EQ(receiverWrites(m.takeRequests()), (Requests{write(0xE8, 0x00, 6), write(0xE9, 0x01, 6)}));
}

// Both models write their defaults to their own groups. Changing ZentB's Format to Right-Justified
// (code 4) must leave ZentC reporting its default's code, 1.
TEST_F(ZentBCOptions, ModelsKeepTheirOwnChoices)
{
    Option* zentB = Option::registry.find("ZentB");
    Option* zentC = Option::registry.find("ZentC");
    ASSERT_TRUE(zentB && zentC);
    zentB->writeDefaults();
    zentC->writeDefaults();
    Option::writeSetting(zentB->makeKey("Target6/Format"), "Right-Justified", true);
    EXPECT_EQ(zentB->choiceValue(Option_ZentBC::kFormat), 4);
    EXPECT_EQ(zentC->choiceValue(Option_ZentBC::kFormat), 1);
}

TEST_F(ZentBCOptions, DialogPageShowsAndStoresTheChoices)
{
    ChipIF chip;
    Option* option = Option::registry.find("ZentB");
    ASSERT_NE(option, nullptr);
    option->writeDefaults();
    Option::writeSetting(option->makeKey("Target6/XIN_SCK"), "24.576 MHz", true);
    // The dialog reads ZentB's settings, including the XIN text stored just above, when InitDialog
    // runs.
    OptionManager::Dialog dialog(nullptr, &chip, option);
    dialog.InitDialog();
    auto* notebook = static_cast<wxNotebook*>(dialog.FindWindow("notebook"));
    ASSERT_NE(notebook, nullptr);
    ASSERT_EQ(notebook->GetPageCount(), 2u);
    EXPECT_EQ(notebook->GetPageText(0), "Target Configuration");
    EXPECT_EQ(notebook->GetPageText(1), "LC89052T");

    std::vector<wxComboBox*> combos;
    // The combo boxes are collected in child order, and the index checks below rely on the page
    // creating them as PLL, XIN, divider, then format.
    for (wxWindow* child : notebook->GetPage(1)->GetChildren())
        if (auto* combo = dynamic_cast<wxComboBox*>(child))
            combos.push_back(combo);
    ASSERT_EQ(combos.size(), 4u);
    EXPECT_EQ(combos[0]->GetValue(), "256 fs");
    EXPECT_EQ(combos[1]->GetValue(), "24.576 MHz");
    EXPECT_EQ(combos[2]->GetValue(), "1 / 1");
    EXPECT_EQ(combos[3]->GetValue(), "IIS");
    EXPECT_TRUE(combos[1]->HasFlag(wxCB_READONLY));

    // Item 0 of the format box is the one stored as "Left-Justified". TransferDataFromWindow must
    // write it and keep the untouched XIN text as it is.
    combos[3]->SetSelection(0);
    EXPECT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_EQ(stored("Option_ZentB", "Target6/Format"), "Left-Justified");
    EXPECT_EQ(stored("Option_ZentB", "Target6/XIN_SCK"), "24.576 MHz");
}

} // namespace
