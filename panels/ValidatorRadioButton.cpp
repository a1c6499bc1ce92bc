#include "panels/ValidatorRadioButton.h"

#include "panels/NoChoiceButton.h"

#include <wx/radiobut.h>

namespace {

// A new button without the group-start style joins the group of the last radio button
// created on the same parent, so only that group can still get its stand-in.
wxRadioButton* lastRadioButton(wxWindow* parent)
{
    const wxWindowList& children = parent->GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* b = dynamic_cast<wxRadioButton*>(*it))
            return b;
    return nullptr;
}

} // namespace

wxBEGIN_EVENT_TABLE(PanelBase::ValidatorRadioButton, PanelBase::ValidatorBase)
    EVT_RADIOBUTTON(wxID_ANY, PanelBase::ValidatorRadioButton::onRadioButton)
wxEND_EVENT_TABLE()

PanelBase::ValidatorRadioButton::ValidatorRadioButton(PanelBase* page, ChipIF* chip,
                                                      const std::string& fieldName, int32_t value)
    : ValidatorBase(page, chip, fieldName), value(value)
{
}

wxObject* PanelBase::ValidatorRadioButton::Clone() const
{
    return new ValidatorRadioButton(*this);
}

void PanelBase::ValidatorRadioButton::SetWindow(wxWindow* window)
{
    ValidatorBase::SetWindow(window);
    auto* button = dynamic_cast<wxRadioButton*>(window);
    if (!button || button->HasFlag(wxRB_SINGLE) || NoChoiceButton::find(button))
        return;
    wxRadioButton* last = lastRadioButton(button->GetParent());
    if (last && last->GetFirstInGroup() == button->GetFirstInGroup()) {
        // Checked at once: until the first refresh no button of the group is on.
        (new NoChoiceButton(button->GetParent()))->SetValue(true);
    }
}

bool PanelBase::ValidatorRadioButton::TransferToWindow()
{
    auto* button = dynamic_cast<wxRadioButton*>(GetWindow());
    if (!button)
        return true;
    if (readField() == value) {
        button->SetValue(true);
    } else if (button->GetValue()) {
        // Unchecking a radio button is not possible; checking another member of the group is.
        if (wxRadioButton* none = NoChoiceButton::find(button))
            none->SetValue(true);
    }
    return true;
}

void PanelBase::ValidatorRadioButton::onRadioButton(wxCommandEvent& event)
{
    if (event.IsChecked())
        writeField(static_cast<uint32_t>(value));
}
