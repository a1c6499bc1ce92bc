/*
 * Widens controls so that the texts they may show fit. A window can carry extra texts to measure
 * as a client object, and fitToText walks a window's children, raising each control's set minimum
 * size to what its texts need. Text fields and combo boxes are measured through
 * platform::textFieldWidth, and other controls by trying each text as their label.
 */
#include "panels/FitToText.h"

#include "platform/Widgets.h"

#include <wx/clntdata.h>
#include <wx/combobox.h>
#include <wx/control.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

class ShownTexts : public wxClientData {
public:
    explicit ShownTexts(std::vector<wxString> texts) : texts(std::move(texts)) {}

    const std::vector<wxString> texts;
};

// The window's own client object (a combo box's items have client data of their own).
const std::vector<wxString>& shownTexts(wxWindow* control)
{
    static const std::vector<wxString> none;
    // A window whose client object is of another type counts as having no texts.
    const auto* shown = dynamic_cast<ShownTexts*>(static_cast<wxEvtHandler*>(control)->GetClientObject());
    return shown ? shown->texts : none;
}

// The size the toolkit gives a label, button or box showing text.
wxSize bestSizeFor(wxControl* control, const wxString& text)
{
    const wxString shown = control->GetLabel();
    control->SetLabel(text);
    // The best size is cached, so it is invalidated both after showing the trial text and after
    // restoring the label.
    control->InvalidateBestSize();
    const wxSize needed = control->GetBestSize();
    control->SetLabel(shown);
    control->InvalidateBestSize();
    return needed;
}

wxSize neededSize(wxControl* control)
{
    const std::vector<wxString>& texts = shownTexts(control);
    if (auto* entry = wxDynamicCast(control, wxTextCtrl)) {
        std::vector<wxString> all = texts;
        all.push_back(entry->GetValue());
        return wxSize(platform::textFieldWidth(entry, all), entry->GetBestSize().y);
    }
    if (auto* combo = wxDynamicCast(control, wxComboBox)) {
        const wxArrayString items = combo->GetStrings();
        return wxSize(platform::textFieldWidth(combo, {items.begin(), items.end()}), combo->GetBestSize().y);
    }
    control->InvalidateBestSize();
    wxSize needed = control->GetBestSize();
    for (const wxString& text : texts)
        needed.IncTo(bestSizeFor(control, text));
    return needed;
}

int atLeast(int given, int needed)
{
    // A dimension left at the default stays default, so only the sizes a control was given are
    // raised.
    return given == wxDefaultCoord ? wxDefaultCoord : std::max(given, needed);
}

} // namespace

void fitToText(wxWindow* window)
{
    for (wxWindow* child : window->GetChildren()) {
        // Owned top-level windows such as dialogs are not fitted along with their parent.
        if (child->IsTopLevel())
            continue;
        if (auto* control = wxDynamicCast(child, wxControl)) {
            const wxSize given = control->GetMinSize();
            if (given != wxDefaultSize) {
                const wxSize needed = neededSize(control);
                control->SetMinSize(wxSize(atLeast(given.x, needed.x), atLeast(given.y, needed.y)));
                // Its size until the first layout too: GTK complains of a control drawn smaller.
                wxSize size = control->GetSize();
                size.IncTo(control->GetEffectiveMinSize());
                control->SetSize(size);
            }
        }
        fitToText(child);
    }
}

void setShownTexts(wxWindow* control, std::vector<wxString> texts)
{
    // The window owns the object and deletes any previous one when it is replaced.
    static_cast<wxEvtHandler*>(control)->SetClientObject(new ShownTexts(std::move(texts)));
}
