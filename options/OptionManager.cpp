#include "options/OptionManager.h"

#include "options/Option.h"

#include <strings.h>

bool OptionManager::select(int index)
{
    current = Option::registryEntry(index);
    return current != nullptr;
}

bool OptionManager::selectByName(const std::string& name)
{
    current = nullptr;
    for (int i = 0; i < Option::registryCount(); ++i)
        if (strcasecmp(Option::registryEntry(i)->getName(), name.c_str()) == 0)
            return select(i);
    return false;
}

void OptionManager::writeDefaults()
{
    current->writeDefaults();
}

bool OptionManager::applyTargets(ChipIF* chip)
{
    return current->applyTargets(chip);
}
