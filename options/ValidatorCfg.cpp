/*
 * Connects dialog controls to settings keys through a table that tells, for each supported control
 * class, how to show a stored value and how to store what the control holds. The toolkit's
 * transfer calls go through runTransfer, which runs the first matching row. Numbers are stored as
 * decimal text and selections as lists of indices. For text fields the validator also drops keys
 * outside a chosen character class, and when the focus leaves it rewrites the text by its value
 * kind or keeps the focus there until the text parses.
 */
#include "options/ValidatorCfg.h"

#include "model/TextNumbers.h"
#include "options/Option.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/gauge.h>
#include <wx/laywin.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tokenzr.h>

#include <cerrno>
#include <climits>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

// Both handlers act only on text controls and pass every other event on.
wxBEGIN_EVENT_TABLE(ValidatorCfg, wxValidator)
    EVT_CHAR(ValidatorCfg::onChar)
    EVT_KILL_FOCUS(ValidatorCfg::onKillFocus)
wxEND_EVENT_TABLE()

namespace {

// Gives defaultText when the key is absent.
std::string readText(const ValidatorCfg& v)
{
    return Option::readSetting(v.key, v.defaultText);
}

long readNumber(const ValidatorCfg& v)
{
    const std::string text = Option::readSetting(v.key, "");
    // An absent or empty entry gives defaultNumber; otherwise parsing is decimal, so "12ab" reads
    // as 12 and "x" as 0.
    if (text.empty())
        return v.defaultNumber;
    return std::strtol(text.c_str(), nullptr, 10);
}

// Both writers pass force, so each transfer replaces the stored value.
void writeText(const ValidatorCfg& v, const wxString& text)
{
    Option::writeSetting(v.key, text.ToStdString(), true);
}

void writeNumber(const ValidatorCfg& v, long n)
{
    Option::writeSetting(v.key, std::to_string(n), true);
}

// "0:2" -> the item indices it names; parts that are not integers >= 0 name nothing.
std::vector<unsigned> indexList(const std::string& text)
{
    std::vector<unsigned> indices;
    wxStringTokenizer parts(text, ":");
    while (parts.HasMoreTokens()) {
        const std::string part = parts.GetNextToken().ToStdString();
        char* end = nullptr;
        errno = 0;
        // Base 0 also accepts "0x10" as 16 and reads "010" as octal 8; "0:2:x:-1" gives 0 and 2.
        const long n = std::strtol(part.c_str(), &end, 0);
        if (!part.empty() && *end == '\0' && errno == 0 && n >= 0)
            indices.push_back(static_cast<unsigned>(n));
    }
    return indices;
}

std::string joinIndices(const wxArrayInt& items)
{
    if (items.empty())
        return "-1";
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i ? ":" : "") + std::to_string(items[i]);
    return text;
}

template <typename T> std::string formatted(const char* fmt, T v)
{
    char buf[128];
    // fmt must match T, and a longer result is cut to 127 characters.
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

// The stored number as an index below count; wxNOT_FOUND when it is none.
int storedIndex(const ValidatorCfg& v, std::size_t count)
{
    const long n = readNumber(v);
    // With 3 items, a stored 5 or -1 gives wxNOT_FOUND.
    return n >= 0 && n < static_cast<long>(count) ? static_cast<int>(n) : wxNOT_FOUND;
}

// Marks the items that the stored list of indices names.
void showIndices(const ValidatorCfg& v, unsigned count, const std::function<void(unsigned)>& mark)
{
    // Indices at or past count are skipped, and items that are already marked stay marked.
    for (unsigned i : indexList(readText(v)))
        if (i < count)
            mark(i);
}

// How one control class shows a stored value and stores what the control holds.
struct Transfer {
    // Tested with IsKindOf, so it also matches subclasses.
    wxClassInfo* kind;
    std::function<void(wxWindow&, const ValidatorCfg&)> toWindow;
    std::function<void(wxWindow&, const ValidatorCfg&)> fromWindow;
};

template <typename Control>
Transfer transfer(void (*toWindow)(Control&, const ValidatorCfg&), void (*fromWindow)(Control&, const ValidatorCfg&))
{
    // Control is named explicitly at each call, so the captureless lambdas below convert to these
    // pointers; the casts hold because runTransfer calls a row only after its IsKindOf test on
    // kind.
    return {wxCLASSINFO(Control),
            [toWindow](wxWindow& w, const ValidatorCfg& v) { toWindow(static_cast<Control&>(w), v); },
            [fromWindow](wxWindow& w, const ValidatorCfg& v) { fromWindow(static_cast<Control&>(w), v); }};
}

// The class tests run in this order and the first match wins: a combo box is also a choice
// and a check list box also a list box, and both keep texts of their own.
const std::vector<Transfer>& transfers()
{
    static const std::vector<Transfer> table = {
        transfer<wxButton>([](wxButton& c, const ValidatorCfg& v) { c.SetLabel(readText(v)); },
                           [](wxButton& c, const ValidatorCfg& v) { writeText(v, c.GetLabel()); }),
        transfer<wxCheckBox>([](wxCheckBox& c, const ValidatorCfg& v) { c.SetValue(readNumber(v) != 0); },
                             [](wxCheckBox& c, const ValidatorCfg& v) { writeNumber(v, c.GetValue() ? 1 : 0); }),
        transfer<wxCheckListBox>(
            [](wxCheckListBox& c, const ValidatorCfg& v) { showIndices(v, c.GetCount(), [&](unsigned i) { c.Check(i); }); },
            [](wxCheckListBox& c, const ValidatorCfg& v) {
                wxArrayInt checked;
                c.GetCheckedItems(checked);
                writeText(v, joinIndices(checked));
            }),
        transfer<wxListBox>(
            [](wxListBox& c, const ValidatorCfg& v) {
                showIndices(v, c.GetCount(), [&](unsigned i) { c.SetSelection(static_cast<int>(i)); });
            },
            [](wxListBox& c, const ValidatorCfg& v) {
                wxArrayInt selected;
                c.GetSelections(selected);
                writeText(v, joinIndices(selected));
            }),
        transfer<wxStaticText>([](wxStaticText& c, const ValidatorCfg& v) { c.SetLabel(readText(v)); },
                               [](wxStaticText& c, const ValidatorCfg& v) { writeText(v, c.GetLabel()); }),
        transfer<wxRadioButton>([](wxRadioButton& c, const ValidatorCfg& v) { c.SetValue(readNumber(v) != 0); },
                                [](wxRadioButton& c, const ValidatorCfg& v) { writeNumber(v, c.GetValue() ? 1 : 0); }),
        transfer<wxRadioBox>(
            [](wxRadioBox& c, const ValidatorCfg& v) {
                // A stored index out of range leaves the current selection as it is.
                if (const int n = storedIndex(v, c.GetCount()); n != wxNOT_FOUND)
                    c.SetSelection(n);
            },
            [](wxRadioBox& c, const ValidatorCfg& v) { writeNumber(v, c.GetSelection()); }),
        transfer<wxComboBox>(
            [](wxComboBox& c, const ValidatorCfg& v) {
                const wxString text = readText(v);
                if (c.HasFlag(wxCB_READONLY)) {
                    // The stored text must match an item exactly, case included; otherwise the
                    // selection is left unchanged.
                    const int n = c.FindString(text, true);
                    if (n != wxNOT_FOUND)
                        c.SetSelection(n);
                } else {
                    c.ChangeValue(text);
                }
            },
            [](wxComboBox& c, const ValidatorCfg& v) {
                const int n = c.GetSelection();
                // A read-only combo with nothing chosen stores an empty text.
                writeText(v, c.HasFlag(wxCB_READONLY) ? (n == wxNOT_FOUND ? wxString() : c.GetString(n))
                                                      : c.GetValue());
            }),
        transfer<wxChoice>([](wxChoice& c, const ValidatorCfg& v) { c.SetSelection(storedIndex(v, c.GetCount())); },
                           [](wxChoice& c, const ValidatorCfg& v) { writeNumber(v, c.GetSelection()); }),
        transfer<wxGauge>([](wxGauge& c, const ValidatorCfg& v) { c.SetValue(static_cast<int>(readNumber(v))); },
                          [](wxGauge& c, const ValidatorCfg& v) { writeNumber(v, c.GetValue()); }),
        transfer<wxSlider>([](wxSlider& c, const ValidatorCfg& v) { c.SetValue(static_cast<int>(readNumber(v))); },
                           [](wxSlider& c, const ValidatorCfg& v) { writeNumber(v, c.GetValue()); }),
        transfer<wxScrollBar>(
            [](wxScrollBar& c, const ValidatorCfg& v) { c.SetThumbPosition(static_cast<int>(readNumber(v))); },
            [](wxScrollBar& c, const ValidatorCfg& v) { writeNumber(v, c.GetThumbPosition()); }),
        transfer<wxSpinCtrl>([](wxSpinCtrl& c, const ValidatorCfg& v) { c.SetValue(static_cast<int>(readNumber(v))); },
                             [](wxSpinCtrl& c, const ValidatorCfg& v) { writeNumber(v, c.GetValue()); }),
        transfer<wxTextCtrl>(
            [](wxTextCtrl& c, const ValidatorCfg& v) {
                std::string text = readText(v);
                // The result of formatValue is ignored, so a stored text that does not parse is
                // shown unchanged.
                v.formatValue(text);
                c.ChangeValue(text);
            },
            [](wxTextCtrl& c, const ValidatorCfg& v) { writeText(v, c.GetValue()); }),
        transfer<wxSashLayoutWindow>(
            [](wxSashLayoutWindow& c, const ValidatorCfg& v) {
                const int n = static_cast<int>(readNumber(v));
                // The stored number is the height of a horizontal sash window or the width of a
                // vertical one, the same dimension the transfer from the window stores; the other
                // dimension is set to 1000.
                c.SetDefaultSize(c.GetOrientation() == wxLAYOUT_HORIZONTAL ? wxSize(1000, n) : wxSize(n, 1000));
            },
            [](wxSashLayoutWindow& c, const ValidatorCfg& v) {
                const wxSize size = c.GetSize();
                writeNumber(v, c.GetOrientation() == wxLAYOUT_VERTICAL ? size.x : size.y);
            }),
        transfer<wxNotebook>(
            [](wxNotebook& c, const ValidatorCfg& v) {
                if (const int n = storedIndex(v, c.GetPageCount()); n != wxNOT_FOUND)
                    c.SetSelection(static_cast<size_t>(n));
            },
            [](wxNotebook& c, const ValidatorCfg& v) { writeNumber(v, c.GetSelection()); }),
    };
    return table;
}

// One direction of the row of the first class in the table that the control is of; a control of
// none of them, or a validator without a key, is left alone.
bool runTransfer(const ValidatorCfg& v, std::function<void(wxWindow&, const ValidatorCfg&)> Transfer::*direction)
{
    wxWindow* w = v.GetWindow();
    // Returning true even when nothing is transferred means a binding never stops the dialog's
    // transfer.
    if (v.key.empty() || !w)
        return true;
    for (const Transfer& t : transfers()) {
        if (w->IsKindOf(t.kind)) {
            (t.*direction)(*w, v);
            break;
        }
    }
    return true;
}

} // namespace

ValidatorCfg::ValidatorCfg(const std::string& key) : key(key)
{
}

bool ValidatorCfg::Validate(wxWindow*)
{
    // Nothing is rejected on OK; text fields are checked instead as they lose the focus.
    return true;
}

bool ValidatorCfg::TransferToWindow()
{
    return runTransfer(*this, &Transfer::toWindow);
}

bool ValidatorCfg::TransferFromWindow()
{
    return runTransfer(*this, &Transfer::fromWindow);
}

bool ValidatorCfg::formatValue(std::string& text) const
{
    switch (valueKind) {
    case Hex: {
        // Hex never fails: "1a" with hexWidth 2 and upperHex gives "1A", and "5" gives "05".
        const unsigned long v = textnum::parseUnsigned32(text, 16);
        char buf[64];
        if (hexWidth >= 1)
            std::snprintf(buf, sizeof buf, upperHex ? "%0*lX" : "%0*lx", static_cast<int>(hexWidth), v);
        else
            std::snprintf(buf, sizeof buf, upperHex ? "%lX" : "%lx", v);
        text = buf;
        return true;
    }
    case Signed: {
        char* end = nullptr;
        errno = 0;
        // Base 0 accepts "0x10" as 16, and a text that is empty, has no digits or has anything
        // after the number is refused.
        long long v = std::strtoll(text.c_str(), &end, 0);
        if (text.empty() || end == text.c_str() || *end != '\0')
            return false;
        // Saturate as a 32-bit long does.
        v = v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : v;
        // "3000000000" thus becomes 2147483647 before numberFormat, which must take an int,
        // formats it.
        text = formatted(numberFormat.c_str(), static_cast<int32_t>(v));
        return true;
    }
    case Unsigned: {
        std::size_t end = 0;
        const uint32_t v = textnum::parseUnsigned32(text, 0, &end);
        // The parse must use the whole text, so "12x" is refused.
        if (end == 0 || end != text.size())
            return false;
        text = formatted(numberFormat.c_str(), v);
        return true;
    }
    case Float: {
        double v;
        if (!textnum::parseWholeDouble(text, v))
            return false;
        // Only a text that parses as a whole is accepted, and it is rewritten with the %g format.
        text = textnum::format("%g", v);
        return true;
    }
    default:
        return true;
    }
}

void ValidatorCfg::onChar(wxKeyEvent& event)
{
    if (!wxDynamicCast(GetWindow(), wxTextCtrl)) {
        event.Skip();
        return;
    }
    const int k = event.GetKeyCode();
    // Only the low four bits hold the CharClass flags.
    const int c = charFilter & 0xF;
    // Control codes, Delete and key codes above 300 always pass; with no class and no allowed
    // characters, every key passes.
    bool accepted = (c == 0 && allowedChars.empty()) || k < 32 || k == 127 || k > 300;
    // Other codes from 128 to 300 are dropped once a filter is set. With Digits and allowedChars
    // "-", '5' and '-' pass while 'a' is dropped.
    if (!accepted && k < 128) {
        accepted = allowedChars.find(static_cast<char>(k)) != std::string::npos || (c & AnyAscii) ||
                   ((c & Letters) && std::isalpha(k)) || ((c & Digits) && std::isdigit(k));
    }
    // A key that is not skipped is swallowed and never reaches the control.
    if (accepted)
        event.Skip();
}

void ValidatorCfg::onKillFocus(wxFocusEvent& event)
{
    auto* text = wxDynamicCast(GetWindow(), wxTextCtrl);
    // A control that is being destroyed is neither reformatted nor given the focus back.
    if (!text || text->IsBeingDeleted()) {
        event.Skip();
        return;
    }
    std::string value = text->GetValue().ToStdString();
    if (formatValue(value)) {
        // ChangeValue rewrites the text without sending a text change event.
        text->ChangeValue(value);
        event.Skip();
    } else {
        // Keep the user in the field until its text parses; GTK refuses a focus change from
        // inside the focus-loss handler, so it is given back once the handler has returned.
        text->CallAfter([text] { text->SetFocus(); });
    }
}
