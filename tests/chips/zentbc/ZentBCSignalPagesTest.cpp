// ZentBC Signal Processing 1 and the five pages after it, against the simulated board.
#include "model/ChipIF.h"

#include "GuiTest.h"
#include "PageTest.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

namespace {

using pagetest::Act;
using pagetest::write;
using Requests = std::vector<std::string>;

const char* const kSP1 = "Signal Processing 1";

// The ids run on from 2001, so each a2 box is its a1 box plus one (kF2 = kF1 + 1, kS2 = kS1 + 1).
// CalculatorInputs relies on this.
enum { kF1 = 2001, kF2, kS1, kS2, kFc, kFb, kFs, kUpdate1, kUpdate2, kApply1, kApply2 };

struct SignalPages : ::testing::Test {
    pagetest::ModelBoard m{"ZentB"};

    // dynamic_cast gives null for a control of another type, and the EXPECT records that failure
    // with the id.
    template <typename T> T* byId(int id)
    {
        PanelBase* page = m.page(kSP1);
        T* window = page ? dynamic_cast<T*>(page->FindWindow(id)) : nullptr;
        EXPECT_NE(window, nullptr) << "no control " << id;
        return window;
    }
    std::string text(int id) { return byId<wxTextCtrl>(id)->GetValue().ToStdString(); }
    // ChangeValue sets the text without sending a text event, so only a button press acts on it.
    void type(int id, const char* value) { byId<wxTextCtrl>(id)->ChangeValue(value); }
    void press(int id) { guitest::press(byId<wxButton>(id)); }
};

TEST_F(SignalPages, ApplyShowsTheCodesAndUpdateSendsThem)
{
    ASSERT_TRUE(m.ok());
    // Apply computes from the starting texts 0.4, 0.1 and 44.1. It shows the same 811D/3F18 codes
    // as the calculator's first row and only fills the two boxes, with no traffic.
    press(kApply1);
    EXPECT_EQ(text(kF1), "811D");
    EXPECT_EQ(text(kF2), "3F18");
    EXPECT_EQ(text(kS1), "0000");
    EXPECT_EQ(text(kS2), "0000");
    EXPECT_EQ(m.takeRequests(), Requests{});

    // Filter 1 goes out as a1 low byte, a1 high byte, a2 low, a2 high at 0x61–0x64. Then bit 4 of
    // 0x60 is set.
    const Requests filter1 = {write(0x61, 0x1D), write(0x62, 0x81), write(0x63, 0x18), write(0x64, 0x3F),
                              write(0x60, 0x10)};
    press(kUpdate1);
    EXPECT_EQ(m.takeRequests(), filter1);
    // Unchanged coefficients go out again, and the update bit is written again.
    press(kUpdate1);
    EXPECT_EQ(m.takeRequests(), filter1);

    press(kApply2);
    EXPECT_EQ(text(kS1), "811D");
    EXPECT_EQ(text(kS2), "3F18");
    EXPECT_EQ(m.takeRequests(), Requests{});
    // Filter 2 uses 0x65–0x68 and sets bit 5 (0x20) of 0x60.
    press(kUpdate2);
    EXPECT_EQ(m.takeRequests(), (Requests{write(0x65, 0x1D), write(0x66, 0x81), write(0x67, 0x18),
                                          write(0x68, 0x3F), write(0x60, 0x20)}));

    // Any write in between refreshes the page: computed codes give way to the shadow.
    type(kFc, "0");
    press(kApply2);
    EXPECT_EQ(text(kS1), "80E8");
    // The click writes 0x5C. The refresh that follows replaces the computed 80E8 with filter 2's
    // shadow value from the last update, 811D.
    m.perform(kSP1, Act::Click, "LPAE");
    EXPECT_EQ(text(kS1), "811D");
}

TEST_F(SignalPages, CalculatorInputs)
{
    ASSERT_TRUE(m.ok());
    // The cases run in order without a reset. An input that fails to parse (text, a comma, empty,
    // or 1e400 out of range) falls back to the previous accepted value, which here is 44.1, 0.4 or
    // 0.1. 0.123456789 is shown with six significant digits. Inputs the calculator rejects stay as
    // typed, and the codes show as "----".
    const struct {
        const char *fc, *fb, *fs;
        const char *shownFc, *shownFb, *shownFs;
        const char *a1, *a2;
    } cases[] = {
        {"0.4", "0.1", "abc", "0.4", "0.1", "44.1", "811D", "3F18"},
        {"0.4", "0.1", "0,4", "0.4", "0.1", "44.1", "811D", "3F18"},
        {"0.4", "0.1", "", "0.4", "0.1", "44.1", "811D", "3F18"},
        {"0.4", "0.1", "1e400", "0.4", "0.1", "44.1", "811D", "3F18"}, // out of range
        {"x", "", "48", "0.4", "0.1", "48", "8102", "3F2A"},
        {"0.123456789", "0.1", "44.1", "0.123457", "0.1", "44.1", "80ED", "3F18"},
        {"0.4", "0.1", "0", "0.4", "0.1", "0", "----", "----"},
        {"0.4", "0.1", "-44.1", "0.4", "0.1", "-44.1", "----", "----"},
        {"0.4", "-11.025", "44.1", "0.4", "-11.025", "44.1", "----", "----"},
        {"0.4", "inf", "44.1", "0.4", "inf", "44.1", "----", "----"},
    };
    for (const auto& c : cases) {
        type(kFc, c.fc);
        type(kFb, c.fb);
        type(kFs, c.fs);
        // Both Apply buttons must give the same codes from the same inputs.
        for (const int apply : {kApply1, kApply2}) {
            press(apply);
            const int a1 = apply == kApply1 ? kF1 : kS1;
            EXPECT_EQ(text(a1), c.a1) << c.fc << " " << c.fb << " " << c.fs;
            EXPECT_EQ(text(a1 + 1), c.a2) << c.fc << " " << c.fb << " " << c.fs;
        }
        EXPECT_EQ(text(kFc), c.shownFc);
        EXPECT_EQ(text(kFb), c.shownFb);
        EXPECT_EQ(text(kFs), c.shownFs);
        // Apply never writes to the chip, whatever its inputs.
        EXPECT_EQ(m.takeRequests(), Requests{}) << c.fc << " " << c.fb << " " << c.fs;
    }
}

TEST_F(SignalPages, UpdateReadsTheCoefficientTexts)
{
    ASSERT_TRUE(m.ok());
    const struct {
        const char *a1, *a2;
        int f1, f2;
    } cases[] = {
        {"", "1", 0x0000, 0x0001},
        {"12345", "ffff", 0x2345, 0xFFFF},
        {"123456789", "----", 0x0000, 0x0000}, // beyond 32 bits; not a number
    };
    for (const auto& c : cases) {
        type(kF1, c.a1);
        type(kF2, c.a2);
        press(kUpdate1);
        EXPECT_EQ(m.takeRequests(), (Requests{write(0x61, c.f1 & 0xFF), write(0x62, c.f1 >> 8),
                                              write(0x63, c.f2 & 0xFF), write(0x64, c.f2 >> 8), write(0x60, 0x10)}))
            << c.a1 << " " << c.a2;
    }
}

TEST_F(SignalPages, ToneBandSwitchesOff)
{
    ASSERT_TRUE(m.ok());
    auto* bass = m.find<wxCheckBox>(kSP1, "Bass");
    auto* slider = m.find<wxSlider>(kSP1, "LGA");
    auto* level = m.find<wxTextCtrl>(kSP1, "LGA");
    ASSERT_TRUE(bass && slider && level);
    EXPECT_FALSE(bass->GetValue());
    EXPECT_FALSE(slider->IsEnabled());
    EXPECT_FALSE(level->IsEnabled());
    // At the start the bass band is off, its controls are disabled and the level reads 12.
    EXPECT_EQ(level->GetValue(), "12");

    // LPAE is bit 7 of 0x5C. Turning Bass on writes the slider's current code, 3. Sliding to 20
    // gives code 0x14, and -11.6 gives code 27 (0x9B). Typing +12 gives code 0, which the page
    // treats as the band off, so the box clears and the controls disable.
    m.run({
        {kSP1, Act::Click, "LPAE", "", {write(0x5C, 0x80)}},
        {kSP1, Act::Click, "Bass", "", {write(0x5C, 0x83)}}, // the slider's position, never the "off" code
        {kSP1, Act::Slide, "LGA", "20", {write(0x5C, 0x94)}},
        {kSP1, Act::Enter, "LGA", "-11.6", {write(0x5C, 0x9B)}},
        {kSP1, Act::Enter, "LGA", "+12", {write(0x5C, 0x80)}},
    });
    EXPECT_FALSE(bass->GetValue());
    EXPECT_FALSE(slider->IsEnabled());
    EXPECT_FALSE(level->IsEnabled());

    // Treble lives in 0x5E and Mid in 0x5D. 11.5 rounds to code 0, the first +12 entry, which
    // turns Treble off. Clicking Mid a second time writes code 0.
    m.run({
        {kSP1, Act::Click, "Treble", "", {write(0x5E, 0x03)}},
        {kSP1, Act::Enter, "HGA", "11.5", {write(0x5E, 0x00)}}, // halfway: the first of the +12 entries
        {kSP1, Act::Click, "Mid", "", {write(0x5D, 0x03)}},
        {kSP1, Act::Click, "Mid", "", {write(0x5D, 0x00)}},
    });
    EXPECT_FALSE(m.find<wxCheckBox>(kSP1, "Mid")->GetValue());
    EXPECT_FALSE(m.find<wxCheckBox>(kSP1, "Treble")->GetValue());
}

TEST_F(SignalPages, EveryOtherControlWritesItsOwnBits)
{
    ASSERT_TRUE(m.ok());
    // Writes to one register build on each other, for example 0x5F goes 0x80 → 0xC0 → 0xD0 → 0xDA.
    // 0x46 is shared across pages: 0x01, then 0xC1, then 0xF1 from the Audio Interface PFM choice.
    // NPR's second choice replaces its six bits (0x3F → 0x05) instead of adding to them.
    m.run({
        {kSP1, Act::Select, "Digital output (DAC)", "", {write(0x5F, 0x80)}},
        {kSP1, Act::Click, "3DEN", "", {write(0x5F, 0xC0)}},
        {kSP1, Act::Choose, "3FL:0", "Wide", {write(0x5F, 0xD0)}},
        {kSP1, Act::Choose, "3DP", "100 %", {write(0x5F, 0xDA)}},
        {kSP1, Act::Choose, "MXEN", "Mono", {write(0x60, 0x01)}},
        {kSP1, Act::Click, "NEN2", "", {write(0x60, 0x81)}},
        {"Signal Processing 2", Act::Choose, "OVER", "192fs, 256fs, 384fs", {write(0x46, 0x01)}},
        {"Signal Processing 2", Act::Choose, "DEM", "48 kHz", {write(0x46, 0xC1)}},
        {"Signal Processing 2", Act::Choose, "HPF", "Disable", {write(0x51, 0xC0)}},
        {"Signal Processing 2", Act::Choose, "ZCRS", "Enable", {write(0x56, 0x01)}},
        {"Analog Path", Act::Click, "DAC R-ch (SW5)", "", {write(0x58, 0x10)}},
        {"Analog Path", Act::Click, "Analog in L-ch (SW1)", "", {write(0x58, 0x12)}},
        {"Analog Path", Act::Click, "Analog in R-ch (SW3)", "", {write(0x58, 0x16)}},
        {"Analog Path", Act::Click, "Analog in R-ch (SW4)", "", {write(0x58, 0x36)}},
        {"Analog Path", Act::Click, "Analog in L-ch (SW6)", "", {write(0x58, 0x76)}},
        {"Analog Path", Act::Click, "DAC L-ch (SW2)", "", {write(0x58, 0x77)}},
        {"Analog Path", Act::Choose, "AIR", "AIN3R", {write(0x57, 0x30)}},
        {"Analog Path", Act::Select, "Differential", "", {write(0x57, 0xB0)}},
        {"Analog Path", Act::Click, "G20R", "", {write(0x5A, 0x02)}},
        {"Analog Path", Act::Choose, "GMR", "0 dB", {write(0x59, 0x70)}},
        {"Audio Interface", Act::Choose, "PFM", "DSP", {write(0x46, 0xF1)}},
        {"Audio Interface", Act::Choose, "MSTR", "Master", {write(0x54, 0x04)}},
        {"Audio Interface", Act::Choose, "NPR", "111111", {write(0x55, 0x3F)}},
        {"Audio Interface", Act::Choose, "NPR", "000101", {write(0x55, 0x05)}},
        {"Audio Interface", Act::Choose, "MSR", "101", {write(0x56, 0x51)}},
        {"Audio Interface", Act::Choose, "MBST", "Burst", {write(0x56, 0xD1)}},
        {"Audio Interface", Act::Click, "Digital loop back (ADC to DAC)", "", {write(0x56, 0xD9)}},
        {"Status Detect", Act::Click, "HPDE", "", {write(0x4B, 0x40)}},
        {"Status Detect", Act::Choose, "HPDP", "Invert", {write(0x4B, 0xC0)}},
        {"Status Detect", Act::Click, "SDSR", "", {write(0x4B, 0xC2)}},
        {"Status Detect", Act::Choose, "RLSR", "Release", {write(0x4C, 0x02)}},
        {"Status Detect", Act::Click, "STSL", "", {write(0x4D, 0x01)}},
        {"Digital Amp", Act::Choose, "SPS", "High", {write(0x47, 0x08)}},
        {"Digital Amp", Act::Click, "Use Spectrum Spreading", "", {write(0x47, 0x18)}},
        {"Digital Amp", Act::Choose, "DFQ", "3.00 MHz", {write(0x47, 0x1B)}},
    });
}

TEST_F(SignalPages, RefreshStatusReadsTheChipBack)
{
    ASSERT_TRUE(m.ok());
    m.board.setReg(0, 0x4D, 0x9F);
    m.board.setReg(0, 0x58, 0x12);
    // Refresh Status runs the same four block reads as readAll.
    m.run({{"Status Detect", Act::Press, "Refresh Status", "",
            {pagetest::read(0x40, 14), pagetest::read(0x4F, 12), pagetest::read(0x5C, 13), pagetest::read(0x7D, 1)}}});
    // 0x4D = 0x9F must check all six status boxes, and 0x58 = 0x12 checks SW1 and SW5 but not SW2.
    for (const char* status : {"HPDS", "STHC", "STHL", "STHR", "STSL", "STSR"})
        EXPECT_TRUE(m.find<wxCheckBox>("Status Detect", std::string(status) + "|Status")->GetValue()) << status;
    EXPECT_TRUE(m.find<wxCheckBox>("Analog Path", "Analog in L-ch (SW1)")->GetValue());
    EXPECT_TRUE(m.find<wxCheckBox>("Analog Path", "DAC R-ch (SW5)")->GetValue());
    EXPECT_FALSE(m.find<wxCheckBox>("Analog Path", "DAC L-ch (SW2)")->GetValue());

    // The one combo box bound to nothing.
    wxComboBox* bitLength = nullptr;
    // The bit-length box is found as the only combo box on the page with no bound field. It must
    // show "16 bit" and stay disabled.
    for (wxWindow* child : m.page("Audio Interface")->GetChildren())
        if (auto* combo = dynamic_cast<wxComboBox*>(child); combo && pagetest::boundField(combo).empty())
            bitLength = combo;
    ASSERT_NE(bitLength, nullptr);
    EXPECT_EQ(bitLength->GetStringSelection(), "16 bit");
    EXPECT_FALSE(bitLength->IsEnabled());
}

} // namespace
