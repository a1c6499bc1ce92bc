/*
 * Handles the L combo box of a coupled pair. A pick or a transfer reads the selected index and
 * hands it to writeCoupled with the partner field and the couple box.
 */
#include "chips/zenta/ValidatorComboBoxCoupled.h"

#include "chips/zenta/CoupledWrite.h"

#include <wx/combobox.h>

namespace ChipGUI_ZentA {

ValidatorComboBoxCoupled::ValidatorComboBoxCoupled(PanelBase* page, ChipIF* chip, const std::string& fieldName,
                                                   const std::string& partnerField, wxCheckBox* couple)
    : ValidatorComboBox(page, chip, fieldName), partnerField(partnerField), couple(couple)
{
}

wxObject* ValidatorComboBoxCoupled::Clone() const
{
    return new ValidatorComboBoxCoupled(*this);
}

bool ValidatorComboBoxCoupled::TransferFromWindow()
{
    // A window that is not a combo box writes nothing and still reports success.
    auto* combo = dynamic_cast<wxComboBox*>(GetWindow());
    if (!combo)
        return true;
    const int selection = combo->GetSelection();
    // Handles wxNOT_FOUND (-1) and an index past the item list. In both cases the field is left as
    // it was.
    if (selection < 0 || static_cast<unsigned>(selection) >= combo->GetCount())
        return true;
    // Only the low 8 bits of the index are written, so index 3 writes 3.
    writeCoupled(chip, fieldName, partnerField, couple, static_cast<uint32_t>(selection) & 0xFF);
    return true;
}

void ValidatorComboBoxCoupled::onComboBox(wxCommandEvent& /*event*/)
{
    // The event's own selection is not used; the transfer reads the combo box again.
    TransferFromWindow();
}

} // namespace ChipGUI_ZentA
