/*
 * Binds a check box to a field: TransferToWindow sets the box from the field, and each checkbox
 * event from the bound control writes 1 or 0 through writeField.
 */
#include "panels/ValidatorCheckBox.h"

#include <wx/checkbox.h>

wxBEGIN_EVENT_TABLE(PanelBase::ValidatorCheckBox, PanelBase::ValidatorBase)
    EVT_CHECKBOX(wxID_ANY, PanelBase::ValidatorCheckBox::onCheckBox)
wxEND_EVENT_TABLE()

PanelBase::ValidatorCheckBox::ValidatorCheckBox(PanelBase* page, ChipIF* chip, const std::string& fieldName)
    : ValidatorBase(page, chip, fieldName)
{
}

wxObject* PanelBase::ValidatorCheckBox::Clone() const
{
    return new ValidatorCheckBox(*this);
}

bool PanelBase::ValidatorCheckBox::TransferToWindow()
{
    // Bound to any other window, it changes nothing but still returns true, so the transfer over
    // the other controls goes on.
    if (auto* box = dynamic_cast<wxCheckBox*>(GetWindow()))
        box->SetValue(readField() != 0);
    return true;
}

void PanelBase::ValidatorCheckBox::onCheckBox(wxCommandEvent& /*event*/)
{
    if (auto* box = dynamic_cast<wxCheckBox*>(GetWindow()))
        writeField(box->GetValue() ? 1 : 0);
}
