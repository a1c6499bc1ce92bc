/*
 * Builds the ADC Setting page: one group per ADC pair, each a column of rows with a label and a
 * control bound to that pair's fields. The label column width is computed once from all row
 * labels, so both groups line up. The clock source and format lists are shared with the DAC page.
 * The mode list pairs each label with its own value.
 */
#include "chips/zenta/Panel_ADCSetting.h"

#include "chips/zenta/ConverterSettingItems.h"
#include "panels/PageSizer.h"

namespace ChipGUI_ZentA {

namespace {

struct PairFields {
    const char* name;
    const char* sck;
    const char* bckLrck;
    const char* mode;
    const char* format;
    const char* samplingRatio;
    const char* hpfDisable;
};

const PairFields ADCSettingFields[2] = {
    {"ADC12", "A12SC", "A12LB", "AMS12", "AFM12", "FS12", "HF12"},
    {"ADC34", "A34SC", "A34LB", "AMS34", "AFM34", "FS34", "HF34"},
};

// Values skip 0 and 5 to 7, so the label at position 7, "Slave & System Clock 384 fs", carries 11,
// not 7.
const ComboItem kModeItems[] = {
    {"Master & System Clock 768 fs", 1},
    {"Master & System Clock 512 fs", 2},
    {"Master & System Clock 384 fs", 3},
    {"Master & System Clock 256 fs", 4},
    {"Slave & System Clock fs Auto Detect Mode", 8},
    {"Slave & System Clock 768 fs", 9},
    {"Slave & System Clock 512 fs", 10},
    {"Slave & System Clock 384 fs", 11},
    {"Slave & System Clock 256 fs", 12},
    {nullptr, 0},
};

constexpr int kLabelWidth = 180;
// The constructor picks these by position, so their order must match the rows. "&&" shows a single
// "&" in a wx label.
const char* const kRowLabels[] = {"SCK Source Selection", "BCK/LRCK Source Selection", "Audio I/F Mode && SCK ratio",
                                  "Audio I/F Format",     "Sampling ratio",            "HPF"};

const wxSize kComboSize(260, -1);

} // namespace

Panel_ADCSetting::Panel_ADCSetting(wxWindow* parent, ChipIF* chip)
    : PanelBase(parent, chip, "ADC Setting", wxVERTICAL, wxALL, 6)
{
    PageSizer page(this, innerSizer);
    const int labelWidth = labelColumnWidth(this, kLabelWidth, kRowLabels);
    for (const PairFields& pair : ADCSettingFields) {
        // The first group gets no top gap; the second sits 8 px below it.
        const int gap = &pair == ADCSettingFields ? 0 : 8;
        PageSizer group = page.group(wxString::Format("%s Function Settings", pair.name), wxVERTICAL,
                                     wxSizerFlags().Expand().Border(wxTOP, gap))
                              .box(wxVERTICAL, wxSizerFlags().Expand().Border(wxALL, 4));
        // Adds a horizontal row with the given top gap and a label of the shared width, and
        // returns it so the control lands right of the label.
        const auto row = [&group, labelWidth](int above, const wxString& label) {
            PageSizer cells = group.box(wxHORIZONTAL, wxSizerFlags().Expand().Border(wxTOP, above));
            cells.label(label, wxSizerFlags(), labelWidth);
            return cells;
        };
        const wxSizerFlags plain;

        row(0, kRowLabels[0]).combo(pair.sck, kSckItems, kComboSize, plain);
        row(0, kRowLabels[1]).combo(pair.bckLrck, kBckLrckItems, kComboSize, plain);
        row(4, kRowLabels[2]).comboData(pair.mode, kModeItems, kComboSize, plain);
        row(4, kRowLabels[3]).combo(pair.format, kFormatItems, kComboSize, plain);
        row(8, kRowLabels[4]).check("fs > 48kHz", pair.samplingRatio, plain);
        row(8, kRowLabels[5]).check("Disable", pair.hpfDisable, plain);
    }
}

} // namespace ChipGUI_ZentA
