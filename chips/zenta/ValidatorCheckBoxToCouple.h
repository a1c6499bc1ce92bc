#pragma once

#include <wx/validate.h>

#include <string>

class PanelBase;
class wxCommandEvent;

namespace ChipGUI_ZentA {

// The "Coupled Both channel" box of a combo pair, bound to no field: while ticked the R control
// is disabled, and every click re-sends the L control through its own validator (which copies
// the value to the R field while coupled). A refresh never changes the tick.
class ValidatorCheckBoxToCouple : public wxValidator {
public:
    // The controls are borrowed; the L control must carry a validator that writes.
    ValidatorCheckBoxToCouple(PanelBase* page, wxWindow* left, wxWindow* right, const std::string& coupleName);
    ValidatorCheckBoxToCouple(const ValidatorCheckBoxToCouple& other) = default;

    wxObject* Clone() const override;
    bool TransferToWindow() override { return true; }
    bool TransferFromWindow() override { return true; }

    const std::string& getCoupleName() const { return coupleName; }

protected:
    virtual void onCheckBox(wxCommandEvent& event);

private:
    wxWindow* left;
    wxWindow* right;
    std::string coupleName;

    wxDECLARE_EVENT_TABLE();
};

} // namespace ChipGUI_ZentA
