/*
 * Stores and reads a model option set's settings under keys prefixed by its group, and registers
 * each set as it is constructed. It turns the stored texts into the board's target configuration
 * and into choice codes. Defaults are written only where a key is absent, so they never replace
 * what the user chose. The dialog's pages read and write the same keys through their validators.
 */
#include "options/Option.h"

#include "Quenlet.h"
#include "model/ChipIF.h"
#include "model/TextNumbers.h"
#include "options/Settings.h"

#include <wx/config.h>

Option::Registry Option::registry;

Option::Option(const char* name, const char* group) : name(name), group(group)
{
    addToRegistry(this);
}

bool Option::addToRegistry(Option* option)
{
    return registry.add(option);
}

std::string Option::makeKey(const std::string& key) const
{
    return std::string(group) + "/" + key;
}

std::string Option::readSetting(const std::string& key, const std::string& defaultText)
{
    return settings::store().Read(key, wxString(defaultText)).ToStdString();
}

bool Option::writeSetting(const std::string& key, const std::string& value, bool force)
{
    wxConfigBase& store = settings::store();
    // Without force, an existing entry is kept and false is returned; the validators pass force so
    // that every edit is stored.
    if (!force && store.HasEntry(key))
        return false;
    return store.Write(key, wxString(value));
}

int32_t Option::interfaceTypeCode(const std::string& text)
{
    // The comparison is exact and case-sensitive, so "spi" yields 0, just as an unknown text does.
    static const struct {
        const char* text;
        int32_t code;
    } types[] = {{"Kolmic", 0}, {"Generic", 0}, {"I2C(Std.)", 1}, {"I2C(Fast)", 2}, {"SPI", 3}, {"CCB", 4}};
    for (const auto& t : types)
        if (text == t.text)
            return t.code;
    return 0;
}

std::string Option::targetKey(int target, const char* name)
{
    // Target 3 with "IfType" gives "Target3/IfType", which makeKey then places below the group.
    return "Target" + std::to_string(target) + "/" + name;
}

void Option::writeTargetDefaults(const TargetDefault (&targets)[8])
{
    for (int n = 0; n < 8; ++n)
        writeSetting(makeKey(targetKey(n, "IfType")), targets[n].ifType, false);
    for (int n = 0; n < 8; ++n)
        writeSetting(makeKey(targetKey(n, "Address")), targets[n].address, false);
}

bool Option::applyTargets(ChipIF* chip)
{
    TargetConfig targets[8];
    for (int n = 0; n < 8; ++n) {
        targets[n].mode = 0;
        targets[n].ifType = interfaceTypeCode(readSetting(makeKey(targetKey(n, "IfType")), ""));
        // Only the low eight bits of the parsed address are kept, so a parsed 0x1A2 is sent as
        // 0xA2.
        targets[n].address = textnum::parseUnsigned32(readSetting(makeKey(targetKey(n, "Address")), ""), 16) & 0xFF;
    }
    return chip->setTargetConfig(targets);
}

void Option::writeChoiceDefault(const ChoiceTable& table)
{
    const std::string key = makeKey(table.key);
    // Since these writes never replace an entry, the first item marked default wins, and the first
    // item only fills the key when no item is marked.
    for (const ChoiceItem* item = table.items; item < table.items + ChoiceTable::kItems && item->text; ++item)
        if (item->isDefault)
            writeSetting(key, item->text, false);
    if (table.items[0].text)
        writeSetting(key, table.items[0].text, false);
}

int32_t Option::choiceValue(const ChoiceTable& table) const
{
    const std::string stored = readSetting(makeKey(table.key), "");
    int32_t candidate = table.items[0].value;
    // A stored text that matches no item gives the value of a marked default (the last one, if
    // several are marked), or else the first item's value.
    for (const ChoiceItem* item = table.items; item < table.items + ChoiceTable::kItems && item->text; ++item) {
        if (stored == item->text)
            return item->value;
        if (item->isDefault)
            candidate = item->value;
    }
    return candidate;
}

void Option::appendPage(PanelBase** pages, int* count, PanelBase* page)
{
    if (*count < kDialogPages)
        pages[(*count)++] = page;
}
