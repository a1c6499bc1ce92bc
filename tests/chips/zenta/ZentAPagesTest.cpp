// The four ZentA pages bound to core validators: what each kind of control writes, what the
// pages show at the reset values, and values that have no item.
#include "panels/PanelFactory.h"

#include "GuiTest.h"
#include "PageTest.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include <set>
#include <string>

namespace {

using pagetest::Act;
using pagetest::write;

// Unlike the zentatest fixture, this show leaves queued requests in place, so a case can check
// that a refresh sends nothing.
struct ZentAPages : ::testing::Test {
    pagetest::ModelBoard m{"ZentA"};
    void SetUp() override { ASSERT_TRUE(m.ok()); }

    // The text the page's combo box for that field shows.
    wxString shown(const char* page, const char* field) { return m.find<wxComboBox>(page, field)->GetValue(); }
    // Whether the check box found by that key is ticked.
    bool ticked(const char* page, const std::string& key) { return m.find<wxCheckBox>(page, key)->GetValue(); }
    // A register value staged in the shadow and shown, as a read-back would.
    void show(int address, int value)
    {
        m.chip.setRegister(address, static_cast<uint8_t>(value), false);
        m.chip.notifyAll(false);
    }
};

// Page titles used to look up the pages; find and page search by them.
constexpr const char* kAudio = "Audio I/F";
constexpr const char* kGpio = "GPIO && AMUTE Setting";
constexpr const char* kAdc = "ADC Setting";
constexpr const char* kDac = "DAC Setting";

TEST_F(ZentAPages, PagesInTabOrderAndResetControlBeside)
{
    const char* titles[] = {kAudio, kGpio, kAdc, kDac};
    int at = 0;
    // Other pages may sit between these four; at moves on only when the next expected title
    // appears, so at ends at 4 only if the four come in this order.
    for (int i = 0; i < m.factory->getPageCount() && at < 4; ++i)
        if (m.factory->getPage(i)->GetName() == titles[at])
            ++at;
    EXPECT_EQ(at, 4) << "the four pages are not in tab order";
    // Reset Control is the only side panel.
    ASSERT_EQ(m.factory->getSidePanelCount(), 1);
    EXPECT_EQ(m.factory->getSidePanel(0)->GetLabel(), "Reset Control");
}

TEST_F(ZentAPages, AudioIFAtReset)
{
    // Ports 1 to 6 have the same controls, so each key and item text is built from the port
    // number.
    for (int p = 1; p <= 6; ++p) {
        const std::string n = std::to_string(p);
        EXPECT_EQ(shown(kAudio, ("SCS" + n).c_str()), "Input SCK" + n);
        EXPECT_EQ(shown(kAudio, ("LBS" + n).c_str()), "Input BCK" + n + "/LRCK" + n);
        EXPECT_EQ(shown(kAudio, ("DTS" + n).c_str()), "Input DATA" + n);
        EXPECT_TRUE(ticked(kAudio, "SCK" + n + " Output disable"));
        EXPECT_FALSE(ticked(kAudio, "LRCK" + n + "/BCK" + n + " disable"));
    }
    EXPECT_EQ(shown(kAudio, "GP1S"), "Input GPIO1");
    EXPECT_EQ(shown(kAudio, "GP2S"), "Input GPIO2");
    EXPECT_NE(m.find<wxStaticText>(kAudio, "BCK2/LRCK2 (MUX_P2BL)"), nullptr);
    // Register 107 is 0x6B, the register that LBS5 writes below.
    EXPECT_EQ(m.find<wxComboBox>(kAudio, "LBS5")->GetToolTipText(), "LBS5: Register 107 bit3-0");
}

TEST_F(ZentAPages, AudioIFWrites)
{
    // GP2S and GP1S share 0x76: it starts at 0x76, GP2S makes it 0xA6, and GP1S then sets bit 0 on
    // top of that, giving 0xA7.
    m.run({
        // The low half of 0x6B; LBS6 above it keeps its 5.
        {kAudio, Act::Choose, "LBS5", "Output from ADC34", {write(0x6B, 0x59)}},
        {kAudio, Act::Choose, "SCS2", "Output SCK6", {write(0x67, 0x50)}},
        {kAudio, Act::Choose, "DTS4", "Output DATA from ADC12", {write(0x69, 0x82)}},
        {kAudio, Act::Choose, "GP2S", "Use GPIO Fuction", {write(0x76, 0xA6)}},
        {kAudio, Act::Choose, "GP1S", "Output GPIO2", {write(0x76, 0xA7)}},
        {kAudio, Act::Click, "SCK1 Output disable", "", {write(0x21, 0x3E)}},
        {kAudio, Act::Click, "LRCK6/BCK6 disable", "", {write(0x22, 0x20)}},
    });
}

TEST_F(ZentAPages, AudioIFValueWithoutAnItem)
{
    // A value with no item leaves the combo box with no selection and empty text, while SCS2 in
    // the same register still shows its item.
    show(0x67, 0x16); // SCS1 = 6
    auto* combo = m.find<wxComboBox>(kAudio, "SCS1");
    EXPECT_EQ(combo->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(combo->GetValue(), "");
    EXPECT_EQ(shown(kAudio, "SCS2"), "Input SCK2");
    // Showing a value never writes it back.
    EXPECT_TRUE(m.takeRequests().empty());
}

TEST_F(ZentAPages, GPIOAtReset)
{
    // All three GPIO function fields show the same item at reset.
    for (const char* field : {"GSL1", "GSL2", "GSL3"})
        EXPECT_EQ(shown(kGpio, field), "No Assigned and Input Mode") << field;
    EXPECT_FALSE(ticked(kGpio, "GBP4"));
    EXPECT_FALSE(ticked(kGpio, "GBP5"));
    for (const char* field : {"GPO1", "GPO2", "GPO3"}) {
        // Radio buttons are keyed as field|label, one pair for each GPO.
        EXPECT_TRUE(m.find<wxRadioButton>(kGpio, std::string(field) + "|\"L\" level")->GetValue()) << field;
        EXPECT_FALSE(m.find<wxRadioButton>(kGpio, std::string(field) + "|\"H\" level")->GetValue()) << field;
    }
    EXPECT_FALSE(ticked(kGpio, "Digital Input (DAC12)"));
    EXPECT_FALSE(ticked(kGpio, "Digital Input (DAC34)"));
    // All six output boxes are ticked at reset.
    for (const char* box : {"Headphone Output Rch", "Headphone Output Lch", "Line Output2 Rch", "Line Output2 Lch",
                            "Line Output1 Rch", "Line Output1 Lch"})
        EXPECT_TRUE(ticked(kGpio, box)) << box;
    // Register 11 is 0x0B, the register GSL3 writes below.
    EXPECT_EQ(m.find<wxComboBox>(kGpio, "GSL3")->GetToolTipText(), "GSL3: Register 11 bit4-0");
}

TEST_F(ZentAPages, GPIOWrites)
{
    // The GPO levels share 0x08 and add up: GPO2 high gives 0x02, GPO3 high gives 0x06, and GPO2
    // low gives 0x04. The bypass box adds 0x80 to 0x0A's 0x07.
    m.run({
        {kGpio, Act::Choose, "GSL3", "Output Register Data to GPO2 pin", {write(0x0B, 0x09)}},
        {kGpio, Act::Choose, "GSL2", "Zero Flag Output for Digital Input (DAC12&&DAC34)", {write(0x0A, 0x07)}},
        {kGpio, Act::Select, "GPO2|\"H\" level", "", {write(0x08, 0x02)}},
        {kGpio, Act::Select, "GPO3|\"H\" level", "", {write(0x08, 0x06)}},
        {kGpio, Act::Select, "GPO2|\"L\" level", "", {write(0x08, 0x04)}},
        {kGpio, Act::Click, "Bypass GPIO2 pin Input to DAC34", "", {write(0x0A, 0x87)}},
        {kGpio, Act::Click, "Digital Input (DAC12)", "", {write(0x13, 0xBF)}},
        {kGpio, Act::Click, "Line Output1 Lch", "", {write(0x13, 0xBE)}},
    });
    // Each GPO's buttons are a group of their own.
    EXPECT_TRUE(m.find<wxRadioButton>(kGpio, "GPO1|\"L\" level")->GetValue());
    // GPO3 stays high after GPO2 is set low.
    EXPECT_TRUE(m.find<wxRadioButton>(kGpio, "GPO3|\"H\" level")->GetValue());
}

// The two identical "Buffer Logic" items carry 15 and 16; a code without an item keeps the selection.
TEST_F(ZentAPages, GPIOFunctionCodes)
{
    // Item index and written code agree up to 16 but not beyond: index 18 writes 0x12.
    auto* combo = m.find<wxComboBox>(kGpio, "GSL1");
    // Each index is selected with queued requests drained first, so only its own write is
    // compared.
    for (const auto& [index, code] : {std::pair{15, 0x0F}, std::pair{16, 0x10}, std::pair{18, 0x12}}) {
        m.takeRequests();
        guitest::select(combo, index);
        EXPECT_EQ(m.takeRequests(), std::vector<std::string>{write(0x09, code)}) << index;
    }
    // Code 19 has no item, so the combo box keeps index 18 from the last selection, and nothing is
    // written.
    show(0x09, 19);
    EXPECT_EQ(combo->GetSelection(), 18);
    EXPECT_TRUE(m.takeRequests().empty());
}

TEST_F(ZentAPages, ADCSettingAtReset)
{
    // ADC12's clocks come from port 1 and ADC34's from port 2 at reset.
    EXPECT_EQ(shown(kAdc, "A12SC"), "Select SCK from port 1");
    EXPECT_EQ(shown(kAdc, "A12LB"), "Select BCK/LRCK from port 1");
    EXPECT_EQ(shown(kAdc, "A34SC"), "Select SCK from port 2");
    EXPECT_EQ(shown(kAdc, "A34LB"), "Select BCK/LRCK from port 2");
    for (const char* mode : {"AMS12", "AMS34"})
        EXPECT_EQ(shown(kAdc, mode), "Slave & System Clock fs Auto Detect Mode") << mode;
    for (const char* format : {"AFM12", "AFM34"})
        EXPECT_EQ(shown(kAdc, format), "16 to 24 bits I2S") << format;
    for (const char* box : {"FS12", "HF12", "FS34", "HF34"})
        EXPECT_FALSE(ticked(kAdc, box)) << box;
}

TEST_F(ZentAPages, ADCSettingWrites)
{
    // AMS12 and HF12 share 0x54: the mode writes 0x90 and ticking HF12 adds 0x08, giving 0x98.
    m.run({
        {kAdc, Act::Choose, "AMS12", "Slave & System Clock 768 fs", {write(0x54, 0x90)}},
        {kAdc, Act::Click, "HF12|Disable", "", {write(0x54, 0x98)}},
        {kAdc, Act::Choose, "A34LB", "Select BCK/LRCK from ADC34 in master mode", {write(0x74, 0x90)}},
        {kAdc, Act::Choose, "A12SC", "Select SCK from port 6", {write(0x75, 0x15)}},
        {kAdc, Act::Choose, "AFM34", "16 bits Right Justified", {write(0x5E, 0x83)}},
        {kAdc, Act::Click, "FS34|fs > 48kHz", "", {write(0x5B, 0x40)}},
    });
}

TEST_F(ZentAPages, ADCSettingModeWithoutAnItem)
{
    // AMS12 = 0 has no item, so the combo box keeps the item it already showed.
    show(0x54, 0x00); // AMS12 = 0
    EXPECT_EQ(shown(kAdc, "AMS12"), "Slave & System Clock fs Auto Detect Mode");
    EXPECT_TRUE(m.takeRequests().empty());
}

TEST_F(ZentAPages, DACSettingAtReset)
{
    EXPECT_EQ(shown(kDac, "D12SC"), "Select SCK from port 4");
    EXPECT_EQ(shown(kDac, "D34SC"), "Select SCK from port 5");
    EXPECT_EQ(shown(kDac, "D12DT"), "Select DATA from port 4");
    EXPECT_EQ(shown(kDac, "DMS12"), "Slave & System Clock fs Auto Detect Mode");
    EXPECT_EQ(shown(kDac, "OV34"), "32fs/SCK=128-192fs, 64fs/SCK=256-384fs, 128fs/SCK=512-768fs");
    EXPECT_FALSE(ticked(kDac, "ZR12|Invserse"));
}

// Each case touches its own pair only.
TEST_F(ZentAPages, DACSettingWrites)
{
    // DMS12 is chosen twice on 0x2C; the second write, 0x80, replaces the 0x50 from the first.
    m.run({
        {kDac, Act::Choose, "DMS34", "Master & System Clock 128 fs", {write(0x36, 0x60)}},
        {kDac, Act::Choose, "DMS12", "Master & System Clock 192 fs", {write(0x2C, 0x50)}},
        {kDac, Act::Choose, "DMS12", "Slave & System Clock fs Auto Detect Mode", {write(0x2C, 0x80)}},
        {kDac, Act::Choose, "OV12", "32fs/SCK=128-192fs, 128fs/SCK=256-384fs, 182fs/SCK=512-768fs",
         {write(0x2E, 0xB0)}},
        {kDac, Act::Choose, "D34DT", "Select DATA from GPIO-2", {write(0x6F, 0x73)}},
        {kDac, Act::Choose, "D12SC", "Select SCK from port 6", {write(0x70, 0x45)}},
        {kDac, Act::Choose, "D34LB", "Select BCK/LRCK from ADC34 in master mode", {write(0x6E, 0x93)}},
        {kDac, Act::Click, "ZR34|Invserse", "", {write(0x38, 0x98)}},
    });
    // DMS34 shows the item chosen above, while OV34 still shows its reset item.
    EXPECT_EQ(shown(kDac, "DMS34"), "Master & System Clock 128 fs");
    EXPECT_EQ(shown(kDac, "OV34"), "32fs/SCK=128-192fs, 64fs/SCK=256-384fs, 128fs/SCK=512-768fs");
}

TEST_F(ZentAPages, DACSettingOverSamplingWithoutAnItem)
{
    // OV12 = 2 has no item, so the combo box keeps the item it already showed; OV12 = 0 has one
    // and shows it.
    show(0x2E, 0xA0); // OV12 = 2
    EXPECT_EQ(shown(kDac, "OV12"), "32fs/SCK=128-192fs, 64fs/SCK=256-384fs, 128fs/SCK=512-768fs");
    show(0x2E, 0x80); // OV12 = 0
    EXPECT_EQ(shown(kDac, "OV12"), "16fs/SCK=128-192fs, 32fs/SCK=256-384fs, 64fs/SCK=512-768fs");
    EXPECT_TRUE(m.takeRequests().empty());
}

// The rows' labels share one column (the widest label's), so the boxes beside them stand in one line.
TEST_F(ZentAPages, SettingRowsLineUp)
{
    for (const char* title : {kAdc, kDac}) {
        PanelBase* page = m.page(title);
        // Layout must run first so the children have their final positions.
        page->Layout();
        // The x positions of the combo boxes go into a set, so one distinct value means the boxes
        // line up.
        std::set<int> columns;
        for (wxWindow* child : page->GetChildren())
            if (wxDynamicCast(child, wxComboBox))
                columns.insert(child->GetPosition().x);
        EXPECT_EQ(columns.size(), 1u) << title;
    }
}

} // namespace
