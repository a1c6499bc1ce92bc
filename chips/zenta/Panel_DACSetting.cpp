/*
 * Builds the DAC Setting page: one group per DAC pair, each a column of rows with a label and a
 * control bound to that pair's fields. The label column width is computed once from six row
 * labels, so both groups line up. The zero flag row sits outside that list and passes its own
 * width. The clock source and format lists are shared with the ADC page. The mode and
 * over-sampling lists pair each label with its own value.
 */
#include "chips/zenta/Panel_DACSetting.h"

#include "chips/zenta/ConverterSettingItems.h"
#include "panels/PageSizer.h"

namespace ChipGUI_ZentA {

namespace {

// Beyond the ADC pair's fields it adds the DATA source, the over-sampling ratio and the zero flag
// polarity.
struct PairFields {
    const char* name;
    const char* sck;
    const char* bckLrck;
    const char* data;
    const char* mode;
    const char* format;
    const char* overSampling;
    const char* zeroFlag;
};

const PairFields DACSettingFields[2] = {
    {"DAC12", "D12SC", "D12LB", "D12DT", "DMS12", "DFM12", "OV12", "ZR12"},
    {"DAC34", "D34SC", "D34LB", "D34DT", "DMS34", "DFM34", "OV34", "ZR34"},
};

// Positions 0 to 5 are ports 1 to 6, 6 and 7 the GPIO pins, and 8 and 9 the ADCs.
const char* const kDataItems[] = {"Select DATA from port 1", "Select DATA from port 2", "Select DATA from port 3",
                                  "Select DATA from port 4", "Select DATA from port 5", "Select DATA from port 6",
                                  "Select DATA from GPIO-1",  "Select DATA from GPIO-2",  "Select DATA from ADC12",
                                  "Select DATA from ADC34",   nullptr};

// Master modes carry 1 to 6 and slave modes 8 to 14; no item carries 0 or 7.
const ComboItem kModeItems[] = {
    {"Master & System Clock 768 fs", 1},
    {"Master & System Clock 512 fs", 2},
    {"Master & System Clock 384 fs", 3},
    {"Master & System Clock 256 fs", 4},
    {"Master & System Clock 192 fs", 5},
    {"Master & System Clock 128 fs", 6},
    {"Slave & System Clock fs Auto Detect Mode", 8},
    {"Slave & System Clock 768 fs", 9},
    {"Slave & System Clock 512 fs", 10},
    {"Slave & System Clock 384 fs", 11},
    {"Slave & System Clock 256 fs", 12},
    {"Slave & System Clock 192 fs", 13},
    {"Slave & System Clock 128 fs", 14},
    {nullptr, 0},
};

// Only values 0, 1 and 3 are offered, so the third item, at position 2, carries 3.
const ComboItem kOverSamplingItems[] = {
    {"16fs/SCK=128-192fs, 32fs/SCK=256-384fs, 64fs/SCK=512-768fs", 0},
    {"32fs/SCK=128-192fs, 64fs/SCK=256-384fs, 128fs/SCK=512-768fs", 1},
    {"32fs/SCK=128-192fs, 128fs/SCK=256-384fs, 182fs/SCK=512-768fs", 3},
    {nullptr, 0},
};

// Passed to labelColumnWidth together with the six row labels.
constexpr int kLabelWidth = 160;
// The zero flag row's label is not in this list, so it plays no part in the computed width.
const char* const kRowLabels[] = {"SCK Source Selection",        "BCK/LRCK Source Selection", "DATA Source Selection",
                                  "Audio I/F Mode && SCK ratio", "Audio I/F Format",          "Over sampling ratio"};

const wxSize kComboSize(260, -1);

} // namespace

Panel_DACSetting::Panel_DACSetting(wxWindow* parent, ChipIF* chip)
    : PanelBase(parent, chip, "DAC Setting", wxVERTICAL, wxALL, 6)
{
    PageSizer page(this, innerSizer);
    // Shared by every combo so each sits centred beside its label.
    const wxSizerFlags centred = wxSizerFlags().CentreVertical();
    const int labelWidth = labelColumnWidth(this, kLabelWidth, kRowLabels);
    for (const PairFields& pair : DACSettingFields) {
        // The first group gets no top gap; the second sits 8 px below it.
        const int gap = &pair == DACSettingFields ? 0 : 8;
        PageSizer group = page.group(wxString::Format("%s Function Settings", pair.name), wxVERTICAL,
                                     wxSizerFlags().Expand().Border(wxTOP, gap))
                              .box(wxVERTICAL, wxSizerFlags().Expand().Border(wxALL, 4));
        // Unlike the ADC page's row, the label width is a parameter, so the zero flag row can pass
        // its own.
        const auto row = [&group](int above, const wxString& label, int width) {
            PageSizer cells = group.box(wxHORIZONTAL, wxSizerFlags().Expand().Border(wxTOP, above));
            cells.label(label, wxSizerFlags().CentreVertical(), width);
            return cells;
        };

        row(0, kRowLabels[0], labelWidth).combo(pair.sck, kSckItems, kComboSize, centred);
        row(4, kRowLabels[1], labelWidth).combo(pair.bckLrck, kBckLrckItems, kComboSize, centred);
        row(4, kRowLabels[2], labelWidth).combo(pair.data, kDataItems, kComboSize, centred);
        row(4, kRowLabels[3], labelWidth).comboData(pair.mode, kModeItems, kComboSize, centred);
        row(4, kRowLabels[4], labelWidth).combo(pair.format, kFormatItems, kComboSize, centred);
        // Given a 380 px combo instead of the shared 260 px, since its items are longer.
        row(4, kRowLabels[5], labelWidth)
            .comboData(pair.overSampling, kOverSamplingItems, wxSize(380, -1), centred);
        // Passes -1 rather than the shared column width, and sets the check 12 px right of its
        // label.
        row(8, "Zero flag polarity (Zero detection: \"H\")", -1)
            .check("Invserse", pair.zeroFlag, wxSizerFlags().CentreVertical().Border(wxLEFT, 12));
    }
}

} // namespace ChipGUI_ZentA
