#pragma once

#include <string>

class ChipIF;
class Option;
class wxWindow;

// Holds the selected option set and runs the Option dialog.
class OptionManager {
public:
    class Dialog;

    OptionManager() = default;
    ~OptionManager() = default;

    bool select(int index);
    bool selectByName(const std::string& name);
    Option* getCurrent() const { return current; }

    // These forward to the selected set, which they require.
    void writeDefaults();
    bool applyTargets(ChipIF* chip);
    void showDialog(wxWindow* parent, ChipIF* chip);

private:
    Option* current = nullptr;
};
