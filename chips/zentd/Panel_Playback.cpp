/*
 * Builds the "Playback" page: each kGroups entry becomes a group of one or two gain rows. Each row
 * is a slider from the group's minimum up to 63, its value shown as whole dB looked up in the
 * group's table, with a Mute box when muteField is set. The five analog outputs share
 * AnalogVolumeTable and start at 17. DAC ATT starts at 0 on DacAttTable and binds PMUL and PMUR as
 * its mutes.
 */
#include "chips/zentd/Panel_Playback.h"

#include "chips/zentd/ZentDLayout.h"

namespace ChipGUI_ZentD {

namespace {

// Codes 0..17 all stand for -70 dB (the sliders start at 17), then 4 dB steps from -69, 2 dB
// steps from -43 and 1 dB steps from -24 up to +6.
const GainTable AnalogVolumeTable = {
    -70.0f, -70.0f, -70.0f, -70.0f, -70.0f, -70.0f, -70.0f, -70.0f, -70.0f, // 0..8
    -70.0f, -70.0f, -70.0f, -70.0f, -70.0f, -70.0f, -70.0f, -70.0f, -70.0f, // 9..17
    -69.0f, -65.0f, -61.0f, -57.0f, -53.0f, -49.0f,                         // 18..23
    -43.0f, -41.0f, -39.0f, -37.0f, -35.0f, -33.0f, -31.0f, -29.0f, -27.0f, // 24..32
    -24.0f, -23.0f, -22.0f, -21.0f, -20.0f, -19.0f, -18.0f, -17.0f, -16.0f, -15.0f, -14.0f, // 33..43
    -13.0f, -12.0f, -11.0f, -10.0f, -9.0f,  -8.0f,  -7.0f,  -6.0f,  -5.0f,  -4.0f,  -3.0f,  // 44..54
    -2.0f,  -1.0f,  0.0f,   1.0f,   2.0f,   3.0f,   4.0f,   5.0f,   6.0f,                   // 55..63
};

// Code i is i - 63 dB.
const GainTable DacAttTable = {
    -63.0f, -62.0f, -61.0f, -60.0f, -59.0f, -58.0f, -57.0f, -56.0f, -55.0f, -54.0f, -53.0f, -52.0f, -51.0f, -50.0f, -49.0f, -48.0f,
    -47.0f, -46.0f, -45.0f, -44.0f, -43.0f, -42.0f, -41.0f, -40.0f, -39.0f, -38.0f, -37.0f, -36.0f, -35.0f, -34.0f, -33.0f, -32.0f,
    -31.0f, -30.0f, -29.0f, -28.0f, -27.0f, -26.0f, -25.0f, -24.0f, -23.0f, -22.0f, -21.0f, -20.0f, -19.0f, -18.0f, -17.0f, -16.0f,
    -15.0f, -14.0f, -13.0f, -12.0f, -11.0f, -10.0f, -9.0f, -8.0f, -7.0f, -6.0f, -5.0f, -4.0f, -3.0f, -2.0f, -1.0f, 0.0f,
};

// Both counts come from the array sizes, so the static_assert fails the build if either table is
// edited to any length other than 64.
constexpr int32_t kAnalogVolumeCount = sizeof AnalogVolumeTable / sizeof AnalogVolumeTable[0];
constexpr int32_t kDacAttCount = sizeof DacAttTable / sizeof DacAttTable[0];
static_assert(kAnalogVolumeCount == 64 && kDacAttCount == 64, "one entry per code of a 6-bit field");

// An empty label (the Monaural groups) gives a row with no side text.
struct VolumeRow {
    const char* label;
    const char* field;
    const char* muteField; // null: no "Mute" box
};

struct VolumeGroup {
    const char* caption;
    int minimum;
    const float* table;
    int32_t count;
    VolumeRow rows[2]; // a row without a field ends the group
};

// Worked values: in the analog groups, code 17 shows -70 dB, 18 shows -69 dB and 63 shows +6 dB.
// In DAC ATT, code 0 is -63 dB and 63 is 0 dB.
const VolumeGroup kGroups[] = {
    {"Monaural 1", 17, AnalogVolumeTable, kAnalogVolumeCount, {{"", "EMO", nullptr}, {}}},
    {"Monaural 2", 17, AnalogVolumeTable, kAnalogVolumeCount, {{"", "EMN", nullptr}, {}}},
    {"Line Out", 17, AnalogVolumeTable, kAnalogVolumeCount, {{"L-ch", "ELO", nullptr}, {"R-ch", "ERO", nullptr}}},
    {"Headphone Out", 17, AnalogVolumeTable, kAnalogVolumeCount, {{"L-ch", "EHL", nullptr}, {"R-ch", "EHR", nullptr}}},
    {"Speaker Out", 17, AnalogVolumeTable, kAnalogVolumeCount, {{"L-ch", "EPL", nullptr}, {"R-ch", "EPR", nullptr}}},
    {"DAC ATT", 0, DacAttTable, kDacAttCount, {{"L-ch", "ATL", "PMUL"}, {"R-ch", "ATR", "PMUR"}}},
};

} // namespace

Panel_Playback::Panel_Playback(wxWindow* parent, ChipIF* chip)
    : PanelBase(parent, chip, "Playback", wxVERTICAL, wxALL, 6)
{
    PageSizer page(this, innerSizer);
    bool firstGroup = true;
    for (const VolumeGroup& g : kGroups) {
        PageSizer group = addGroup(page, g.caption, firstGroup ? 0 : 4);
        PageSizer body = addBody(group, wxVERTICAL, 1);
        firstGroup = false;
        // The top of 63 is the last index of both 64-entry tables. "%.0f" prints whole numbers,
        // which loses nothing since every table value is an integer.
        for (int r = 0; r < 2 && g.rows[r].field; ++r)
            body.gainRow(g.rows[r].label, 60, g.minimum, 63, 4, g.rows[r].field, g.rows[r].muteField, "%.0f", g.table,
                         g.count, wxSizerFlags(0).Expand().Border(wxTOP, r == 0 ? 0 : 4));
    }
}

} // namespace ChipGUI_ZentD
