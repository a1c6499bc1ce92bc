#pragma once

#include "model/Registry.h"

#include <cstdint>
#include <string>

// One row of a register table: static constant data.
struct RegisterDef {
    uint8_t address;
    uint8_t resetValue;
    const char* description;
    // Names of bits 7..0 in this order: element 0 names bit 7. "" = no field,
    // "NAME" = one bit of field NAME, "NAME:n" = bit n of field NAME.
    const char* bitNames[8];

    // The stored cell of bit 0..7.
    const char* getBitName(int bit) const { return bitNames[7 - bit]; }
};

// A chip definition: one static object per model, never freed.
class ChipDef {
public:
    static constexpr int kRegistrySlots = 64;

    // Filled during static initialisation; names are looked up case-insensitively.
    using Registry = StaticRegistry<ChipDef, kRegistrySlots, NameMatch::AnyCase>;
    static Registry registry;

    ChipDef(const char* name, const char* optionGroup, int32_t nameMode, int32_t firstAddress,
            int32_t addressCount, int32_t registerCount, const RegisterDef* registers);

    // Appends to the registry; false (and not registered) when all slots are taken.
    static bool addToRegistry(ChipDef* def);
    static int registryCount();
    static ChipDef* registryEntry(int index);

    const char* getName() const { return name; }
    const char* getOptionGroup() const { return optionGroup; }
    int32_t getNameMode() const { return nameMode; }
    int32_t getRegisterCount() const { return registerCount; }
    int32_t getFirstAddress() const { return firstAddress; }
    int32_t getAddressCount() const { return addressCount; }
    bool inWindow(int address) const
    {
        return address >= firstAddress && address < firstAddress + addressCount;
    }

    const RegisterDef* getRegisterDef(int index) const;
    const RegisterDef* findRegisterDef(int address) const;

    // The alias form of a cell: NAME:n gives NAMEn (mode 0) or NAME[n] (mode 1).
    std::string displayName(const std::string& cell) const;
    std::string getBitDisplayName(const RegisterDef& row, int bit) const;

private:
    const char* name;
    const char* optionGroup;
    int32_t nameMode;
    int32_t firstAddress;
    int32_t addressCount;
    int32_t registerCount;
    const RegisterDef* registers;
};

// What a model unit defines statically: its chip definition, appended to the registry when
// constructed (at the model's rank, model/Registration.h).
struct ChipRegistration {
    ChipDef def;
    template <typename... Args> explicit ChipRegistration(Args... args) : def(args...)
    {
        ChipDef::addToRegistry(&def);
    }
};
