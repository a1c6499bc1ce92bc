/*
 * Builds the playback page from three gain groups: headphone, speaker and digital attenuation.
 * Each group is two gain rows from addGainRow, followed by that group's option rows. A Gain record
 * pairs a value field and a mute field with a display format and a table that maps each 6-bit code
 * to dB. A static_assert ties every table to kGainCount. Label widths are measured once across all
 * six gain labels, so the sliders of all three groups start in one column.
 */
#include "chips/zentbc/Panel_Playback.h"

#include "chips/zentbc/GainRow.h"

#include <iterator>

namespace ChipGUI_ZentBC {

namespace {

// Steps of 4, 2, 1 and 0.5 dB from -70 dB up to +6 dB.
const GainTable HeadphoneGainTable = {
    -70.0f, -66.0f, -62.0f, -58.0f, -54.0f, -50.0f, -46.0f, -42.0f,
    -40.0f, -38.0f, -36.0f, -34.0f, -32.0f, -30.0f, -28.0f, -26.0f,
    -24.0f, -23.0f, -22.0f, -21.0f, -20.0f, -19.0f, -18.0f, -17.0f,
    -16.0f, -15.0f, -14.0f, -13.0f, -12.0f, -11.0f, -10.5f, -10.0f,
    -9.5f, -9.0f, -8.5f, -8.0f, -7.5f, -7.0f, -6.5f, -6.0f,
    -5.5f, -5.0f, -4.5f, -4.0f, -3.5f, -3.0f, -2.5f, -2.0f,
    -1.5f, -1.0f, -0.5f, 0.0f, 0.5f, 1.0f, 1.5f, 2.0f,
    2.5f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f, 5.5f, 6.0f,
};

// The speaker amplifier has the headphone amplifier's steps.
const GainTable SpeakerGainTable = {
    -70.0f, -66.0f, -62.0f, -58.0f, -54.0f, -50.0f, -46.0f, -42.0f,
    -40.0f, -38.0f, -36.0f, -34.0f, -32.0f, -30.0f, -28.0f, -26.0f,
    -24.0f, -23.0f, -22.0f, -21.0f, -20.0f, -19.0f, -18.0f, -17.0f,
    -16.0f, -15.0f, -14.0f, -13.0f, -12.0f, -11.0f, -10.5f, -10.0f,
    -9.5f, -9.0f, -8.5f, -8.0f, -7.5f, -7.0f, -6.5f, -6.0f,
    -5.5f, -5.0f, -4.5f, -4.0f, -3.5f, -3.0f, -2.5f, -2.0f,
    -1.5f, -1.0f, -0.5f, 0.0f, 0.5f, 1.0f, 1.5f, 2.0f,
    2.5f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f, 5.5f, 6.0f,
};

// Codes 0 and 1 both attenuate by 62 dB; then 1 dB a code up to 0 dB.
const GainTable AttenuationGainTable = {
    -62.0f, -62.0f, -61.0f, -60.0f, -59.0f, -58.0f, -57.0f, -56.0f,
    -55.0f, -54.0f, -53.0f, -52.0f, -51.0f, -50.0f, -49.0f, -48.0f,
    -47.0f, -46.0f, -45.0f, -44.0f, -43.0f, -42.0f, -41.0f, -40.0f,
    -39.0f, -38.0f, -37.0f, -36.0f, -35.0f, -34.0f, -33.0f, -32.0f,
    -31.0f, -30.0f, -29.0f, -28.0f, -27.0f, -26.0f, -25.0f, -24.0f,
    -23.0f, -22.0f, -21.0f, -20.0f, -19.0f, -18.0f, -17.0f, -16.0f,
    -15.0f, -14.0f, -13.0f, -12.0f, -11.0f, -10.0f, -9.0f, -8.0f,
    -7.0f, -6.0f, -5.0f, -4.0f, -3.0f, -2.0f, -1.0f, 0.0f,
};

const char* const kHeadphoneOutputItems[] = {"Stereo", "Mono (Single-ended out)", "Mono (Differential out)", nullptr};
// These items carry explicit codes, so Inverted HPOR is 4, not 3; the {nullptr, 0} record ends the
// list.
const ComboItem kComMonoSourceItems[] = {
    {"OFF", 0}, {"Mono", 1}, {"Inverted HPOL", 2}, {"Inverted HPOR", 4}, {nullptr, 0}};
const char* const kSpeakerOutputItems[] = {"Stereo", "Mono", nullptr};
const char* const kDigitalBoostItems[] = {"0 dB", "+6 dB", "+12 dB", "+18 dB", nullptr};

// One gain row of a group: label, slider range, fields and how the level is shown.
struct Gain {
    const char* label;
    int minimum;
    const char* field;
    const char* muteField;
    const char* format;
    const float* table;
};

// Entries per gain table, passed as the lookup length to addGainRow; 63 is the highest code used
// as a slider maximum.
constexpr int kGainCount = 64;

// A group's box of two gain rows; the option rows follow below them.
PageSizer gainGroup(PageSizer& page, const char* caption, const Gain (&rows)[2], int labelWidth,
                    const wxSizerFlags& flags)
{
    // The inner box is returned rather than the frame, so the caller's option rows land inside the
    // same frame, below the gains.
    PageSizer group = page.group(caption, wxVERTICAL, flags);
    PageSizer box = group.box(wxVERTICAL, wxSizerFlags(1).Expand().Border(wxALL, 4));
    int top = 0;
    for (const Gain& g : rows) {
        // Each row is built on the page window with a slider running from g.minimum to 63.
        box.add(addGainRow(page.page(), g.label, labelWidth, g.minimum, 63, 4, g.field, g.muteField, g.format, g.table,
                           kGainCount),
                wxSizerFlags().Expand().Border(wxTOP, top));
        // The first row sits flush with the box top; the second sits 8 px below the first.
        top = 8;
    }
    return box;
}

// Half-dB steps need "%.1f"; the attenuation rows below show whole dB with "%.0f".
const Gain kHeadphone[2] = {{"L-ch (HPL)", 0, "HLV", "HMUL", "%.1f", HeadphoneGainTable},
                            {"R-ch (HPR)", 0, "HRV", "HMUR", "%.1f", HeadphoneGainTable}};
const Gain kSpeaker[2] = {{"L-ch (SPL)", 0, "SLV", "SMUL", "%.1f", SpeakerGainTable},
                          {"R-ch (SPR)", 0, "SRV", "SMUR", "%.1f", SpeakerGainTable}};
// A minimum of 1 keeps the slider off code 0, whose -62 dB repeats code 1.
const Gain kAttenuation[2] = {{"L-ch", 1, "ATL", "PMUL", "%.0f", AttenuationGainTable},
                              {"R-ch", 1, "ATR", "PMUR", "%.0f", AttenuationGainTable}};

// The sliders of all six rows, and the two headphone option boxes, stand in one column each.
const char* const kGainLabels[] = {kHeadphone[0].label, kHeadphone[1].label,   kSpeaker[0].label,
                                   kSpeaker[1].label,   kAttenuation[0].label, kAttenuation[1].label};
const char* const kHeadphoneOptionLabels[] = {"Output configuration", "HP COM/MONO source select"};

// A table shorter than 64 entries would leave codes up to 63 without a dB value, so the build
// fails instead.
static_assert(std::size(HeadphoneGainTable) == kGainCount && std::size(SpeakerGainTable) == kGainCount &&
                  std::size(AttenuationGainTable) == kGainCount,
              "every playback gain table covers the 6-bit codes");

} // namespace

Panel_Playback::Panel_Playback(wxWindow* parent, ChipIF* chip)
    : PanelBase(parent, chip, "Playback", wxVERTICAL, wxALL, 6)
{
    const auto centred = wxSizerFlags().CentreVertical();
    const auto below = wxSizerFlags().Expand().Border(wxTOP, 8);
    // One width for all six gain labels, so every group's sliders start at the same x.
    const int gainLabelWidth = labelColumnWidth(this, 60, kGainLabels);
    // Used by the two headphone option rows only; the speaker and boost option labels keep their
    // natural width.
    const int optionLabelWidth = labelColumnWidth(this, 180, kHeadphoneOptionLabels);
    PageSizer page(this, innerSizer);

    PageSizer headphone =
        gainGroup(page, "Headphone gain control", kHeadphone, gainLabelWidth, wxSizerFlags().Expand());
    PageSizer output = headphone.box(wxHORIZONTAL, below);
    output.label("Output configuration", centred, optionLabelWidth);
    output.combo("HPS", kHeadphoneOutputItems, wxSize(160, 20), wxSizerFlags(centred).Border(wxLEFT, 8));
    PageSizer source = headphone.box(wxHORIZONTAL, below);
    source.label("HP COM/MONO source select", centred, optionLabelWidth);
    // comboData stores each item's own code, so choosing "Inverted HPOR" writes 4.
    source.comboData("CMS", kComMonoSourceItems, wxSize(120, 20), wxSizerFlags(centred).Border(wxLEFT, 8));

    PageSizer speaker = gainGroup(page, "Speaker gain control", kSpeaker, gainLabelWidth,
                                  wxSizerFlags().Expand().Border(wxTOP, 16));
    PageSizer speakerOutput = speaker.box(wxHORIZONTAL, below);
    speakerOutput.label("Output configuration", centred);
    speakerOutput.combo("SPKS", kSpeakerOutputItems, wxSize(160, 20), wxSizerFlags(centred).Border(wxLEFT, 16));

    PageSizer attenuation = gainGroup(page, "Digital attenuation (ATP)", kAttenuation, gainLabelWidth,
                                      wxSizerFlags().Expand().Border(wxTOP, 16));
    PageSizer boost = attenuation.box(wxHORIZONTAL, below);
    boost.label("Digital boost", centred);
    boost.combo("SPX", kDigitalBoostItems, wxSize(160, 20), wxSizerFlags(centred).Border(wxLEFT, 16));
}

} // namespace ChipGUI_ZentBC
