#include "panels/ValidatorRadioButton.h"

#include <wx/radiobut.h>

namespace {

// The hidden member of a group that stands for "no button checked"; never in a sizer, never
// bound, so neither the layout nor the page's refresh sees it.
class NoChoiceButton : public wxRadioButton {
public:
    explicit NoChoiceButton(wxWindow* parent) : wxRadioButton(parent, wxID_ANY, wxString()) { Hide(); }
};

wxRadioButton* findNoChoice(wxRadioButton* button)
{
    for (wxRadioButton* b = button->GetFirstInGroup(); b; b = b->GetNextInGroup())
        if (dynamic_cast<NoChoiceButton*>(b))
            return b;
    return nullptr;
}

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
    if (!button || button->HasFlag(wxRB_SINGLE) || findNoChoice(button))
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
        if (wxRadioButton* none = findNoChoice(button))
            none->SetValue(true);
    }
    return true;
}

void PanelBase::ValidatorRadioButton::onRadioButton(wxCommandEvent& event)
{
    if (event.IsChecked())
        writeField(static_cast<uint32_t>(value));
}
