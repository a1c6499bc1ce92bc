/*
 * Defines the receiver's four choice tables and the ZentB and ZentC instances, which share one
 * option class. writeDefaults seeds the eight target defaults and each choice's default.
 * applyTargets runs the base targets first and only then packs the current choices into two 16-bit
 * words for registers 0xE8 and 0xE9 of target 6. addPanels appends the single receiver page.
 */
#include "chips/zentbc/OptionZentBC.h"

#include "chips/zentbc/Panel_LC89052T.h"
#include "model/ChipIF.h"
#include "model/Registration.h"

#include <string>

namespace Option_ZentBC {

// The value is shifted to bit 5 of the clock word, so 0 to 3 fill bits 5 and 6.
const ChoiceTable kPllSck = {
    "PLL SCK", "Target6/PLL_SCK", {{"256 fs", 0, true}, {"384 fs", 1, false}, {"512 fs", 2, false}, {"512 fs / 2", 3, false}}};

// The value is shifted to bit 12 of the clock word. "No X'tal" (8) sets bit 15 alone, giving
// 0x8000.
const ChoiceTable kXinSck = {"XIN SCK",
                             "Target6/XIN_SCK",
                             {{"11.2896 MHz", 0, true},
                              {"12.288 MHz", 1, false},
                              {"16.9344 MHz", 2, false},
                              {"22.5792 MHz", 1, false},
                              {"24.576 MHz", 2, false},
                              {"33.8688 MHz", 2, false},
                              {"No X'tal", 8, false}}};

// The value is shifted to bit 7 of the clock word.
const ChoiceTable kCkOutDiv = {"CK OUT Div.", "Target6/CK_OUT_Div", {{"1 / 1", 0, true}, {"1 / 2", 1, false}}};

// The value is shifted to bit 8 of the format word. IIS (1) gives 0x0100 and Right-Justified (4)
// gives 0x0400.
const ChoiceTable kFormat = {
    "Format", "Target6/Format", {{"Left-Justified", 0, false}, {"IIS", 1, true}, {"Right-Justified", 4, false}}};

namespace {

// The receiver's two configuration registers on target 6.
constexpr int32_t kReceiverTarget = 6;
constexpr int32_t kClockRegister = 0xE8;
constexpr int32_t kFormatRegister = 0xE9;

// There is one entry per target, 0 to 7, in target order. Index 6 is the receiver's target.
const TargetDefault kTargets[8] = {
    {"I2C(Std.)", "46"}, {"Generic", "00"}, {"Generic", "00"}, {"Generic", "00"},
    {"Generic", "00"},   {"Generic", "00"}, {"CCB", "00"},     {"Generic", "00"},
};

// The two instances differ only in model name and group; the rank macro is taken as given.
OptionConcrete zentB HALVORN_MODEL_RANK(2){"ZentB", "Option_ZentB"};
OptionConcrete zentC HALVORN_MODEL_RANK(3){"ZentC", "Option_ZentC"};

} // namespace

void OptionConcrete::writeDefaults()
{
    writeTargetDefaults(kTargets);
    // Choice defaults are written after the target defaults, in the header's page order.
    for (const ChoiceTable* table : {&kPllSck, &kXinSck, &kCkOutDiv, &kFormat})
        writeChoiceDefault(*table);
}

bool OptionConcrete::applyTargets(ChipIF* chip)
{
    // If the base rejects the targets, the receiver is left unwritten and false is returned.
    if (!Option::applyTargets(chip))
        return false;
    const int32_t pllSck = choiceValue(kPllSck);
    const int32_t xinSck = choiceValue(kXinSck);
    const int32_t ckOutDiv = choiceValue(kCkOutDiv);
    const int32_t format = choiceValue(kFormat);
    // Example: 384 fs (1), 12.288 MHz (1) and 1 / 2 (1) give 0x0020 | 0x1000 | 0x0080 = 0x10A0.
    // The cast keeps the low 16 bits.
    const auto clockWord = static_cast<uint16_t>((pllSck << 5) | (xinSck << 12) | (ckOutDiv << 7));
    // With IIS selected, the format word is 0x0100.
    const auto formatWord = static_cast<uint16_t>(format << 8);
    // The second word's high byte lands on 0xE9 again, after the first word's low byte: the
    // board relies on this order. A failed write has shown its own box; the targets stand.
    chip->writeRegister16(kReceiverTarget, kClockRegister, clockWord);
    chip->writeRegister16(kReceiverTarget, kFormatRegister, formatWord);
    return true;
}

void OptionConcrete::addPanels(wxWindow* notebook, PanelBase** pages, int* count)
{
    // The receiver page is built from this option rather than from a chip.
    appendPage(pages, count, new Panel_LC89052T(notebook, this));
}

} // namespace Option_ZentBC
