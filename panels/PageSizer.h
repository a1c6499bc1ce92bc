#pragma once

#include "panels/GainTable.h"
#include "panels/PanelBase.h"

#include <wx/sizer.h>

#include <cstdint>

class wxButton;
class wxCheckBox;
class wxComboBox;
class wxRadioButton;
class wxSlider;
class wxStaticText;
class wxTextCtrl;

// One item of a combo box whose items carry their field value; a list ends at an item without text.
struct ComboItem {
    const char* text;
    int32_t value;
};

// The controls of one gain row: caption, slider, value text, "dB" and an optional "Mute" box.
struct GainRow {
    wxBoxSizer* sizer;
    wxSlider* slider;
    wxTextCtrl* text;
    wxCheckBox* mute; // null when the row has none
};

// A cursor over one sizer of a page, so that a page reads as its layout table: each call makes
// one control with the page as its parent (the page's refresh walks its direct children only),
// binds its validator (which sets the tool tip) and adds it to the sizer with the given flags.
// The calls return the toolkit control; anything unusual can still be built with the toolkit
// directly and placed with add().
class PageSizer {
public:
    PageSizer(PanelBase* page, wxSizer* sizer) : owner(page), target(sizer) {}

    PanelBase* page() const { return owner; }
    wxSizer* sizer() const { return target; }

    // A nested box sizer, and a captioned group. The group box is a sibling of the controls it
    // frames; the cursor returned by group() is over the group's own sizer.
    PageSizer box(int orientation, const wxSizerFlags& flags);
    PageSizer group(const wxString& caption, int orientation, const wxSizerFlags& flags);
    PageSizer grid(int rows, int columns, int rowGap, int columnGap, const wxSizerFlags& flags);

    // A width given is a minimum: fitToText widens the label to its text.
    wxStaticText* label(const wxString& text, const wxSizerFlags& flags, int width = -1);
    wxButton* button(int id, const wxString& text, const wxSizerFlags& flags, const wxSize& size = wxDefaultSize);

    wxCheckBox* check(const wxString& text, const char* field, const wxSizerFlags& flags);
    wxCheckBox* check(const wxString& text, const PanelBase::ValidatorBase& validator, const wxSizerFlags& flags);

    // A button created with startsGroup begins a new radio group; the others join the group of
    // the radio button created before them. Binding at creation keeps each group bound before
    // the next one starts, as the hidden "no choice" member of a group requires.
    wxRadioButton* radio(const wxString& text, const char* field, int32_t value, const wxSizerFlags& flags,
                         bool startsGroup = false);
    wxRadioButton* radio(const wxString& text, const PanelBase::ValidatorBase& validator, const wxSizerFlags& flags,
                         bool startsGroup = false);

    // Read-only combo boxes, created empty with their items appended in order. items is a list
    // of texts ended by a null pointer, the item index being the field value.
    wxComboBox* combo(const char* field, const char* const* items, const wxSize& size, const wxSizerFlags& flags,
                      int id = wxID_ANY);
    wxComboBox* combo(const PanelBase::ValidatorBase& validator, const char* const* items, const wxSize& size,
                      const wxSizerFlags& flags, int id = wxID_ANY);
    // Items carrying their value as client data, bound to the field by that value.
    wxComboBox* comboData(const char* field, const ComboItem* items, const wxSize& size, const wxSizerFlags& flags,
                          int id = wxID_ANY);
    wxComboBox* comboData(const PanelBase::ValidatorBase& validator, const ComboItem* items, const wxSize& size,
                          const wxSizerFlags& flags, int id = wxID_ANY);

    wxTextCtrl* hexText(const char* field, const char* format, const wxSize& size, const wxSizerFlags& flags);

    // A gain row bound with the core slider/text pair (and a check box on muteField when given).
    void gainRow(const wxString& label, int labelWidth, int minimum, int maximum, int tickFreq, const char* field,
                    const char* muteField, const char* format, const GainTable table, int32_t count,
                    const wxSizerFlags& flags);
    // The same row unbound, for pages that bind validators of their own.
    GainRow gainRowControls(const wxString& label, int labelWidth, int minimum, int maximum, int tickFreq,
                            bool withMute, const wxSizerFlags& flags);

    template <typename Window> Window* add(Window* window, const wxSizerFlags& flags)
    {
        target->Add(window, flags);
        return window;
    }
    void add(wxSizer* sizer, const wxSizerFlags& flags) { target->Add(sizer, flags); }
    void spacer(int size) { target->AddSpacer(size); }

private:
    template <typename Window> Window* bound(Window* window, const PanelBase::ValidatorBase& validator,
                                             const wxSizerFlags& flags)
    {
        owner->bindValidator(window, validator);
        return add(window, flags);
    }

    PanelBase* owner;
    wxSizer* target;
};

// The width of a column of labels: at least minimum, and wide enough for the widest of them in
// the page's font.
int labelColumnWidth(wxWindow* page, int minimum, const char* const* labels, size_t count);
template <size_t N> int labelColumnWidth(wxWindow* page, int minimum, const char* const (&labels)[N])
{
    return labelColumnWidth(page, minimum, labels, N);
}

// The controls of a gain row, unbound and not yet placed, for pages that bind validators of their own.
GainRow createGainRow(PanelBase* page, const wxString& label, int labelWidth, int minimum, int maximum,
                      int tickFreq, bool withMute);

// A labelled gain row (caption of labelWidth pixels, slider, value text, "dB", "Mute" when
// muteField is given) bound to field; the caller adds the returned sizer to its layout.
wxBoxSizer* addGainRow(PanelBase* page, const wxString& label, int labelWidth, int minimum, int maximum, int tickFreq,
                       const char* field, const char* muteField, const char* format, const GainTable table,
                       int32_t count);
