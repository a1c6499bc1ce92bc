// The Power Up/Down, Record, Playback and ALC pages of ZentB and ZentC against the simulated board.
#include "model/ChipIF.h"
#include "panels/PanelFactory.h"

#include "GuiTest.h"
#include "PageTest.h"

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include <fstream>

namespace {

using pagetest::Act;
using pagetest::write;
using Requests = std::vector<std::string>;

constexpr const char* kPower = "Power Up/Down";
// The four labels fix the order of characters in the string that times() returns.
const char* const kTimes[] = {"100/300 ms", "250/400 ms", "450/750 ms", "900/1500 ms"};

struct ZentBCPages : ::testing::Test {
    // Each case gets a fresh ZentB board, so register values never carry over between cases.
    pagetest::ModelBoard m{"ZentB"};

    void SetUp() override { ASSERT_TRUE(m.ok()); }

    // What the four time buttons show: 'x' checked, 'o' enabled, '-' disabled.
    std::string times()
    {
        std::string shown;
        for (const char* label : kTimes) {
            auto* button = m.find<wxRadioButton>(kPower, label);
            // A '?' marks a button that could not be found, so a missing control shows up in the
            // compared string instead of crashing the check.
            shown += !button ? '?' : button->GetValue() ? 'x' : button->IsEnabled() ? 'o' : '-';
        }
        return shown;
    }
    void capacitor(const char* item)
    {
        auto* combo = dynamic_cast<wxComboBox*>(m.page(kPower)->FindWindow(2001));
        ASSERT_NE(combo, nullptr);
        // FindString with true matches case-sensitively.
        guitest::select(combo, combo->FindString(item, true));
    }
    // A value arriving from elsewhere (a script, the register map, a read-back).
    void shadow(int reg, int value)
    {
        // Passing false keeps the value in the shadow, and notifyAll then refreshes the pages.
        // This imitates a change that did not come from the page.
        m.chip.setRegister(reg, static_cast<uint8_t>(value), false);
        m.chip.notifyAll(false);
    }
};

TEST_F(ZentBCPages, TabOrderOfTheFirstFourPages)
{
    const char* const titles[] = {"Power Up/Down", "Record", "Playback", "ALC"};
    ASSERT_GE(m.factory->getPageCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m.factory->getPage(i)->GetName(), titles[i]);
    // ZentB has no side panels.
    EXPECT_EQ(m.factory->getSidePanelCount(), 0);
}

TEST_F(ZentBCPages, CapacitorChoiceEnablesTimesWithoutWriting)
{
    // The starting view "ooo-" matches the 1uF column, where only the longest time is disabled.
    EXPECT_EQ(times(), "ooo-");
    const struct {
        const char* capacitor;
        const char* shown;
    } cases[] = {{"10uF", "--oo"}, {"4.7uF", "-ooo"}, {"2.2uF", "oooo"}, {"1uF", "ooo-"}};
    for (const auto& c : cases) {
        m.takeRequests();
        capacitor(c.capacitor);
        EXPECT_EQ(times(), c.shown) << c.capacitor;
        // A capacitor choice only enables and disables time buttons; it must send nothing.
        EXPECT_EQ(m.takeRequests(), Requests{}) << c.capacitor;
    }
}

TEST_F(ZentBCPages, TimeButtonWritesBothFieldsInOneWrite)
{
    const struct {
        const char* capacitor;
        int before; // register 0x7D
        const char* button;
        int after;
        const char* shown;
    } cases[] = {
        {"4.7uF", 0x00, "450/750 ms", 0x1C, "-oxo"},
        {"2.2uF", 0x00, "900/1500 ms", 0x70, "ooox"},
        {"4.7uF", 0x80, "450/750 ms", 0x9C, "-oxo"}, // HPCC stays
        {"1uF", 0x1C, "100/300 ms", 0x5C, "xoo-"},
    };
    // The capacitor and the time together choose a RES/PTM cell. For example, 450/750 ms with
    // 4.7uF gives 0x1C (RES 28, PTM 0), while 100/300 ms with 1uF gives 0x5C (RES 28, PTM 2). Both
    // fields go out in one write.
    for (const auto& c : cases) {
        capacitor(c.capacitor);
        // The earlier value sets bit 7 in the third row. 0x80 becomes 0x9C, which shows that HPCC
        // survives the write.
        shadow(0x7D, c.before);
        m.run({{kPower, Act::Select, c.button, "", {write(0x7D, c.after)}}});
        EXPECT_EQ(m.chip.getRegister(0x7D), c.after) << c.button;
        EXPECT_EQ(times(), c.shown) << c.capacitor << " " << c.button;
    }
}

TEST_F(ZentBCPages, PairToButtonAfterARefresh)
{
    const struct {
        int reg; // 0x7D
        const char* capacitor;
        const char* shown;
    } cases[] = {
        {0x3C, "2.2uF", "oxoo"}, // RES 28, PTM 1
        {0x3C, "1uF", "ooo-"},
        {0x10, "1uF", "oox-"},   // RES 16, PTM 0
        {0x10, "10uF", "--oo"},  // checked stays only where the pair matches
        {0x7C, "10uF", "--ox"},  // RES 28, PTM 3
        {0x1F, "10uF", "--oo"},  // no cell holds it
        {0x00, "1uF", "ooo-"},
    };
    for (const auto& c : cases) {
        shadow(0x7D, c.reg);
        // The register is set first and the capacitor changed after it. A button stays checked
        // only if the stored RES/PTM pair is a cell of the new capacitor's column. For example,
        // 0x10 is checked under 1uF but not under 10uF.
        capacitor(c.capacitor);
        EXPECT_EQ(times(), c.shown) << std::hex << c.reg << " " << c.capacitor;
    }
    // A read-back that leaves an unmatched pair unchecks all of them.
    capacitor("2.2uF");
    shadow(0x7D, 0x3C);
    ASSERT_EQ(times(), "oxoo");
    // A read-back of 0x01 gives a pair that no cell holds, so all four buttons lose their check.
    m.board.setReg(0, 0x7D, 0x01);
    EXPECT_TRUE(m.chip.readAll(false));
    EXPECT_EQ(times(), "oooo");
}

TEST_F(ZentBCPages, PowerScriptsRunFromTheWorkingDirectory)
{
    const wxString home = wxGetCwd();
    // The temporary file's name is reused for a directory once the file is removed.
    wxString dir = wxFileName::CreateTempFileName("zentbc");
    wxRemoveFile(dir);
    ASSERT_TRUE(wxMkdir(dir));
    ASSERT_TRUE(wxSetWorkingDirectory(dir));

    // Absent scripts: no box, no traffic.
    m.run({{kPower, Act::Press, "All Power ON", "", {}}, {kPower, Act::Press, "All Power OFF", "", {}}});

    // The scripts are looked up under Scripts/ZentBC relative to the working directory. While they
    // were absent above, pressing the buttons showed no box and sent nothing.
    ASSERT_TRUE(wxFileName::Mkdir(dir + "/Scripts/ZentBC", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    std::ofstream(std::string(dir.utf8_str()) + "/Scripts/ZentBC/power_on.csv") << "0x49, 0xFF\n0x7D, 0x1C\n";
    std::ofstream(std::string(dir.utf8_str()) + "/Scripts/ZentBC/power_off.csv") << "0x49, 0x00\n";
    capacitor("4.7uF");
    m.run({{kPower, Act::Press, "All Power ON", "", {write(0x49, 0xFF), write(0x7D, 0x1C)}}});
    // The page takes in the script's writes: 0xFF at 0x49 checks Analog bias, and 0x1C at 0x7D
    // with 4.7uF checks 450/750 ms.
    EXPECT_TRUE(m.find<wxCheckBox>(kPower, "Analog bias")->GetValue());
    EXPECT_EQ(times(), "-oxo");
    m.run({{kPower, Act::Press, "All Power OFF", "", {write(0x49, 0x00)}}});
    EXPECT_FALSE(m.find<wxCheckBox>(kPower, "Gain AMP R-ch (PG2, PG6)")->GetValue());

    // Restoring the working directory keeps later cases from resolving paths against the removed
    // temporary directory.
    wxSetWorkingDirectory(home);
    wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE);
}

TEST_F(ZentBCPages, PowerCheckBoxes)
{
    // Starting from zero, each box sets a single bit: bit 7 of 0x49, bit 1 of 0x48, bit 0 of 0x4A
    // and bit 4 of 0x52.
    m.run({
        {kPower, Act::Click, "Analog bias", "", {write(0x49, 0x80)}},
        {kPower, Act::Click, "Mixer R-ch (MXR)", "", {write(0x48, 0x02)}},
        {kPower, Act::Click, "Vcom", "", {write(0x4A, 0x01)}},
        {kPower, Act::Click, "Gain AMP L-ch (PG1, PG5)", "", {write(0x52, 0x10)}},
    });
}

// Typed levels take the nearest entry, the first of equal ones.
TEST_F(ZentBCPages, GainRowsWrittenByTypedLevels)
{
    // Both 29 and 100 give code 41, so 41 is the first code at ALV's top level. Sliding to 42
    // writes 42 directly. The 0.5 tie goes to the lower entry, code 12. ATL's -62 falls below the
    // slider and gives code 0. SRV's 5.9 rounds to code 63.
    m.run({
        {"Record", Act::Enter, "ALV", "29", {write(0x4F, 41)}},
        {"Record", Act::Enter, "ALV", "100", {write(0x4F, 41)}},
        {"Record", Act::Enter, "ALV", "0.5", {write(0x4F, 12)}},  // tie between 0 and +1 dB
        {"Record", Act::Leave, "ARV", "-30", {write(0x50, 0)}},
        {"Record", Act::Slide, "ALV", "42", {write(0x4F, 42)}},
        {"Playback", Act::Enter, "ATL", "-62", {write(0x44, 0)}}, // below the slider's range
        {"Playback", Act::Enter, "HLV", "-41", {write(0x40, 7)}},  // tie between -42 and -40
        {"Playback", Act::Enter, "SRV", "5.9", {write(0x43, 63)}},
    });
    auto* text = m.find<wxTextCtrl>("Playback", "ATL");
    auto* slider = m.find<wxSlider>("Playback", "ATL");
    ASSERT_TRUE(text && slider);
    // The typed text stays "-62" while the slider sits at 1. SRV is reformatted to "6.0", and ALV
    // at code 42 shows 29, the same level as code 41.
    EXPECT_EQ(text->GetValue(), "-62");
    EXPECT_EQ(slider->GetValue(), 1);
    EXPECT_EQ(m.find<wxTextCtrl>("Playback", "SRV")->GetValue(), "6.0");
    EXPECT_EQ(m.find<wxTextCtrl>("Record", "ALV")->GetValue(), "29");
}

TEST_F(ZentBCPages, CodesBeyondATableOrWithoutAnItem)
{
    // A code past the 48-entry table shows its raw number in the text, while the slider rests at
    // 42.
    shadow(0x4F, 50); // ALV has 64 codes, its table 48 entries
    EXPECT_EQ(m.find<wxSlider>("Record", "ALV")->GetValue(), 42);
    EXPECT_EQ(m.find<wxTextCtrl>("Record", "ALV")->GetValue(), "50");

    shadow(0x4A, 0x3C); // CMS 3, HPS 3
    EXPECT_EQ(m.find<wxComboBox>("Playback", "HPS")->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(m.find<wxComboBox>("Playback", "CMS")->GetStringSelection(), "OFF"); // keeps its item
    // 0x3C holds HPS code 3, which has no item. Choosing a CMS item must rewrite only CMS's bits,
    // giving 0x4C. HPS's 0x0C stays, and so does the empty selection.
    m.run({{"Playback", Act::Choose, "CMS", "Inverted HPOR", {write(0x4A, 0x4C)}}});
    EXPECT_EQ(m.find<wxComboBox>("Playback", "HPS")->GetSelection(), wxNOT_FOUND);
}

TEST_F(ZentBCPages, MutesAndOptions)
{
    // Writes to one register build on its current value. 0x51 goes 0x20 → 0x24, 0x4A goes 0x08 →
    // 0x0A, and 0x53 goes 0x80 → 0xA0 → 0xB0 → 0xB8 → 0xBB.
    m.run({
        {"Record", Act::Click, "RMUL|L-ch", "", {write(0x51, 0x20)}},
        {"Record", Act::Choose, "DSMC", "No wait", {write(0x51, 0x24)}},
        {"Playback", Act::Click, "HMUR|Mute", "", {write(0x41, 0x40)}},
        {"Playback", Act::Click, "PMUL|Mute", "", {write(0x44, 0x40)}},
        {"Playback", Act::Choose, "HPS", "Mono (Differential out)", {write(0x4A, 0x08)}},
        {"Playback", Act::Choose, "SPKS", "Mono", {write(0x4A, 0x0A)}},
        {"Playback", Act::Choose, "SPX", "+18 dB", {write(0x46, 0x0C)}},
        {"ALC", Act::Click, "Enable", "", {write(0x53, 0x80)}},
        {"ALC", Act::Choose, "RRTC", "13.6 s", {write(0x53, 0xA0)}},
        {"ALC", Act::Choose, "RATC", "2 ms", {write(0x53, 0xB0)}},
        {"ALC", Act::Choose, "RCP", "-12 dB", {write(0x53, 0xB8)}},
        {"ALC", Act::Choose, "RLV", "+24 dB", {write(0x53, 0xBB)}},
    });
}

} // namespace
