#pragma once

#include "panels/ValidatorBase.h"

class wxCommandEvent;

// Combo box whose item index is the field value. A value without an item shows no selection
// (and, read-only, an empty text); picking an item writes its index.
class PanelBase::ValidatorComboBox : public PanelBase::ValidatorBase {
public:
    ValidatorComboBox(PanelBase* page, ChipIF* chip, const std::string& fieldName);
    ValidatorComboBox(const ValidatorComboBox& other) = default;

    wxObject* Clone() const override;
    bool TransferToWindow() override;

protected:
    virtual void onComboBox(wxCommandEvent& event);

private:
    wxDECLARE_EVENT_TABLE();
};

// Combo box whose items carry the field value as untyped client data (an integer stored in
// the pointer). A value no item carries leaves the selection as it was; picking an item
// writes its value.
class PanelBase::ValidatorComboBoxClientData : public PanelBase::ValidatorBase {
public:
    ValidatorComboBoxClientData(PanelBase* page, ChipIF* chip, const std::string& fieldName);
    ValidatorComboBoxClientData(const ValidatorComboBoxClientData& other) = default;

    wxObject* Clone() const override;
    bool TransferToWindow() override;

protected:
    virtual void onComboBox(wxCommandEvent& event);

private:
    wxDECLARE_EVENT_TABLE();
};
