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

wxBEGIN_EVENT_TABLE(ValidatorCfg, wxValidator)
    EVT_CHAR(ValidatorCfg::onChar)
    EVT_KILL_FOCUS(ValidatorCfg::onKillFocus)
wxEND_EVENT_TABLE()

namespace {

std::string readText(const ValidatorCfg& v)
{
    return Option::readSetting(v.key, v.defaultText);
}

long readNumber(const ValidatorCfg& v)
{
    const std::string text = Option::readSetting(v.key, "");
    if (text.empty())
        return v.defaultNumber;
    return std::strtol(text.c_str(), nullptr, 10);
}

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
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

} // namespace

ValidatorCfg::ValidatorCfg(const std::string& key) : key(key)
{
}

bool ValidatorCfg::Validate(wxWindow*)
{
    return true;
}

// The class tests run in this order and the first match wins: a combo box is also a choice
// and a check list box also a list box, and both keep texts of their own.
bool ValidatorCfg::TransferToWindow()
{
    wxWindow* w = GetWindow();
    if (key.empty() || !w)
        return true;
    if (auto* c = wxDynamicCast(w, wxButton)) {
        c->SetLabel(readText(*this));
    } else if (auto* c = wxDynamicCast(w, wxCheckBox)) {
        c->SetValue(readNumber(*this) != 0);
    } else if (auto* c = wxDynamicCast(w, wxCheckListBox)) {
        for (unsigned i : indexList(readText(*this)))
            if (i < c->GetCount())
                c->Check(i);
    } else if (auto* c = wxDynamicCast(w, wxListBox)) {
        for (unsigned i : indexList(readText(*this)))
            if (i < c->GetCount())
                c->SetSelection(static_cast<int>(i));
    } else if (auto* c = wxDynamicCast(w, wxStaticText)) {
        c->SetLabel(readText(*this));
    } else if (auto* c = wxDynamicCast(w, wxRadioButton)) {
        c->SetValue(readNumber(*this) != 0);
    } else if (auto* c = wxDynamicCast(w, wxRadioBox)) {
        const long n = readNumber(*this);
        if (n >= 0 && n < static_cast<long>(c->GetCount()))
            c->SetSelection(static_cast<int>(n));
    } else if (auto* c = wxDynamicCast(w, wxComboBox)) {
        const wxString text = readText(*this);
        if (c->HasFlag(wxCB_READONLY)) {
            const int n = c->FindString(text, true);
            if (n != wxNOT_FOUND)
                c->SetSelection(n);
        } else {
            c->ChangeValue(text);
        }
    } else if (auto* c = wxDynamicCast(w, wxChoice)) {
        const long n = readNumber(*this);
        c->SetSelection(n >= 0 && n < static_cast<long>(c->GetCount()) ? static_cast<int>(n) : wxNOT_FOUND);
    } else if (auto* c = wxDynamicCast(w, wxGauge)) {
        c->SetValue(static_cast<int>(readNumber(*this)));
    } else if (auto* c = wxDynamicCast(w, wxSlider)) {
        c->SetValue(static_cast<int>(readNumber(*this)));
    } else if (auto* c = wxDynamicCast(w, wxScrollBar)) {
        c->SetThumbPosition(static_cast<int>(readNumber(*this)));
    } else if (auto* c = wxDynamicCast(w, wxSpinCtrl)) {
        c->SetValue(static_cast<int>(readNumber(*this)));
    } else if (auto* c = wxDynamicCast(w, wxTextCtrl)) {
        std::string text = readText(*this);
        formatValue(text);
        c->ChangeValue(text);
    } else if (auto* c = wxDynamicCast(w, wxSashLayoutWindow)) {
        const int n = static_cast<int>(readNumber(*this));
        c->SetDefaultSize(c->GetOrientation() == wxLAYOUT_HORIZONTAL ? wxSize(1000, n) : wxSize(n, 1000));
    } else if (auto* c = wxDynamicCast(w, wxNotebook)) {
        const long n = readNumber(*this);
        if (n >= 0 && n < static_cast<long>(c->GetPageCount()))
            c->SetSelection(static_cast<size_t>(n));
    }
    return true;
}

bool ValidatorCfg::TransferFromWindow()
{
    wxWindow* w = GetWindow();
    if (key.empty() || !w)
        return true;
    if (auto* c = wxDynamicCast(w, wxButton)) {
        writeText(*this, c->GetLabel());
    } else if (auto* c = wxDynamicCast(w, wxCheckBox)) {
        writeNumber(*this, c->GetValue() ? 1 : 0);
    } else if (auto* c = wxDynamicCast(w, wxCheckListBox)) {
        wxArrayInt checked;
        c->GetCheckedItems(checked);
        writeText(*this, joinIndices(checked));
    } else if (auto* c = wxDynamicCast(w, wxListBox)) {
        wxArrayInt selected;
        c->GetSelections(selected);
        writeText(*this, joinIndices(selected));
    } else if (auto* c = wxDynamicCast(w, wxStaticText)) {
        writeText(*this, c->GetLabel());
    } else if (auto* c = wxDynamicCast(w, wxRadioButton)) {
        writeNumber(*this, c->GetValue() ? 1 : 0);
    } else if (auto* c = wxDynamicCast(w, wxRadioBox)) {
        writeNumber(*this, c->GetSelection());
    } else if (auto* c = wxDynamicCast(w, wxComboBox)) {
        const int n = c->GetSelection();
        writeText(*this, c->HasFlag(wxCB_READONLY) ? (n == wxNOT_FOUND ? wxString() : c->GetString(n))
                                                   : c->GetValue());
    } else if (auto* c = wxDynamicCast(w, wxChoice)) {
        writeNumber(*this, c->GetSelection());
    } else if (auto* c = wxDynamicCast(w, wxGauge)) {
        writeNumber(*this, c->GetValue());
    } else if (auto* c = wxDynamicCast(w, wxSlider)) {
        writeNumber(*this, c->GetValue());
    } else if (auto* c = wxDynamicCast(w, wxScrollBar)) {
        writeNumber(*this, c->GetThumbPosition());
    } else if (auto* c = wxDynamicCast(w, wxSpinCtrl)) {
        writeNumber(*this, c->GetValue());
    } else if (auto* c = wxDynamicCast(w, wxTextCtrl)) {
        writeText(*this, c->GetValue());
    } else if (auto* c = wxDynamicCast(w, wxSashLayoutWindow)) {
        const wxSize size = c->GetSize();
        writeNumber(*this, c->GetOrientation() == wxLAYOUT_VERTICAL ? size.x : size.y);
    } else if (auto* c = wxDynamicCast(w, wxNotebook)) {
        writeNumber(*this, c->GetSelection());
    }
    return true;
}

bool ValidatorCfg::formatValue(std::string& text) const
{
    switch (valueKind) {
    case Hex: {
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
        long long v = std::strtoll(text.c_str(), &end, 0);
        if (text.empty() || end == text.c_str() || *end != '\0')
            return false;
        // Saturate as a 32-bit long does.
        v = v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : v;
        text = formatted(numberFormat.c_str(), static_cast<int32_t>(v));
        return true;
    }
    case Unsigned: {
        std::size_t end = 0;
        const uint32_t v = textnum::parseUnsigned32(text, 0, &end);
        if (end == 0 || end != text.size())
            return false;
        text = formatted(numberFormat.c_str(), v);
        return true;
    }
    case Float: {
        double v;
        if (!textnum::parseWholeDouble(text, v))
            return false;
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
    const int c = charFilter & 0xF;
    bool accepted = (c == 0 && allowedChars.empty()) || k < 32 || k == 127 || k > 300;
    if (!accepted && k < 128) {
        accepted = allowedChars.find(static_cast<char>(k)) != std::string::npos || (c & AnyAscii) ||
                   ((c & Letters) && std::isalpha(k)) || ((c & Digits) && std::isdigit(k));
    }
    if (accepted)
        event.Skip();
}

void ValidatorCfg::onKillFocus(wxFocusEvent& event)
{
    auto* text = wxDynamicCast(GetWindow(), wxTextCtrl);
    if (!text || text->IsBeingDeleted()) {
        event.Skip();
        return;
    }
    std::string value = text->GetValue().ToStdString();
    if (formatValue(value)) {
        text->ChangeValue(value);
        event.Skip();
    } else {
        // Keep the user in the field until its text parses; GTK refuses a focus change from
        // inside the focus-loss handler, so it is given back once the handler has returned.
        text->CallAfter([text] { text->SetFocus(); });
    }
}
