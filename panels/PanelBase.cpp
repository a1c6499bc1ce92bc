/*
 * Sets up a register panel. Construction registers the panel as the chip's observer and builds an
 * outer sizer that holds the inner one; destruction unregisters it, so the chip must outlive the
 * panel.
 */
#include "panels/PanelBase.h"

#include "panels/ValidatorBase.h"

#include <wx/bookctrl.h>
#include <wx/sizer.h>

PanelBase::PanelBase(wxWindow* parent, ChipIF* chip, const wxString& title, int orientation,
                     int borderFlags, int borderWidth)
    : wxScrolled<wxPanel>(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, title), chip(chip)
{
    // Only a notebook page gets a scroll rate; a panel with any other parent does not scroll.
    if (dynamic_cast<wxBookCtrlBase*>(parent))
        SetScrollRate(8, 8);
    SetLabel(title);
    chip->addObserver(this);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    SetSizer(outer);
    innerSizer = new wxBoxSizer(orientation);
    // The inner sizer stretches over the panel, with borderWidth pixels only on the sides named in
    // borderFlags.
    outer->Add(innerSizer, 1, wxEXPAND | borderFlags, borderWidth);
}

PanelBase::~PanelBase()
{
    chip->removeObserver(this);
}

// Our own walk rather than TransferDataToWindow: the toolkit's descends into every
// grandchild whatever the extra style, and logs a warning box when a validator fails.
void PanelBase::onRegistersChanged(bool /*full*/)
{
    for (wxWindow* child : GetChildren()) {
        wxValidator* validator = child->GetValidator();
        // Stops at the first failing control, which leaves later children unrefreshed until the
        // next change.
        if (validator && !validator->TransferToWindow())
            break;
    }
}

void PanelBase::bindValidator(wxWindow* control, const ValidatorBase& validator)
{
    control->SetValidator(validator);
    control->SetToolTip(wxString::FromUTF8(validator.getDescription()));
}

void PanelBase::setFieldToolTip(wxWindow* window, const std::string& field, const std::string& second)
{
    window->SetToolTip(wxString::FromUTF8(chip->describeBitsPair(field, second)));
}
