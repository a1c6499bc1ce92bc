/*
 * Builds the Record/ALC page top to bottom: a PGA group of two gain rows, the ADC high-pass filter
 * radio pair, and two ALC groups of labelled combo boxes taken from static tables. Every group is
 * made with addGroup and holds one body from addBody. In the ALC groups, addRow adds each row, and
 * rowBorder sets the gap above it. Each widget is bound to a register field by name, and combo
 * items are indexed by field value.
 */
#include "chips/zentd/Panel_RecordALC.h"

#include "chips/zentd/ZentDLayout.h"

namespace ChipGUI_ZentD {

namespace {

// Code i is i - 12 dB. GAL and GAR have 6 bits, so codes 43..63 exist without an entry and
// reach the shadow only from the board, the register map or a script.
const GainTable PgaGainTable = {
    -12.0f, -11.0f, -10.0f, -9.0f, -8.0f, -7.0f, -6.0f, -5.0f, -4.0f, -3.0f, -2.0f, -1.0f, 0.0f, 1.0f, 2.0f, 3.0f,
    4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f, 11.0f, 12.0f, 13.0f, 14.0f, 15.0f, 16.0f, 17.0f, 18.0f, 19.0f,
    20.0f, 21.0f, 22.0f, 23.0f, 24.0f, 25.0f, 26.0f, 27.0f, 28.0f, 29.0f, 30.0f,
};
// 43 entries, so codes 0..42 each have a label, from -12 dB to +30 dB.
constexpr int32_t kPgaGainCount = sizeof PgaGainTable / sizeof PgaGainTable[0];

// Item i stands for field value i, so 0 selects 3.4 s and 1 selects 13.6 s; each list ends with a
// null pointer, as LabelledCombo requires.
const char* const kRecoveryItems[] = {"3.4 s", "13.6 s", nullptr};
const char* const kAttackItems[] = {"1 ms", "2 ms", nullptr};
// PLV and RLV are 3 bits wide in register 0x44, so values 5..7 have no item here.
const char* const kAlcGainItems[] = {"+6 dB", "+10 dB", "+14 dB", "+18 dB", "+24 dB", nullptr};

// Each label names its side after the first letter of its field: P for Playback, R for Record.
const LabelledCombo kAlcParameter1[] = {
    {"Recovery time for Playback", 200, "PRTC", kRecoveryItems},
    {"Attack time for Playback", 200, "PATC", kAttackItems},
    {"Recovery time for Record", 200, "RRTC", kRecoveryItems},
    {"Attack time for Record", 200, "RATC", kAttackItems},
};

// An ALC gain combo, plus the field of the Enable check box placed to its right.
struct AlcGainRow {
    LabelledCombo gain;
    const char* enableField;
};

// ALC1 and ALC0 are the one-bit aliases of the 2-bit ALC field in register 0x44, so Playback
// enables with bit 1 and Record with bit 0.
const AlcGainRow kAlcParameter2[] = {
    {{"ALC Gain for Playback", 200, "PLV", kAlcGainItems}, "ALC1"},
    {{"ALC Gain for Record", 200, "RLV", kAlcGainItems}, "ALC0"},
};

// The first row of a body sits flush with its top, and each later row has 4 pixels above it.
int rowBorder(int row)
{
    return row == 0 ? 0 : 4;
}

} // namespace

Panel_RecordALC::Panel_RecordALC(wxWindow* parent, ChipIF* chip)
    : PanelBase(parent, chip, "Record/ALC", wxVERTICAL, wxALL, 6)
{
    PageSizer page(this, innerSizer);

    PageSizer pgaGroup = addGroup(page, "PGA", 0);
    PageSizer pga = addBody(pgaGroup, wxVERTICAL, 1);
    // Both channels share one gain table; only the border differs, with R-ch placed 4 pixels below
    // L-ch.
    pga.gainRow("L-ch", 60, 0, 42, 4, "GAL", "RMUL", "%.0f", PgaGainTable, kPgaGainCount,
                wxSizerFlags(0).Expand().Border(wxTOP, 0));
    pga.gainRow("R-ch", 60, 0, 42, 4, "GAR", "RMUR", "%.0f", PgaGainTable, kPgaGainCount,
                wxSizerFlags(0).Expand().Border(wxTOP, 4));

    // One radio group: HPF = 0 selects "Enable".
    PageSizer filterGroup = addGroup(page, "ADC High Pass Filter", 4);
    PageSizer filter = addBody(filterGroup, wxHORIZONTAL);
    // Both buttons write the same field, each writing its own value when selected.
    filter.radio("Enable", "HPF", 0, wxSizerFlags(0).CentreVertical());
    filter.radio("Disabe", "HPF", 1, wxSizerFlags(0).Border(wxLEFT, 24).CentreVertical());

    PageSizer alc1Group = addGroup(page, "ALC Parameter 1", 4);
    PageSizer alc1 = addBody(alc1Group, wxVERTICAL);
    int row = 0;
    for (const LabelledCombo& combo : kAlcParameter1) {
        PageSizer line = addRow(alc1, rowBorder(row++));
        addLabelledCombo(line, combo, wxSize(100, 20));
    }

    PageSizer alc2Group = addGroup(page, "ALC Parameter 2", 4);
    PageSizer alc2 = addBody(alc2Group, wxVERTICAL);
    // The counter starts again so the first row of the second group also gets no top border.
    row = 0;
    for (const AlcGainRow& gain : kAlcParameter2) {
        PageSizer line = addRow(alc2, rowBorder(row++));
        addLabelledCombo(line, gain.gain, wxSize(100, 20));
        line.check("Enable", gain.enableField, wxSizerFlags(0).Border(wxLEFT, 16).CentreVertical());
    }
}

} // namespace ChipGUI_ZentD
