/*
 * Builds page controls for a layout cursor. Each PageSizer call creates a control whose parent is
 * the page, binds its validator through PanelBase::bindValidator, then adds the control to the
 * cursor's sizer. The overloads that take a field name only build the matching validator from the
 * page's chip and forward to the validator overloads. Gain rows are built by createGainRow, then
 * bound by addGainRow or returned unbound by gainRowControls.
 */
#include "panels/PageSizer.h"

#include "panels/FitToText.h"
#include "panels/ValidatorCheckBox.h"
#include "panels/ValidatorComboBox.h"
#include "panels/ValidatorGain.h"
#include "panels/ValidatorRadioButton.h"
#include "panels/ValidatorTextHex.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

// Read-only, so the user can only pick an appended item and cannot type a value.
wxComboBox* readOnlyCombo(wxWindow* page, int id, const wxSize& size)
{
    return new wxComboBox(page, id, wxEmptyString, wxDefaultPosition, size, 0, nullptr, wxCB_READONLY);
}

// Appends up to but not including the null pointer, so a list whose first entry is null leaves the
// box empty.
void appendItems(wxComboBox* combo, const char* const* items)
{
    for (; *items; ++items)
        combo->Append(wxString::FromUTF8(*items));
}

// Stops at the first item with null text. Each value is widened to a pointer-sized integer and
// stored as the item's client data. Casting it back returns the same int32_t; for example, value 5
// becomes client data 5.
void appendItems(wxComboBox* combo, const ComboItem* items)
{
    for (; items->text; ++items)
        combo->Append(wxString::FromUTF8(items->text), reinterpret_cast<void*>(static_cast<wxIntPtr>(items->value)));
}

} // namespace

// Once added, the new sizer is owned by target. The returned cursor writes into it but still makes
// its controls children of the same page.
PageSizer PageSizer::box(int orientation, const wxSizerFlags& flags)
{
    auto* sizer = new wxBoxSizer(orientation);
    target->Add(sizer, flags);
    return PageSizer(owner, sizer);
}

PageSizer PageSizer::group(const wxString& caption, int orientation, const wxSizerFlags& flags)
{
    // The static box is a child of the page, so it sits among the page's direct children; it
    // carries no validator.
    auto* sizer = new wxStaticBoxSizer(new wxStaticBox(owner, wxID_ANY, caption), orientation);
    target->Add(sizer, flags);
    return PageSizer(owner, sizer);
}

PageSizer PageSizer::grid(int rows, int columns, int rowGap, int columnGap, const wxSizerFlags& flags)
{
    auto* sizer = new wxGridSizer(rows, columns, rowGap, columnGap);
    target->Add(sizer, flags);
    return PageSizer(owner, sizer);
}

wxStaticText* PageSizer::label(const wxString& text, const wxSizerFlags& flags, int width)
{
    return add(new wxStaticText(owner, wxID_ANY, text, wxDefaultPosition, wxSize(width, -1)), flags);
}

wxButton* PageSizer::button(int id, const wxString& text, const wxSizerFlags& flags, const wxSize& size)
{
    return add(new wxButton(owner, id, text, wxDefaultPosition, size), flags);
}

wxCheckBox* PageSizer::check(const wxString& text, const char* field, const wxSizerFlags& flags)
{
    // Builds the check box validator for field on the page's chip, then uses the validator
    // overload, whose binding gives the control its own copy.
    return check(text, PanelBase::ValidatorCheckBox(owner, owner->getChip(), field), flags);
}

wxCheckBox* PageSizer::check(const wxString& text, const PanelBase::ValidatorBase& validator, const wxSizerFlags& flags)
{
    return bound(new wxCheckBox(owner, wxID_ANY, text), validator, flags);
}

wxRadioButton* PageSizer::radio(const wxString& text, const char* field, int32_t value, const wxSizerFlags& flags,
                                bool startsGroup)
{
    return radio(text, PanelBase::ValidatorRadioButton(owner, owner->getChip(), field, value), flags, startsGroup);
}

wxRadioButton* PageSizer::radio(const wxString& text, const PanelBase::ValidatorBase& validator,
                                const wxSizerFlags& flags, bool startsGroup)
{
    // Only startsGroup passes wxRB_GROUP. Without it, the toolkit puts the button in the group of
    // the last radio button created on the page, so the order of creation decides the groups.
    auto* button = new wxRadioButton(owner, wxID_ANY, text, wxDefaultPosition, wxDefaultSize,
                                     startsGroup ? wxRB_GROUP : 0);
    return bound(button, validator, flags);
}

wxComboBox* PageSizer::combo(const char* field, const char* const* items, const wxSize& size, const wxSizerFlags& flags, int id)
{
    return combo(PanelBase::ValidatorComboBox(owner, owner->getChip(), field), items, size, flags, id);
}

wxComboBox* PageSizer::combo(const PanelBase::ValidatorBase& validator, const char* const* items, const wxSize& size,
                             const wxSizerFlags& flags, int id)
{
    wxComboBox* box = readOnlyCombo(owner, id, size);
    appendItems(box, items);
    return bound(box, validator, flags);
}

wxComboBox* PageSizer::comboData(const char* field, const ComboItem* items, const wxSize& size, const wxSizerFlags& flags,
                                 int id)
{
    // The client-data validator ties the field to each item's stored value instead of to the
    // item's position.
    return comboData(PanelBase::ValidatorComboBoxClientData(owner, owner->getChip(), field), items, size, flags, id);
}

wxComboBox* PageSizer::comboData(const PanelBase::ValidatorBase& validator, const ComboItem* items, const wxSize& size,
                                 const wxSizerFlags& flags, int id)
{
    wxComboBox* box = readOnlyCombo(owner, id, size);
    appendItems(box, items);
    return bound(box, validator, flags);
}

wxTextCtrl* PageSizer::hexText(const char* field, const char* format, const wxSize& size, const wxSizerFlags& flags)
{
    auto* text = new wxTextCtrl(owner, wxID_ANY, wxEmptyString, wxDefaultPosition, size);
    return bound(text, PanelBase::ValidatorTextHex(owner, owner->getChip(), field, format), flags);
}

// With count 0 the loop does not run and minimum is returned. For example, minimum 60 and labels
// measuring 45 and 72 pixels give 72.
int labelColumnWidth(wxWindow* page, int minimum, const char* const* labels, size_t count)
{
    // Measured as a label of the page, which may want a pixel more than its text's extent.
    auto* probe = new wxStaticText(page, wxID_ANY, wxEmptyString);
    int width = minimum;
    for (size_t i = 0; i < count; ++i) {
        probe->SetLabel(wxString::FromUTF8(labels[i]));
        width = std::max(width, probe->GetBestSize().x);
    }
    // Destroyed after measuring, so no empty label stays among the page's children for the layout
    // or fitToText to see.
    probe->Destroy();
    return width;
}

GainRow createGainRow(PanelBase* page, const wxString& label, int labelWidth, int minimum, int maximum,
                      int tickFreq, bool withMute)
{
    // slider, text and mute start null and are filled as each is created; mute stays null when
    // withMute is false.
    GainRow row{new wxBoxSizer(wxHORIZONTAL), nullptr, nullptr, nullptr};
    PageSizer cells(page, row.sizer);
    cells.label(label, wxSizerFlags().CentreVertical(), labelWidth);
    // A GTK scale with ticks cannot be drawn 20 pixels high (its thumb vanishes), so the slider
    // keeps its natural height.
    row.slider = cells.add(new wxSlider(page, wxID_ANY, 0, minimum, maximum, wxDefaultPosition, wxDefaultSize,
                                        wxSL_HORIZONTAL | wxSL_AUTOTICKS),
                           wxSizerFlags(1).Border(wxLEFT, 4).CentreVertical());
    // Ticks fall every tickFreq values of minimum..maximum; for example, 0..60 with tickFreq 10
    // draws seven ticks.
    row.slider->SetTickFreq(tickFreq);
    // wxTE_PROCESS_ENTER makes Enter raise a text-enter event for this control. The 50 by 20 size
    // is only a minimum that fitToText may grow.
    row.text = cells.add(new wxTextCtrl(page, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(50, 20),
                                        wxTE_CENTRE | wxTE_PROCESS_ENTER),
                         wxSizerFlags().Border(wxLEFT, 4).CentreVertical());
    cells.label("dB", wxSizerFlags().Border(wxLEFT, 4).CentreVertical());
    if (withMute)
        row.mute = cells.add(new wxCheckBox(page, wxID_ANY, "Mute"), wxSizerFlags().Border(wxLEFT, 16).CentreVertical());
    return row;
}

wxBoxSizer* addGainRow(PanelBase* page, const wxString& label, int labelWidth, int minimum, int maximum, int tickFreq,
                       const char* field, const char* muteField, const char* format, const GainTable table,
                       int32_t count)
{
    // The mute box exists exactly when muteField is non-null, so the later row.mute test matches
    // the binding.
    GainRow row = createGainRow(page, label, labelWidth, minimum, maximum, tickFreq, muteField != nullptr);
    ChipIF* chip = page->getChip();
    // Each validator names the other control, so both exist before either is bound.
    page->bindValidator(row.slider, PanelBase::ValidatorSliderText(page, chip, field, row.text, format, table, count));
    page->bindValidator(row.text, PanelBase::ValidatorTextSlider(page, chip, field, row.slider, format, table, count));
    if (row.mute)
        page->bindValidator(row.mute, PanelBase::ValidatorCheckBox(page, chip, muteField));
    // Registers every text the entry can show for the table's entries, so fitToText sizes it for
    // the longest one rather than the current value.
    setShownTexts(row.text, gainEntryTexts(format, table, count));
    return row.sizer;
}

GainRow PageSizer::gainRowControls(const wxString& label, int labelWidth, int minimum, int maximum, int tickFreq,
                                   bool withMute, const wxSizerFlags& flags)
{
    GainRow row = createGainRow(owner, label, labelWidth, minimum, maximum, tickFreq, withMute);
    // Placed but unbound; the caller binds row.slider, row.text and row.mute itself.
    target->Add(row.sizer, flags);
    return row;
}

void PageSizer::gainRow(const wxString& label, int labelWidth, int minimum, int maximum, int tickFreq,
                        const char* field, const char* muteField, const char* format, const GainTable table,
                        int32_t count, const wxSizerFlags& flags)
{
    // addGainRow builds and binds the row; this cursor only places the returned sizer.
    target->Add(addGainRow(owner, label, labelWidth, minimum, maximum, tickFreq, field, muteField, format, table,
                           count),
                flags);
}
