#pragma once

#include <wx/validate.h>

#include <string>

// Binds one control to one settings key: the toolkit's transfer to the window shows the stored
// value, the transfer from the window stores it. Text fields can also filter keys and be
// reformatted as a number when they lose the focus.
class ValidatorCfg : public wxValidator {
public:
    enum ValueKind { Unchanged = 0, Hex = 1, Signed = 2, Unsigned = 3, Float = 4 };
    enum CharClass { AnyAscii = 1, Letters = 2, Digits = 4 };

    explicit ValidatorCfg(const std::string& key);
    ValidatorCfg(const ValidatorCfg& other) = default;

    wxObject* Clone() const override { return new ValidatorCfg(*this); }
    bool Validate(wxWindow* parent) override;
    bool TransferToWindow() override;
    bool TransferFromWindow() override;

    // Reformats text by valueKind; false when it does not parse.
    bool formatValue(std::string& text) const;

    int32_t charFilter = 0;
    std::string key;
    std::string defaultText;
    int32_t defaultNumber = 0;
    std::string numberFormat = "%d";
    std::string allowedChars;
    int32_t valueKind = Unchanged;
    bool upperHex = false;
    int32_t hexWidth = -1;

private:
    void onChar(wxKeyEvent& event);
    void onKillFocus(wxFocusEvent& event);

    wxDECLARE_EVENT_TABLE();
};
