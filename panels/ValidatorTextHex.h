#pragma once

#include "panels/ValidatorBase.h"

class wxKeyEvent;

// Text showing the field with a printf format such as "%04X". It only displays: typed
// hexadecimal digits and editing keys reach the control, nothing typed is stored.
class PanelBase::ValidatorTextHex : public PanelBase::ValidatorBase {
public:
    // format is borrowed (a static text) and takes one int.
    ValidatorTextHex(PanelBase* page, ChipIF* chip, const std::string& fieldName, const char* format);
    ValidatorTextHex(const ValidatorTextHex& other) = default;

    wxObject* Clone() const override;
    bool TransferToWindow() override;

protected:
    virtual void onChar(wxKeyEvent& event);

    const char* format;

private:
    wxDECLARE_EVENT_TABLE();
};
