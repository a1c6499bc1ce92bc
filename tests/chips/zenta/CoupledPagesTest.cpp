// The coupled ZentA pages: combo pairs and gain blocks with their couple boxes, typed levels,
// push-to-update pulses, de-emphasis and the line-out selections, against the simulated board.
#include "ZentAPageFixture.h"

#include "panels/PanelFactory.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

namespace {

using namespace zentatest;
using pagetest::Act;
using pagetest::write;
using Requests = std::vector<std::string>;

struct ZentACoupled : ZentAPage {
    wxComboBox* combo(const char* page, const char* field) { return m.find<wxComboBox>(page, field); }
    wxString text(const char* page, const char* field) { return m.find<wxTextCtrl>(page, field)->GetValue(); }
};

TEST_F(ZentACoupled, NineTabsInOrder)
{
    const std::vector<std::string> titles = {"Audio I/F",    "GPIO && AMUTE Setting", "Headphone Amp.",
                                             "ADC Function", "ADC Setting",           "Line Out Function",
                                             "DAC Function", "DAC Setting",           "Power Up/Down"};
    std::vector<std::string> shown;
    for (int i = 0; i < m.factory->getPageCount(); ++i)
        shown.push_back(m.factory->getPage(i)->GetName().ToStdString());
    EXPECT_EQ(shown, titles);
}

TEST_F(ZentACoupled, CoupleBoxResendsTheLeftComboAndGreysTheRight)
{
    show(0x1A, 0x52); // AHPL 2, AHPR 5
    wxCheckBox* box = couple(kHeadphone, "Couple_AHPL_AHPR");
    EXPECT_EQ(click(box), Requests{write(0x1A, 0x22)});
    EXPECT_FALSE(combo(kHeadphone, "AHPR")->IsEnabled());
    EXPECT_EQ(combo(kHeadphone, "AHPR")->GetValue(), "AIN2R");
    m.run({
        {kHeadphone, Act::Choose, "AHPL", "AIN3L", {write(0x1A, 0x33)}},
    });
    EXPECT_EQ(click(box), Requests{write(0x1A, 0x33)}); // the L field alone, R keeps 3
    EXPECT_TRUE(combo(kHeadphone, "AHPR")->IsEnabled());
    m.run({
        {kHeadphone, Act::Choose, "AHPL", "DAC34-Lch", {write(0x1A, 0x38)}},
        {kHeadphone, Act::Choose, "AHPR", "AIN1R", {write(0x1A, 0x18)}},
    });
    // Both time fields share 0x0E: coupled, the register goes out once.
    click(couple(kHeadphone, "Couple_SDTL_SDTR"));
    m.run({
        {kHeadphone, Act::Choose, "SDTL", "8192/fs", {write(0x0E, 0x11)}},
    });
}

// Mended: a box that shows no item chose no value, so its couple box writes nothing.
TEST_F(ZentACoupled, CoupleBoxOverALeftValueWithoutAnItemWritesNothing)
{
    show(0x1A, 0x59); // AHPL 9 has no item
    EXPECT_EQ(combo(kHeadphone, "AHPL")->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(click(couple(kHeadphone, "Couple_AHPL_AHPR")), Requests{});
    EXPECT_FALSE(combo(kHeadphone, "AHPR")->IsEnabled());
    EXPECT_EQ(m.chip.getRegister(0x1A), 0x59);
}

TEST_F(ZentACoupled, HeadphoneVolumeBlock)
{
    EXPECT_EQ(m.find<wxSlider>(kHeadphone, "HVOL")->GetValue(), 45);
    EXPECT_EQ(text(kHeadphone, "HVOL"), "-70.0");
    m.run({
        {kHeadphone, Act::Drag, "HVOL", "100", {}}, // nothing until the thumb is released
    });
    EXPECT_EQ(text(kHeadphone, "HVOL"), "-70.0");
    m.run({
        {kHeadphone, Act::Slide, "HVOL", "100", {write(0x1F, 0x64)}},
        // -69.5 lies halfway between -70.0 (codes 0 to 45) and -69.0: the lowest code wins,
        // below the slider's range.
        {kHeadphone, Act::Enter, "HVOL", "-69.5", {write(0x1F, 0x00)}},
        {kHeadphone, Act::Enter, "HVOL", "13", {write(0x1F, 0x7F)}},
        {kHeadphone, Act::Leave, "HVOL", "loud", {write(0x1F, 0x73)}}, // not a number: 0 dB
        {kHeadphone, Act::Slide, "HVOR", "60", {write(0x20, 0x3C)}},
        {kHeadphone, Act::Click, "HMUR", "", {write(0x20, 0xBC)}},
    });
    EXPECT_EQ(text(kHeadphone, "HVOL"), "0.0"); // rewritten by the refresh

    // Level first, then mute, each a flush of its own over both channels.
    wxCheckBox* box = gainCouple(kHeadphone);
    EXPECT_EQ(click(box), (Requests{write(0x1F, 0x73), write(0x20, 0xF3), write(0x1F, 0x73), write(0x20, 0x73)}));
    EXPECT_FALSE(m.find<wxSlider>(kHeadphone, "HVOR")->IsEnabled());
    EXPECT_FALSE(m.find<wxTextCtrl>(kHeadphone, "HVOR")->IsEnabled());
    EXPECT_FALSE(m.find<wxCheckBox>(kHeadphone, "HMUR")->IsEnabled());
    m.run({
        {kHeadphone, Act::Drag, "HVOL", "90", {}},
        {kHeadphone, Act::Slide, "HVOL", "100", {write(0x1F, 0x64), write(0x20, 0x64)}},
        {kHeadphone, Act::Enter, "HVOL", "-10", {write(0x1F, 0x69), write(0x20, 0x69)}},
        {kHeadphone, Act::Click, "HMUL", "", {write(0x1F, 0xE9), write(0x20, 0xE9)}},
    });
    EXPECT_EQ(m.find<wxSlider>(kHeadphone, "HVOR")->GetValue(), 105);
    EXPECT_EQ(text(kHeadphone, "HVOR"), "-10.0");
    EXPECT_EQ(click(box), (Requests{write(0x1F, 0xE9), write(0x1F, 0xE9)}));
    EXPECT_TRUE(m.find<wxSlider>(kHeadphone, "HVOR")->IsEnabled());
}

TEST_F(ZentACoupled, HeadphonePulsesAndTheirEnableBox)
{
    EXPECT_EQ(press(kHeadphone, 3003), Requests{write(0x1E, 0xB1)});
    EXPECT_EQ(m.chip.getRegister(0x1E), 0x81);
    // The next write of the register sends the update bits as 0.
    m.run({
        {kHeadphone, Act::Click, "HZRS", "", {write(0x1E, 0x80)}},
    });
    // 0x0D resets to 0x44 (both reset bits set); each pulse leaves them clear in the shadow.
    EXPECT_EQ(press(kHeadphone, 3004), Requests{write(0x0D, 0x04)});
    EXPECT_EQ(m.chip.getRegister(0x0D), 0x00);
    EXPECT_EQ(press(kHeadphone, 3005), Requests{write(0x0D, 0x40)});
    EXPECT_EQ(press(kHeadphone, 3006), Requests{write(0x0D, 0x44)});
    EXPECT_EQ(m.chip.getRegister(0x0D), 0x00);

    m.run({
        {kHeadphone, Act::Click, "HUPE", "", {write(0x1E, 0x00)}},
    });
    for (int id : {3001, 3002, 3003})
        EXPECT_FALSE(byId(kHeadphone, id)->IsEnabled()) << id;
    show(0x1E, 0x81); // a read-back ticks the box and leaves the buttons as they were
    EXPECT_TRUE(m.find<wxCheckBox>(kHeadphone, "HUPE")->GetValue());
    EXPECT_FALSE(byId(kHeadphone, 3001)->IsEnabled());
}

TEST_F(ZentACoupled, DACFunction)
{
    EXPECT_EQ(combo(kDacFunction, "DF12")->GetValue(), "Disable");
    EXPECT_EQ(combo(kDacFunction, "DB12")->GetValue(), "0 dB");
    EXPECT_EQ(text(kDacFunction, "DAT1"), "0.0");
    EXPECT_EQ(combo(kDacFunction, "DF12")->GetToolTipText(), "DF12: Register 45 bit1-0\nDM12: Register 45 bit3");
    m.run({
        {kDacFunction, Act::Choose, "DF12", "48 kHz", {write(0x2D, 0x09)}},
        {kDacFunction, Act::Choose, "DF12", "Disable", {write(0x2D, 0x01)}}, // the rate stays
        {kDacFunction, Act::Choose, "DF34", "32 kHz", {write(0x37, 0x0A)}},
        {kDacFunction, Act::Choose, "DB12", "+12 dB", {write(0x29, 0x08)}},
        {kDacFunction, Act::Enter, "DAT1", "-0.25", {write(0x2A, 0xFE)}}, // a tie: the lower code
        {kDacFunction, Act::Enter, "DAT1", "-0.2", {write(0x2A, 0xFF)}},
        {kDacFunction, Act::Enter, "DAT3", "-100", {write(0x34, 0x00)}},
    });
    EXPECT_EQ(combo(kDacFunction, "DF12")->GetValue(), "Disable");
    show(0x37, 0x0B); // rate 3 has no item
    EXPECT_EQ(combo(kDacFunction, "DF34")->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(combo(kDacFunction, "DF34")->GetValue(), "");

    EXPECT_EQ(press(kDacFunction, 3001), Requests{write(0x28, 0x91)});
    EXPECT_EQ(m.chip.getRegister(0x28), 0x81);
    EXPECT_EQ(press(kDacFunction, 3006), Requests{write(0x32, 0xB1)});
    m.run({
        {kDacFunction, Act::Click, "DZ12", "", {write(0x28, 0x80)}},
    });
    // Both mute bits lie in 0x29, written once after both levels.
    EXPECT_EQ(click(gainCouple(kDacFunction, 0)), (Requests{write(0x2A, 0xFF), write(0x2B, 0xFF), write(0x29, 0x08)}));
}

TEST_F(ZentACoupled, ADCFunction)
{
    EXPECT_EQ(m.find<wxSlider>(kAdcFunction, "AAT3")->GetValue(), 215);
    EXPECT_EQ(text(kAdcFunction, "AAT4"), "0.0");
    m.run({
        {kAdcFunction, Act::Enter, "AAT1", "20", {write(0x52, 0xFF)}},
        {kAdcFunction, Act::Slide, "AAT4", "15", {write(0x5D, 0x0F)}},
    });
    EXPECT_EQ(text(kAdcFunction, "AAT4"), "-100.0");
    EXPECT_EQ(press(kAdcFunction, 3006), Requests{write(0x5A, 0xB1)});
    EXPECT_EQ(m.chip.getRegister(0x5A), 0x81);

    show(0x17, 0x21); // AG2L 1, AG2R 2
    EXPECT_EQ(click(couple(kAdcFunction, "Couple_AG2L_AG2R")), Requests{write(0x17, 0x11)});
    EXPECT_FALSE(combo(kAdcFunction, "AG2R")->IsEnabled());
    m.run({
        {kAdcFunction, Act::Choose, "AG2L", "+9 dB", {write(0x17, 0x33)}},
        {kAdcFunction, Act::Choose, "AX1L", "AIN6L", {write(0x14, 0x06)}},
    });
    show(0x14, 0x07);
    EXPECT_EQ(combo(kAdcFunction, "AX1L")->GetSelection(), wxNOT_FOUND);
}

TEST_F(ZentACoupled, LineOutFunction)
{
    EXPECT_EQ(combo(kLineOut, "AL2R")->GetValue(), "No Connection");
    EXPECT_EQ(combo(kLineOut, "GL1L")->GetValue(), "0 dB");
    m.run({
        {kLineOut, Act::Select, "G242|2.4 Vrms", "", {write(0x1C, 0x10)}},
    });
    EXPECT_TRUE(m.find<wxRadioButton>(kLineOut, "G241|2.0 Vrms")->GetValue());
    EXPECT_FALSE(m.find<wxRadioButton>(kLineOut, "G242|2.0 Vrms")->GetValue());
    EXPECT_EQ(click(couple(kLineOut, "Couple_GL1L_GL1R")), Requests{write(0x1B, 0x00)});
    m.run({
        {kLineOut, Act::Choose, "GL1L", "-1.0 dB", {write(0x1B, 0x0A)}},
        {kLineOut, Act::Choose, "AL1L", "DAC12-Lch", {write(0x18, 0x07)}},
    });
    EXPECT_FALSE(combo(kLineOut, "GL1R")->IsEnabled());
    EXPECT_EQ(combo(kLineOut, "GL1R")->GetValue(), "-1.0 dB");
}

} // namespace
