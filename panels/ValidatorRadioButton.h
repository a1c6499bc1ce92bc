#pragma once

#include "panels/ValidatorBase.h"

class wxCommandEvent;

// Radio button standing for one value of the field: checked exactly while the field holds it;
// selecting it writes the value.
//
// A toolkit radio group always has one button on, so the group gets a hidden member that is
// checked whenever no real button matches. It is created when the first button of the group
// is bound and joins the most recently created group, so bind a group's buttons before
// creating the radio buttons of the next group.
class PanelBase::ValidatorRadioButton : public PanelBase::ValidatorBase {
public:
    ValidatorRadioButton(PanelBase* page, ChipIF* chip, const std::string& fieldName, int32_t value);
    ValidatorRadioButton(const ValidatorRadioButton& other) = default;

    wxObject* Clone() const override;
    bool TransferToWindow() override;
    void SetWindow(wxWindow* window) override;

protected:
    virtual void onRadioButton(wxCommandEvent& event);

    int32_t value;

private:
    wxDECLARE_EVENT_TABLE();
};
