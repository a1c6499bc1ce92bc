/*
 * Holds one chip model's static register table and the registry that every model appends itself
 * to. It answers lookups by row index and by register address, and it turns a bit's field cell
 * into its display name.
 */
#include "model/ChipDef.h"

#include <algorithm>

ChipDef::Registry ChipDef::registry;

ChipDef::ChipDef(const char* name, const char* optionGroup, int32_t nameMode, int32_t firstAddress,
                 int32_t addressCount, int32_t registerCount, const RegisterDef* registers)
    : name(name), optionGroup(optionGroup), nameMode(nameMode), firstAddress(firstAddress),
      addressCount(addressCount), registerCount(registerCount), registers(registers)
{
}

bool ChipDef::addToRegistry(ChipDef* def)
{
    return registry.add(def);
}

int ChipDef::registryCount()
{
    return registry.count;
}

ChipDef* ChipDef::registryEntry(int index)
{
    return registry.at(index);
}

const RegisterDef* ChipDef::getRegisterDef(int index) const
{
    // Negative and too-large indices give null.
    return index >= 0 && index < registerCount ? &registers[index] : nullptr;
}

const RegisterDef* ChipDef::findRegisterDef(int address) const
{
    if (address < 0 || registerCount == 0)
        return nullptr;
    // Addresses are distinct and ascending, so the row of address a never stands above index a.
    int i = std::min(address, registerCount - 1);
    // For address 5 in rows with addresses 0, 2, 5 and 9, the search starts at index 3 (address
    // 9), steps down to index 2 and finds 5.
    while (i >= 0 && registers[i].address > address)
        --i;
    return i >= 0 && registers[i].address == address ? &registers[i] : nullptr;
}

std::string ChipDef::displayName(const std::string& cell) const
{
    const auto colon = cell.find(':');
    if (colon == std::string::npos)
        return cell;
    const std::string base = cell.substr(0, colon);
    const std::string index = cell.substr(colon + 1);
    // GAIN:3 becomes GAIN[3] in mode 1 and GAIN3 in every other mode.
    return nameMode == 1 ? base + "[" + index + "]" : base + index;
}

std::string ChipDef::getBitDisplayName(const RegisterDef& row, int bit) const
{
    return displayName(row.getBitName(bit));
}
