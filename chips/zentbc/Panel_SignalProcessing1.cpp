/*
 * Builds the first signal-processing page: source and output selection, three tone bands, a
 * 3D-effect group and two notch filters with a shared coefficient calculator. Each notch filter
 * has hex a1 and a2 texts bound to its fields. Update writes the texts' codes, then sets NUP1 or
 * NUP2. Apply reads fc, fb and fs, runs computeNotchCoefficients and shows the resulting codes in
 * that filter's texts without writing them. So Apply only fills the texts, and a following Update
 * sends them. Both handlers find their filter by matching the event ID against NotchUpdateTable or
 * NotchApplyTable.
 */
#include "chips/zentbc/Panel_SignalProcessing1.h"

#include "chips/zentbc/NotchCalculator.h"
#include "chips/zentbc/ValidatorEnableCheckBox.h"
#include "model/TextNumbers.h"
#include "panels/FitToText.h"
#include "panels/PageSizer.h"
#include "panels/ValidatorGain.h"
#include "panels/ValidatorTextHex.h"

#include <wx/checkbox.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace ChipGUI_ZentBC {

namespace {

// IDs run on from 2001. The handlers match them against the tables below, and FindWindow locates
// the texts by them.
enum {
    kIdF1Text = 2001,
    kIdF2Text,
    kIdS1Text,
    kIdS2Text,
    kIdFcText,
    kIdFbText,
    kIdFsText,
    kIdUpdate1,
    kIdUpdate2,
    kIdApply1,
    kIdApply2,
};

// Maps an Update button to the two texts it reads and the two fields it writes.
struct NotchUpdate {
    int32_t button;
    int32_t a1Text;
    int32_t a2Text;
    const char* a1Field;
    const char* a2Field;
};

const NotchUpdate NotchUpdateTable[] = {
    {kIdUpdate1, kIdF1Text, kIdF2Text, "F1", "F2"},
    {kIdUpdate2, kIdS1Text, kIdS2Text, "S1", "S2"},
};

// Maps an Apply button to the two texts it fills.
struct NotchApply {
    int32_t button;
    int32_t a1Text;
    int32_t a2Text;
};

const NotchApply NotchApplyTable[] = {
    {kIdApply1, kIdF1Text, kIdF2Text},
    {kIdApply2, kIdS1Text, kIdS2Text},
};

// What the coefficient texts show when the calculator's inputs give no code.
const char* const kNoCoefficient = "----";

// +12 dB for codes 0 to 3, then 1 dB steps down to -12 dB at 27, held to 31.
const GainTable ToneGainTable = {12,  12,  12,  12,  11,  10,  9,   8,   7,   6,   5,   4,   3,   2,   1,   0,
                                 -1,  -2,  -3,  -4,  -5,  -6,  -7,  -8,  -9,  -10, -11, -12, -12, -12, -12, -12};
// 32 entries. The tone sliders use codes 3 to 27, which already span +12 to -12 dB.
constexpr int32_t kToneGainCount = sizeof ToneGainTable / sizeof ToneGainTable[0];

const char* const kOutputItems[] = {"Stereo", "Mono", nullptr};
const char* const kEffectTypeItems[] = {"Narrow", "Wide", nullptr};
const char* const kEfficiencyItems[] = {"0 %",  "10 %", "20 %", "30 %", "40 %",  "50 %",
                                        "60 %", "70 %", "80 %", "90 %", "100 %", nullptr};

struct ToneBand {
    const char* label;
    const char* field;
    int top;
};

// top is the gap above each band's row.
const ToneBand kToneBands[] = {{"Bass", "LGA", 0}, {"Mid", "MGA", 8}, {"Treble", "HGA", 8}};

// fallback replaces any entry that does not convert to a number.
struct CalculatorInput {
    const char* label;
    int id;
    const char* initial;
    double fallback;
    int top;
};

// Each initial text equals its fallback.
const CalculatorInput kCalculatorInputs[] = {
    {"fc", kIdFcText, "0.4", 0.4, 0},
    {"fb", kIdFbText, "0.1", 0.1, 4},
    {"fs", kIdFsText, "44.1", 44.1, 4},
};

// In filter order, as the two tables above.
struct NotchFilter {
    const char* caption;
    const char* enableField;
};

// Index n selects a filter in this table, NotchUpdateTable and NotchApplyTable alike.
const NotchFilter kNotchFilters[] = {
    {"Notch Filter 1 coefficient", "NEN1"},
    {"Notch Filter 2 coefficient", "NEN2"},
};

wxSizerFlags centred(int side = 0, int border = 0)
{
    return wxSizerFlags().CentreVertical().Border(side, border);
}

wxTextCtrl* centredText(wxWindow* page, int id, const char* initial)
{
    return new wxTextCtrl(page, id, initial, wxDefaultPosition, wxSize(60, 20), wxTE_CENTRE);
}

wxTextCtrl* textById(wxWindow* page, int id)
{
    // Null when no window has this ID or the window is not a text control.
    return dynamic_cast<wxTextCtrl*>(page->FindWindow(id));
}

// Empty, not a whole number or beyond 32 bits: 0.
uint32_t readHex(wxWindow* page, int id)
{
    uint32_t value = 0;
    if (wxTextCtrl* text = textById(page, id))
        if (!textnum::parseWholeUnsigned32(text->GetValue().ToStdString(), 16, value))
            value = 0;
    return value;
}

// The toolkit's whole-text conversion in the C locale, so "0,4" does not convert anywhere.
double readInput(wxWindow* page, const CalculatorInput& input)
{
    wxTextCtrl* text = textById(page, input.id);
    double value = input.fallback;
    // A failed conversion may change value, so the fallback is restored; "abc" in fc gives 0.4.
    if (text && !text->GetValue().ToCDouble(&value))
        value = input.fallback;
    return value;
}

void showInput(wxWindow* page, int id, double value)
{
    if (wxTextCtrl* text = textById(page, id))
        text->ChangeValue(wxString::FromUTF8(textnum::format("%g", value)));
}

void showCode(wxWindow* page, int id, bool valid, uint16_t code)
{
    wxTextCtrl* text = textById(page, id);
    if (!text)
        return;
    char shown[8];
    // Four hex digits and the null fit in 8 bytes; code 0x1A3 shows as "01A3".
    std::snprintf(shown, sizeof shown, "%04X", static_cast<unsigned>(code));
    text->ChangeValue(valid ? shown : kNoCoefficient);
}

} // namespace

// Both filters' buttons share one handler per kind; the handler tells them apart by event ID.
wxBEGIN_EVENT_TABLE(Panel_SignalProcessing1, PanelBase)
    EVT_BUTTON(kIdUpdate1, Panel_SignalProcessing1::onNotchUpdate)
    EVT_BUTTON(kIdUpdate2, Panel_SignalProcessing1::onNotchUpdate)
    EVT_BUTTON(kIdApply1, Panel_SignalProcessing1::onNotchApply)
    EVT_BUTTON(kIdApply2, Panel_SignalProcessing1::onNotchApply)
wxEND_EVENT_TABLE()

wxBoxSizer* addToneRow(PanelBase* page, const wxString& label, int minimum, int maximum, int tickFreq,
                       const char* field, const GainTable table, int32_t count)
{
    // Builds box, slider, text and "dB" label left to right. The row is returned unattached, and
    // the caller relies on item 0 being the check box.
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    PageSizer cells(page, row);
    // 60 pixels, or the box's natural width where its label needs more: GTK cannot draw a check
    // box narrower than its label.
    auto* box = new wxCheckBox(page, wxID_ANY, label);
    box->SetMinSize(wxSize(std::max(60, box->GetBestSize().GetWidth()), -1));
    cells.add(box, centred());
    // Natural height: a GTK scale with ticks cannot be drawn 20 pixels high.
    auto* slider = cells.add(new wxSlider(page, wxID_ANY, 0, minimum, maximum, wxDefaultPosition, wxDefaultSize,
                                          wxSL_HORIZONTAL | wxSL_AUTOTICKS | wxSL_INVERSE),
                             wxSizerFlags(1).CentreVertical().Border(wxLEFT, 4));
    // tickFreq 1 puts a tick at every code.
    slider->SetTickFreq(tickFreq);
    auto* text = cells.add(new wxTextCtrl(page, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(50, 20),
                                          wxTE_PROCESS_ENTER | wxTE_CENTRE),
                           centred(wxLEFT, 4));
    cells.label("dB", centred(wxLEFT, 4));
    ChipIF* chip = page->getChip();
    // The slider and the text are bound to the same field, each validator naming the other
    // control.
    page->bindValidator(slider, PanelBase::ValidatorSliderText(page, chip, field, text, "%.0f", table, count));
    page->bindValidator(text, PanelBase::ValidatorTextSlider(page, chip, field, slider, "%.0f", table, count));
    // The check box's validator is given the slider and the text of the same field.
    page->bindValidator(box, Panel_SignalProcessing1::ValidatorEnableCheckBox(page, chip, field, slider, text));
    setShownTexts(text, gainEntryTexts("%.0f", table, count));
    return row;
}

Panel_SignalProcessing1::Panel_SignalProcessing1(wxWindow* parent, ChipIF* chip)
    : PanelBase(parent, chip, "Signal Processing 1", wxVERTICAL, wxALL, 6)
{
    const auto expand = [](int side = 0, int border = 0) { return wxSizerFlags().Expand().Border(side, border); };
    PageSizer rows(this, innerSizer);

    PageSizer top = rows.box(wxHORIZONTAL, expand());
    PageSizer source = top.group("Source", wxVERTICAL, wxSizerFlags(1).Expand())
                           .box(wxHORIZONTAL, expand(wxALL, 4));
    // SDAS takes 0 from the first button and 1 from the second.
    source.radio("Digital input (DAC)", "SDAS", 0, wxSizerFlags(), true);
    source.radio("Digital output (DAC)", "SDAS", 1, wxSizerFlags().Border(wxLEFT, 8));
    top.group("Output", wxVERTICAL, expand(wxLEFT, 4))
        .box(wxHORIZONTAL, expand(wxALL, 4))
        .combo("MXEN", kOutputItems, wxSize(120, 20), wxSizerFlags());

    PageSizer tone = rows.group("Tone control", wxVERTICAL, expand(wxTOP, 8)).box(wxVERTICAL, expand(wxALL, 4));
    // The bands' boxes share the widest one's width, so that their sliders line up.
    wxWindow* bandBoxes[std::size(kToneBands)] = {};
    int bandBoxWidth = 0;
    for (size_t i = 0; i < std::size(kToneBands); ++i) {
        const ToneBand& band = kToneBands[i];
        wxBoxSizer* row = addToneRow(this, band.label, 3, 27, 1, band.field, ToneGainTable, kToneGainCount);
        // Item 0 is the check box, which addToneRow adds first.
        bandBoxes[i] = row->GetItem(size_t{0})->GetWindow();
        bandBoxWidth = std::max(bandBoxWidth, bandBoxes[i]->GetMinSize().GetWidth());
        tone.add(row, expand(wxTOP, band.top));
    }
    for (wxWindow* box : bandBoxes)
        box->SetMinSize(wxSize(bandBoxWidth, -1));
    tone.check("Pre-gain adjustment for bass boost", "LPAE", expand(wxTOP, 12));

    PageSizer effect = rows.group("3D effect", wxVERTICAL, expand(wxTOP, 8)).box(wxVERTICAL, expand(wxALL, 4));
    effect.check("Enable", "3DEN", expand());
    PageSizer effectRow = effect.box(wxHORIZONTAL, expand(wxTOP, 4));
    effectRow.label("Effect type", centred());
    effectRow.combo("3FL:0", kEffectTypeItems, wxSize(100, -1), centred(wxLEFT, 8));
    effectRow.spacer(20);
    effectRow.label("Efficiency", centred());
    effectRow.combo("3DP", kEfficiencyItems, wxSize(100, -1), centred(wxLEFT, 8));

    PageSizer notch = rows.box(wxHORIZONTAL, expand(wxTOP, 8));
    PageSizer filters = notch.box(wxVERTICAL, wxSizerFlags(1).Expand());
    // n walks kNotchFilters, NotchUpdateTable and NotchApplyTable in step.
    for (int n = 0; n < 2; ++n) {
        const NotchFilter& filter = kNotchFilters[n];
        const NotchUpdate& update = NotchUpdateTable[n];
        PageSizer row = filters.box(wxHORIZONTAL, wxSizerFlags(1).Expand());
        PageSizer group = row.group(filter.caption, wxVERTICAL, wxSizerFlags(1).Expand()).box(wxVERTICAL, expand(wxALL, 4));
        group.check("Enable", filter.enableField, expand());
        PageSizer codes = group.box(wxHORIZONTAL, expand());
        codes.label("a1", centred());
        // Shows the field as four hex digits, the same form showCode writes after Apply.
        bindValidator(codes.add(centredText(this, update.a1Text, ""), centred(wxLEFT, 4)),
                      ValidatorTextHex(this, chip, update.a1Field, "%04X"));
        codes.label("a2", centred(wxLEFT, 8));
        bindValidator(codes.add(centredText(this, update.a2Text, ""), centred(wxLEFT, 4)),
                      ValidatorTextHex(this, chip, update.a2Field, "%04X"));
        codes.button(update.button, "Update", centred(wxLEFT, 8), wxSize(60, 20));
        row.spacer(4);
        // The 16 px top border sets the Apply button below the group's caption line.
        row.button(NotchApplyTable[n].button, "<< Apply", wxSizerFlags().Border(wxTOP, 16), wxSize(70, 20));
    }
    PageSizer calculator = notch.group("Filter calculator", wxVERTICAL, expand(wxLEFT, 4));
    for (const CalculatorInput& input : kCalculatorInputs) {
        PageSizer row = calculator.box(wxHORIZONTAL, expand(wxTOP, input.top));
        row.label(input.label, centred(), 24);
        // Calculator texts are bound to no field; only Apply reads them.
        row.add(centredText(this, input.id, input.initial), centred());
        row.label("kHz", centred(wxLEFT, 8));
    }
}

void Panel_SignalProcessing1::onNotchUpdate(wxCommandEvent& event)
{
    for (const NotchUpdate& record : NotchUpdateTable) {
        if (record.button != event.GetId())
            continue;
        // An empty or non-hex text becomes 0.
        const uint32_t a1 = readHex(this, record.a1Text);
        const uint32_t a2 = readHex(this, record.a2Text);
        // Masked to 16 bits, so "12345" writes 0x2345.
        chip->setBits(record.a1Field, a1 & 0xFFFF, true);
        chip->setBits(record.a2Field, a2 & 0xFFFF, true);
        // The coefficients are flushed before the update flags are set, so they reach the chip
        // first.
        chip->flush(false);
        const bool first = record.button == kIdUpdate1;
        // Only the pressed filter's flag is 1; Update on filter 2 writes NUP1 0 and NUP2 1.
        chip->setBits("NUP1", first ? 1 : 0, true);
        chip->setBits("NUP2", first ? 0 : 1, true);
        chip->flush(false);
        return;
    }
}

void Panel_SignalProcessing1::onNotchApply(wxCommandEvent& event)
{
    for (const NotchApply& record : NotchApplyTable) {
        if (record.button != event.GetId())
            continue;
        double in[3];
        for (int i = 0; i < 3; ++i)
            in[i] = readInput(this, kCalculatorInputs[i]);
        // Echoes the values actually used back into the inputs.
        for (int i = 0; i < 3; ++i)
            showInput(this, kCalculatorInputs[i].id, in[i]);
        // If codes.valid is false, both texts show "----".
        const NotchCoefficients codes = computeNotchCoefficients(in[0], in[1], in[2]);
        showCode(this, record.a1Text, codes.valid, codes.a1);
        showCode(this, record.a2Text, codes.valid, codes.a2);
        return;
    }
}

} // namespace ChipGUI_ZentBC
