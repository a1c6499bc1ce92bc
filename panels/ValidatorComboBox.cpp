/*
 * Binds combo boxes to a field in two ways: by item index, or by an integer held in each item's
 * client data. Every access to the control goes through the helpers below, which check the window
 * type, the index range and whether client data exists before reading. On a refresh,
 * TransferToWindow selects the matching item. A pick from the list writes through writeField only
 * when it maps to a real item.
 */
#include "panels/ValidatorComboBox.h"

#include <wx/combobox.h>

namespace {

wxComboBox* comboOf(wxWindow* window)
{
    return dynamic_cast<wxComboBox*>(window);
}

bool isItem(const wxComboBox& combo, int index)
{
    // The unsigned cast comes only after the sign check; with 3 items, indexes 0 to 2 pass, while
    // 3 and -1 fail.
    return index >= 0 && static_cast<unsigned>(index) < combo.GetCount();
}

// The client data of an item, read only where the items carry untyped data at all
// (the toolkit asserts otherwise).
bool itemValue(const wxComboBox& combo, int index, int32_t& value)
{
    if (!isItem(combo, index) || !combo.HasClientUntypedData())
        return false;
    // The integer is taken back out of the pointer value and cut down to 32 bits.
    value = static_cast<int32_t>(reinterpret_cast<wxIntPtr>(combo.GetClientData(index)));
    return true;
}

} // namespace

wxBEGIN_EVENT_TABLE(PanelBase::ValidatorComboBox, PanelBase::ValidatorBase)
    EVT_COMBOBOX(wxID_ANY, PanelBase::ValidatorComboBox::onComboBox)
wxEND_EVENT_TABLE()

PanelBase::ValidatorComboBox::ValidatorComboBox(PanelBase* page, ChipIF* chip, const std::string& fieldName)
    : ValidatorBase(page, chip, fieldName)
{
}

wxObject* PanelBase::ValidatorComboBox::Clone() const
{
    return new ValidatorComboBox(*this);
}

bool PanelBase::ValidatorComboBox::TransferToWindow()
{
    wxComboBox* combo = comboOf(GetWindow());
    if (!combo)
        return true;
    const int32_t v = readField();
    // With 4 items, a field value of 2 selects the third item, while 5 or -1 takes the branch
    // below.
    if (isItem(*combo, v)) {
        combo->SetSelection(v);
    } else {
        // An index past the items would assert; "no selection" is what such a value shows.
        combo->SetSelection(wxNOT_FOUND);
        if (combo->HasFlag(wxCB_READONLY))
            combo->ChangeValue(wxString()); // the toolkit keeps the last item's text otherwise
    }
    return true;
}

void PanelBase::ValidatorComboBox::onComboBox(wxCommandEvent& event)
{
    wxComboBox* combo = comboOf(GetWindow());
    // An event with no selection (wxNOT_FOUND) or with an index beyond the items writes nothing.
    if (combo && isItem(*combo, event.GetSelection()))
        writeField(static_cast<uint32_t>(event.GetSelection()));
}

wxBEGIN_EVENT_TABLE(PanelBase::ValidatorComboBoxClientData, PanelBase::ValidatorBase)
    EVT_COMBOBOX(wxID_ANY, PanelBase::ValidatorComboBoxClientData::onComboBox)
wxEND_EVENT_TABLE()

PanelBase::ValidatorComboBoxClientData::ValidatorComboBoxClientData(PanelBase* page, ChipIF* chip,
                                                                    const std::string& fieldName)
    : ValidatorBase(page, chip, fieldName)
{
}

wxObject* PanelBase::ValidatorComboBoxClientData::Clone() const
{
    return new ValidatorComboBoxClientData(*this);
}

bool PanelBase::ValidatorComboBoxClientData::TransferToWindow()
{
    wxComboBox* combo = comboOf(GetWindow());
    if (!combo)
        return true;
    const int32_t v = readField();
    int32_t carried = 0;
    // Linear scan in item order: when two items carry the same value, the first one is selected.
    for (unsigned i = 0; i < combo->GetCount(); ++i) {
        if (itemValue(*combo, static_cast<int>(i), carried) && carried == v) {
            combo->SetSelection(static_cast<int>(i));
            break;
        }
    }
    return true;
}

void PanelBase::ValidatorComboBoxClientData::onComboBox(wxCommandEvent& event)
{
    wxComboBox* combo = comboOf(GetWindow());
    int32_t v = 0;
    // Nothing is written when the items carry no untyped client data or the event's index is not
    // an item.
    if (combo && itemValue(*combo, event.GetSelection(), v))
        writeField(static_cast<uint32_t>(v));
}
