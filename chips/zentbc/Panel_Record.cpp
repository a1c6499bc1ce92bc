/*
 * Builds the record page: an ADC input gain frame holding two gain rows bound to ALV and ARV, a
 * digital mute frame beside it with two check boxes, and a digital-out mute combo below. Both gain
 * rows read AdcInputGainTable through the table's length, and the sliders stop at code 42. A
 * shared label width keeps the two sliders in one column.
 */
#include "chips/zentbc/Panel_Record.h"

#include "panels/PageSizer.h"

#include <iterator>

namespace ChipGUI_ZentBC {

namespace {

// Codes 0 to 41 step 1 dB from -12 dB; the codes above stay at +29 dB.
const GainTable AdcInputGainTable = {
    -12.0f, -11.0f, -10.0f, -9.0f, -8.0f, -7.0f, -6.0f, -5.0f,
    -4.0f, -3.0f, -2.0f, -1.0f, 0.0f, 1.0f, 2.0f, 3.0f,
    4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f, 11.0f,
    12.0f, 13.0f, 14.0f, 15.0f, 16.0f, 17.0f, 18.0f, 19.0f,
    20.0f, 21.0f, 22.0f, 23.0f, 24.0f, 25.0f, 26.0f, 27.0f,
    28.0f, 29.0f, 29.0f, 29.0f, 29.0f, 29.0f, 29.0f, 29.0f,
};

// Item 0 is the wait; item 1 is no wait.
const char* const kDigitalOutMuteItems[] = {"Wait (10 ms at 48kHz)", "No wait", nullptr};

// The two rows' sliders stand in one column.
const char* const kGainLabels[] = {"L-ch (PG3)", "R-ch (PG3)"};

} // namespace

Panel_Record::Panel_Record(wxWindow* parent, ChipIF* chip) : PanelBase(parent, chip, "Record", wxVERTICAL, wxALL, 6)
{
    // The table's length, 48, so lookups for codes up to 47 stay inside it.
    const auto count = static_cast<int32_t>(std::size(AdcInputGainTable));
    const int labelWidth = labelColumnWidth(this, 60, kGainLabels);
    PageSizer page(this, innerSizer);
    PageSizer top = page.box(wxHORIZONTAL, wxSizerFlags().Expand());

    PageSizer gains = top.group("Gain control for ADC input", wxVERTICAL, wxSizerFlags(1).Expand());
    // No mute field here, since the mutes are separate check boxes. Codes 41 and 42 both read +29
    // dB, and "%g" shows them as "29".
    gains.gainRow(kGainLabels[0], labelWidth, 0, 42, 8, "ALV", nullptr, "%g", AdcInputGainTable, count,
                  wxSizerFlags().Expand());
    gains.gainRow(kGainLabels[1], labelWidth, 0, 42, 8, "ARV", nullptr, "%g", AdcInputGainTable, count,
                  wxSizerFlags().Expand().Border(wxTOP, 16));

    PageSizer mute = top.group("Digital mute (ATR)", wxVERTICAL, wxSizerFlags().Expand().Border(wxLEFT, 8));
    // The 32 px side borders centre the narrow mute column in its frame.
    PageSizer mutes = mute.box(wxVERTICAL, wxSizerFlags().Border(wxLEFT | wxRIGHT, 32));
    mutes.spacer(8);
    mutes.check("L-ch", "RMUL", wxSizerFlags());
    mutes.check("R-ch", "RMUR", wxSizerFlags().Border(wxTOP, 16));

    PageSizer outMute = page.box(wxHORIZONTAL, wxSizerFlags().Expand().Border(wxTOP, 16));
    outMute.label("Digital out mute control", wxSizerFlags().CentreVertical());
    outMute.combo("DSMC", kDigitalOutMuteItems, wxSize(180, 20), wxSizerFlags().CentreVertical().Border(wxLEFT, 8));
}

} // namespace ChipGUI_ZentBC
