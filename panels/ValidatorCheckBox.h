#pragma once

#include "panels/ValidatorBase.h"

class wxCommandEvent;

// Check box: checked while the field is not 0; a click writes 1 or 0.
class PanelBase::ValidatorCheckBox : public PanelBase::ValidatorBase {
public:
    ValidatorCheckBox(PanelBase* page, ChipIF* chip, const std::string& fieldName);
    ValidatorCheckBox(const ValidatorCheckBox& other) = default;

    wxObject* Clone() const override;
    bool TransferToWindow() override;

protected:
    virtual void onCheckBox(wxCommandEvent& event);

private:
    wxDECLARE_EVENT_TABLE();
};
