#pragma once

#include "model/Registry.h"

#include <cstdint>
#include <string>

class ChipIF;
class wxWindow;

// One choice of a ChoiceTable: the text shown and stored, the code sent for it.
struct ChoiceItem {
    const char* text;
    int32_t value;
    bool isDefault;
};

// A labelled choice stored under key; the list ends at the first item without text.
// A target's default interface type text and address text (hexadecimal, no prefix).
struct TargetDefault {
    const char* ifType;
    const char* address;
};

struct ChoiceTable {
    static constexpr int kItems = 32;
    const char* label;
    const char* key;
    ChoiceItem items[kItems];
};

// A model's option set: its settings group, its defaults, its target configuration and its
// pages of the Option dialog. One static object per model, registered when constructed.
class Option {
public:
    class PanelBase;
    class Panel_TargetConfiguration;
    static constexpr int kRegistrySlots = 64;
    static constexpr int kDialogPages = 32;

    // Filled during static initialisation; names are looked up case-insensitively.
    using Registry = StaticRegistry<Option, kRegistrySlots, NameMatch::AnyCase>;
    static Registry registry;

    Option(const char* name, const char* group);

    // Writes the set's default settings where they are absent.
    virtual void writeDefaults() = 0;
    // Sends the stored configuration of the eight targets to the board.
    virtual bool applyTargets(ChipIF* chip);
    // Creates the set's own dialog pages in the notebook and appends them to pages.
    virtual void addPanels(wxWindow* notebook, PanelBase** pages, int* count) = 0;

    static bool addToRegistry(Option* option);
    static int registryCount() { return registry.count; }
    static Option* registryEntry(int index) { return registry.at(index); }

    std::string makeKey(const std::string& name) const;
    // The name of a target's setting below the group: "Target<n>/<name>".
    static std::string targetKey(int target, const char* name);
    static std::string readSetting(const std::string& key, const std::string& defaultText);
    static bool writeSetting(const std::string& key, const std::string& value, bool force);
    void writeChoiceDefault(const ChoiceTable& table);
    int32_t choiceValue(const ChoiceTable& table) const;
    const char* getName() const { return name; }
    const char* getGroup() const { return group; }

    // Code of a stored interface type text; anything unknown counts as 0.
    static int32_t interfaceTypeCode(const std::string& text);

protected:
    ~Option() = default;
    // Appends a page unless the dialog's page array is full.
    static void appendPage(PanelBase** pages, int* count, PanelBase* page);
    // Writes the eight targets' types, then their addresses, each only where absent.
    void writeTargetDefaults(const TargetDefault (&targets)[8]);

private:
    const char* name;
    const char* group;
};
