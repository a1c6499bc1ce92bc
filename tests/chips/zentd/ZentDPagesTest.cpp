// The ZentD pages against the simulated board: what each control writes, and what it shows.
#include "chips/zentd/PowerColumns.h"
#include "model/ChipIF.h"
#include "panels/PanelFactory.h"

#include "GuiTest.h"
#include "PageTest.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

using pagetest::Act;
using pagetest::write;

// Cases run in order on one board, so each write carries what the cases before it left.
TEST(ZentDPages, EachControlWritesItsOwnBits)
{
    pagetest::ModelBoard m("ZentD");
    ASSERT_TRUE(m.ok());
    // Each row gives a page, an action, a control, an input text and the writes expected. In 0x40,
    // sliding GAL to 12 writes 0x0C, and the mute box adds 0x40 to make 0x4C. Entering 35 then
    // clamps to code 42, which is 0x2A, and with mute that gives 0x6A. In 0x5A, SRL's 0x80 stays
    // when SLR adds 0x10, giving 0x90. In 0x5F, AIN2R's 0x10 joins AIN2L's 0x02 to make 0x12.
    m.run({
        {"Power Control", Act::Click, "AIN2L", "", {write(0x5F, 0x02)}},
        {"Power Control", Act::Click, "AIN2R", "", {write(0x5F, 0x12)}},
        {"Power Control", Act::Click, "Mic Bias", "", {write(0x60, 0x80)}},

        {"Record/ALC", Act::Slide, "GAL", "12", {write(0x40, 0x0C)}},
        {"Record/ALC", Act::Click, "RMUL|Mute", "", {write(0x40, 0x4C)}},
        {"Record/ALC", Act::Enter, "GAL", "35", {write(0x40, 0x6A)}},  // beyond +30: code 42
        {"Record/ALC", Act::Leave, "GAR", "-20", {write(0x41, 0x00)}}, // below -12: code 0
        {"Record/ALC", Act::Select, "Disabe", "", {write(0x42, 0x08)}},
        {"Record/ALC", Act::Select, "Enable", "", {write(0x42, 0x00)}},
        {"Record/ALC", Act::Choose, "RATC", "2 ms", {write(0x43, 0x01)}},
        {"Record/ALC", Act::Choose, "PLV", "+24 dB", {write(0x44, 0x80)}},
        {"Record/ALC", Act::Click, "ALC0|Enable", "", {write(0x44, 0x81)}},

        {"Playback", Act::Enter, "EMO", "-46", {write(0x4A, 0x17)}}, // as near -49 as -43: the lower code
        {"Playback", Act::Enter, "EMO", "-70", {write(0x4A, 0x00)}}, // code 0, below the slider's 17
        {"Playback", Act::Slide, "EPR", "40", {write(0x51, 0x28)}},
        {"Playback", Act::Enter, "ATL", "0", {write(0x52, 0x3F)}},
        {"Playback", Act::Click, "PMUR|Mute", "", {write(0x53, 0x40)}},

        // The two lists give the same text different values.
        {"Analog to Analog", Act::Choose, "SRL", "AIN L-ch", {write(0x5A, 0x80)}},
        {"Analog to Analog", Act::Choose, "SLR", "AIN L-ch", {write(0x5A, 0x90)}},
        {"Analog to Analog", Act::Choose, "SMO", "AIN3 R-ch", {write(0x5B, 0x02)}},
        {"Analog to Analog", Act::Click, "4", "", {write(0x5B, 0x22)}},
        {"Analog to Analog", Act::Choose, "GRL", "0 dB", {write(0x5D, 0x38)}},

        {"Audio Interface", Act::Choose, "RFM", "Left Justified", {write(0x45, 0x40)}},
        {"Audio Interface", Act::Choose, "BIT0", "16 bit", {write(0x45, 0x41)}},
        {"Audio Interface", Act::Choose, "MSR", "101", {write(0x46, 0x05)}},
        {"Audio Interface", Act::Choose, "LCAD", "Forced Low", {write(0x47, 0x40)}},
        {"Audio Interface", Act::Choose, "EVT", "1/8 fs", {write(0x47, 0x44)}},
        {"Audio Interface", Act::Choose, "NPR", "111111", {write(0x48, 0x3F)}},

        {"GPIO", Act::Click, "GPO1", "", {write(0x58, 0x10)}},

        {"Misc", Act::Choose, "DEM", "48 kHz", {write(0x55, 0x03)}},
        {"Misc", Act::Choose, "DFQ", "110", {write(0x56, 0x0C)}},
        {"Misc", Act::Choose, "SREL", "Enable", {write(0x56, 0x1C)}},
    });
}

TEST(ZentDPages, GainRowsShowTheirTables)
{
    pagetest::ModelBoard m("ZentD");
    ASSERT_TRUE(m.ok());
    // After the reset the volume sliders stand at their minimum, the texts at code 0.
    EXPECT_EQ(m.find<wxSlider>("Playback", "EHL")->GetValue(), 17);
    EXPECT_EQ(m.find<wxTextCtrl>("Playback", "EHL")->GetValue(), "-70");
    EXPECT_EQ(m.find<wxTextCtrl>("Playback", "ATR")->GetValue(), "-63");
    EXPECT_EQ(m.find<wxTextCtrl>("Record/ALC", "GAL")->GetValue(), "-12");

    // The code is the value the field is set to; the slider and text columns are what the row must
    // then show. For GAR at 50, the slider is held at its top, 42, while the text falls back to
    // the raw code.
    const struct {
        const char* page;
        const char* field;
        int code;
        int slider;
        const char* text;
    } cases[] = {
        {"Record/ALC", "GAL", 12, 12, "0"},
        {"Record/ALC", "GAR", 42, 42, "30"},
        {"Record/ALC", "GAR", 50, 42, "50"}, // no table entry: the code itself
        {"Playback", "EMN", 23, 23, "-49"},
        {"Playback", "EMN", 24, 24, "-43"},
        {"Playback", "ERO", 33, 33, "-24"},
        {"Playback", "EHR", 63, 63, "6"},
        {"Playback", "ATL", 40, 40, "-23"},
    };
    // Each case changes the field through the model, then notifies all views so the controls
    // redraw from the cache.
    for (const auto& c : cases) {
        m.chip.setBits(c.field, c.code, false);
        m.chip.notifyAll(false);
        EXPECT_EQ(m.find<wxSlider>(c.page, c.field)->GetValue(), c.slider) << c.field << " " << c.code;
        EXPECT_EQ(m.find<wxTextCtrl>(c.page, c.field)->GetValue(), c.text) << c.field << " " << c.code;
    }

    // The text follows the thumb; only its release writes.
    EXPECT_TRUE(m.perform("Playback", Act::Drag, "EPL", "30"));
    EXPECT_EQ(m.find<wxTextCtrl>("Playback", "EPL")->GetValue(), "-31");
    EXPECT_TRUE(m.takeRequests().empty());
}

TEST(ZentDPages, ScriptLineTicksPowerBoxesInTwoGroups)
{
    pagetest::ModelBoard m("ZentD");
    ASSERT_TRUE(m.ok());
    // A one-line script of register and value is written to the temp directory, run, and deleted
    // at once.
    const std::string path = (std::filesystem::temp_directory_path() / "zentd-power.csv").string();
    std::ofstream(path) << "0x61, 0xFF\n";
    ASSERT_TRUE(m.chip.runScript(path));
    std::remove(path.c_str());
    // The script's line reaches the board unchanged as one write.
    EXPECT_EQ(m.takeRequests(), std::vector<std::string>{write(0x61, 0xFF)});

    // After 0xFF lands in 0x61, the first list of boxes must be ticked and the second must stay
    // clear, so the boxes fall into two groups.
    for (const char* ticked : {"Bias (for whole analog portion)", "DAC L-ch", "DAC R-ch", "SXL", "SXR", "XLO",
                               "XRO", "XMO"})
        EXPECT_TRUE(m.find<wxCheckBox>("Power Control", ticked)->GetValue()) << ticked;
    for (const char* clear : {"Vcom (fow whole analog portion)", "ADC L-ch (w/PG4)", "Mic Bias", "SMO", "Headphone"})
        EXPECT_FALSE(m.find<wxCheckBox>("Power Control", clear)->GetValue()) << clear;
    // The tool tip gives the field, then the register in decimal with the bit. Register 96 is
    // 0x60, the register the Mic Bias click wrote 0x80 to.
    EXPECT_EQ(m.find<wxCheckBox>("Power Control", "Mic Bias")->GetToolTipText(), "PMCB: Register 96 bit7");
}

// A table that starts with a break, has two breaks in a row, a spacer and a box without a field.
TEST(ZentDPages, PowerColumnsFromATable)
{
    pagetest::ModelBoard m("ZentD");
    ASSERT_TRUE(m.ok());
    // An extra page on the board's frame that holds only the columns under test.
    auto* page = new PanelBase(m.frame, &m.chip, "Columns", wxVERTICAL, wxALL, 6);
    auto* group = new wxBoxSizer(wxVERTICAL);
    page->GetSizer()->Add(group);
    // Rows pair a label with a field name. A null label is a column break, an empty field makes a
    // box with no field, and a labelled row with a null field is the spacer.
    const ChipGUI_ZentD::PowerBitItem table[] = {
        {nullptr, nullptr}, {"Spare", ""}, {"Gap", nullptr}, {"Bias", "PBIS"},
        {nullptr, nullptr}, {nullptr, nullptr}, {"Vcom", "PCOM"},
    };
    // 7 is the table's row count.
    ChipGUI_ZentD::addPowerColumns(page, group, table, 7);

    ASSERT_EQ(group->GetItemCount(), 1u);
    wxSizer* columns = group->GetItem(size_t{0})->GetSizer();
    ASSERT_NE(columns, nullptr);
    // The leading break opens no column. Spare, Gap and Bias fill the first column, the double
    // break leaves the second empty, and Vcom alone fills the third, giving 3, 0 and 1 items.
    ASSERT_EQ(columns->GetItemCount(), 3u);
    const size_t items[] = {3, 0, 1};
    for (size_t c = 0; c < 3; ++c) {
        wxSizerItem* column = columns->GetItem(c);
        // Every column carries wxLEFT; each has a border of 16 except the first, which has none.
        EXPECT_EQ(column->GetBorder(), c == 0 ? 0 : 16) << c;
        EXPECT_TRUE(column->GetFlag() & wxLEFT) << c;
        EXPECT_EQ(column->GetSizer()->GetItemCount(), items[c]) << c;
    }
    wxSizer* first = columns->GetItem(size_t{0})->GetSizer();
    EXPECT_EQ(first->GetItem(size_t{0})->GetBorder(), 0);
    EXPECT_TRUE(first->GetItem(1)->IsSpacer());
    EXPECT_EQ(first->GetItem(2)->GetBorder(), 4); // a spacer does not make the next box the first

    // The box without a field toggles and writes nothing, also across a refresh.
    auto* spare = static_cast<wxCheckBox*>(first->GetItem(size_t{0})->GetWindow());
    // Drops the requests queued so far, so only the clicks below are counted.
    m.takeRequests();
    guitest::click(spare);
    m.chip.flush(false);
    EXPECT_TRUE(m.takeRequests().empty());
    EXPECT_TRUE(spare->GetValue());
    // Bias, field PBIS, writes 0x80 to 0x61, and the Spare box keeps its tick through the update
    // that write causes.
    guitest::click(static_cast<wxCheckBox*>(first->GetItem(2)->GetWindow()));
    EXPECT_EQ(m.takeRequests(), std::vector<std::string>{write(0x61, 0x80)});
    EXPECT_TRUE(spare->GetValue());
}

} // namespace
