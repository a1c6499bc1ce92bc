#pragma once

#include "chips/zentbc/Panel_SignalProcessing1.h"
#include "panels/ValidatorBase.h"

class wxCommandEvent;
class wxSlider;
class wxTextCtrl;

namespace ChipGUI_ZentBC {

// The check box of a tone band: a field of 0 is the band switched off. It shows the band on or
// off and enables the band's slider and text to match; ticking writes the slider's position,
// clearing writes 0. The slider and the text are borrowed (the page owns them) and show the
// level through their own validators.
class Panel_SignalProcessing1::ValidatorEnableCheckBox : public PanelBase::ValidatorBase {
public:
    ValidatorEnableCheckBox(PanelBase* page, ChipIF* chip, const std::string& fieldName, wxSlider* slider,
                            wxTextCtrl* text);
    ValidatorEnableCheckBox(const ValidatorEnableCheckBox& other) = default;

    wxObject* Clone() const override;
    bool TransferToWindow() override;

protected:
    virtual void onCheckBox(wxCommandEvent& event);

private:
    void enablePartners(bool on) const;

    wxSlider* slider;
    wxTextCtrl* text;

    wxDECLARE_EVENT_TABLE();
};

} // namespace ChipGUI_ZentBC
