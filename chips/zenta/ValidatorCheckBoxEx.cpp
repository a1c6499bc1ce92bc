/*
 * Routes a check box's value through writeCoupled, which takes the field, the partner field and
 * the couple box. A click and a programmatic transfer both end in TransferFromWindow, so the two
 * paths write the same way.
 */
#include "chips/zenta/ValidatorCheckBoxEx.h"

#include "chips/zenta/CoupledWrite.h"

#include <wx/checkbox.h>

namespace ChipGUI_ZentA {

ValidatorCheckBoxEx::ValidatorCheckBoxEx(PanelBase* page, ChipIF* chip, const std::string& fieldName,
                                         const std::string& partnerField, wxCheckBox* couple)
    : ValidatorCheckBox(page, chip, fieldName), partnerField(partnerField), couple(couple)
{
}

wxObject* ValidatorCheckBoxEx::Clone() const
{
    return new ValidatorCheckBoxEx(*this);
}

bool ValidatorCheckBoxEx::TransferFromWindow()
{
    // A window that is not a check box writes nothing. The result is true either way, so the
    // dialog's transfer never fails here.
    if (auto* box = dynamic_cast<wxCheckBox*>(GetWindow()))
        writeCoupled(chip, fieldName, partnerField, couple, box->GetValue() ? 1 : 0);
    return true;
}

void ValidatorCheckBoxEx::onCheckBox(wxCommandEvent& /*event*/)
{
    // The event is not read; the box's current value is taken inside the transfer.
    TransferFromWindow();
}

} // namespace ChipGUI_ZentA
