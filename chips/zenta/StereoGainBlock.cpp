/*
 * Builds a two-channel gain block: a slider, a text box and an optional mute box per channel, then
 * a coupling box and a zero-cross box. The left channel's controls get the Ex validators, which
 * also receive the right channel's fields and the coupling box. The right channel's controls get
 * the plain PanelBase validators. The coupling box is linked to all six channel controls through
 * ValidatorCheckBoxToGain. The returned sizer is not yet in any layout; the caller must add it.
 */
#include "chips/zenta/StereoGainBlock.h"

#include "chips/zenta/ValidatorCheckBoxEx.h"
#include "chips/zenta/ValidatorCheckBoxToGain.h"
#include "chips/zenta/ValidatorSliderTextEx.h"
#include "chips/zenta/ValidatorTextSliderEx.h"
#include "panels/FitToText.h"
#include "panels/PageSizer.h"
#include "panels/ValidatorCheckBox.h"
#include "panels/ValidatorGain.h"

#include <wx/checkbox.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

namespace ChipGUI_ZentA {

namespace {

// Width of each channel's caption, so both sliders start at the same x.
constexpr int kLabelWidth = 60;

// A mute box is created only when muteField is set; otherwise the row's mute member is null, which
// the bind calls below test.
GainRow channelRow(PageSizer& rows, const GainChannelInfo& channel, int top)
{
    return rows.gainRowControls(channel.label, kLabelWidth, channel.minCode, channel.maxCode, channel.tickFreq,
                                channel.muteField != nullptr, wxSizerFlags().Expand().Border(wxTOP, top));
}

} // namespace

wxBoxSizer* addStereoGainBlock(PanelBase* page, const GainChannelInfo& left, const GainChannelInfo& right,
                               const char* zeroCrossField)
{
    auto* block = new wxBoxSizer(wxVERTICAL);
    PageSizer rows(page, block);
    const GainRow l = channelRow(rows, left, 0);
    const GainRow r = channelRow(rows, right, 4);

    PageSizer couples = rows.box(wxHORIZONTAL, wxSizerFlags().Expand().Border(wxTOP, 8));
    auto* couple = couples.add(new wxCheckBox(page, wxID_ANY, "Coupled Both channel"), wxSizerFlags().CentreVertical());
    // This box is given no chip or field, so it uses SetValidator directly rather than
    // bindValidator.
    couple->SetValidator(ValidatorCheckBoxToGain(page, l.slider, l.text, l.mute, r.slider, r.text, r.mute));
    couples.check("ATT && Mute Zero-cross Enable", zeroCrossField, wxSizerFlags().CentreVertical().Border(wxLEFT, 48));

    ChipIF* chip = page->getChip();
    page->bindValidator(l.slider, ValidatorSliderTextEx(page, chip, left.attField, l.text, left.format, left.table,
                                                        left.count, right.attField, couple));
    page->bindValidator(l.text, ValidatorTextSliderEx(page, chip, left.attField, l.slider, left.format, left.table,
                                                      left.count, right.attField, couple));
    if (l.mute)
        page->bindValidator(l.mute, ValidatorCheckBoxEx(page, chip, left.muteField,
                                                        right.muteField ? right.muteField : "", couple));
    // The right channel's validators receive neither the coupling box nor the left fields.
    page->bindValidator(r.slider, PanelBase::ValidatorSliderText(page, chip, right.attField, r.text, right.format,
                                                                 right.table, right.count));
    page->bindValidator(r.text, PanelBase::ValidatorTextSlider(page, chip, right.attField, r.slider, right.format,
                                                               right.table, right.count));
    if (r.mute)
        page->bindValidator(r.mute, PanelBase::ValidatorCheckBox(page, chip, right.muteField));
    // Each text box is given the full set of texts its channel's format and table can produce.
    setShownTexts(l.text, gainEntryTexts(left.format, left.table, left.count));
    setShownTexts(r.text, gainEntryTexts(right.format, right.table, right.count));
    return block;
}

} // namespace ChipGUI_ZentA
