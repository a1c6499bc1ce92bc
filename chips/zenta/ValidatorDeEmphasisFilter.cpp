/*
 * Maps one combo box onto two fields, a rate and an enable bit. TransferToWindow reads both to
 * choose the item, and onComboBox writes them back before flushing once. getDescription names both
 * fields.
 */
#include "chips/zenta/ValidatorDeEmphasisFilter.h"

#include <wx/combobox.h>

namespace ChipGUI_ZentA {

wxBEGIN_EVENT_TABLE(Panel_DACFunction::ValidatorDeEmphasisFilter, PanelBase::ValidatorBase)
    EVT_COMBOBOX(wxID_ANY, Panel_DACFunction::ValidatorDeEmphasisFilter::onComboBox)
wxEND_EVENT_TABLE()

Panel_DACFunction::ValidatorDeEmphasisFilter::ValidatorDeEmphasisFilter(PanelBase* page, ChipIF* chip,
                                                                        const std::string& rateField,
                                                                        const std::string& enableField)
    : ValidatorBase(page, chip, rateField), enableField(enableField)
{
}

wxObject* Panel_DACFunction::ValidatorDeEmphasisFilter::Clone() const
{
    return new ValidatorDeEmphasisFilter(*this);
}

bool Panel_DACFunction::ValidatorDeEmphasisFilter::TransferToWindow()
{
    auto* combo = dynamic_cast<wxComboBox*>(GetWindow());
    if (!combo)
        return true;
    // With the enable bit set and a rate of 2, item 3 is chosen. With the bit clear, item 0 is
    // chosen whatever the rate is.
    const int item = chip->getBits(enableField) != 0 ? readField() + 1 : 0;
    if (item < static_cast<int>(combo->GetCount())) {
        combo->SetSelection(item);
    } else {
        // A rate without an item shows no selection, as the core combo boxes show such a value.
        combo->SetSelection(wxNOT_FOUND);
        // Only a read-only box has its text cleared. An editable box keeps whatever text it shows.
        if (combo->HasFlag(wxCB_READONLY))
            combo->ChangeValue(wxString());
    }
    return true;
}

std::string Panel_DACFunction::ValidatorDeEmphasisFilter::getDescription() const
{
    // The validator's own field is the rate, so the rate comes first in the pair.
    return chip->describeBitsPair(fieldName, enableField);
}

void Panel_DACFunction::ValidatorDeEmphasisFilter::onComboBox(wxCommandEvent& event)
{
    const int selection = event.GetSelection();
    // wxNOT_FOUND is ignored and nothing is written.
    if (selection < 0)
        return;
    if (selection != 0) {
        // The enable bit is set before the rate. Picking item 3 writes enable 1 and rate 2.
        chip->setBits(enableField, 1, true);
        chip->setBits(fieldName, static_cast<uint32_t>(selection - 1), true);
    } else {
        // Choosing "Disable" leaves the rate untouched, so re-enabling later shows the old rate
        // again.
        chip->setBits(enableField, 0, true);
    }
    // One flush follows both writes, so the enable bit and the rate go out together.
    chip->flush(false);
}

} // namespace ChipGUI_ZentA
