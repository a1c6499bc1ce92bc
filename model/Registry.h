#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <strings.h>

// How a registry compares the name it is asked for with its entries' names.
enum class NameMatch { Exact, AnyCase };

// A fixed table of the static objects that model units register (chip definitions, panel
// factories, option sets). It has no constructor, so a static instance is zero-initialised
// before any static constructor runs: the index of an entry is its place in the order of
// registration, which the model ranks fix (model/Registration.h). Entries are never removed.
template <typename Entry, int Slots, NameMatch Match> struct StaticRegistry {
    static constexpr int kSlots = Slots;

    Entry* slots[Slots];
    int32_t count;

    // Appends; false (and not registered) when all slots are taken.
    bool add(Entry* entry)
    {
        if (count >= Slots)
            return false;
        slots[count++] = entry;
        return true;
    }
    // Null outside 0 .. count - 1.
    Entry* at(int index) const { return index >= 0 && index < count ? slots[index] : nullptr; }
    // Index of the first entry, in registration order, whose name matches; -1 when none does.
    int indexOf(const std::string& name) const
    {
        for (int32_t i = 0; i < count; ++i)
            if (matches(slots[i]->getName(), name.c_str()))
                return i;
        return -1;
    }
    Entry* find(const std::string& name) const { return at(indexOf(name)); }

private:
    static bool matches(const char* a, const char* b)
    {
        return (Match == NameMatch::AnyCase ? strcasecmp(a, b) : std::strcmp(a, b)) == 0;
    }
};
