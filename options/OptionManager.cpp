/*
 * Keeps the option set selected from the registry by index or name, and forwards the writing of
 * defaults and the applying of targets to it; both require a selection.
 */
#include "options/OptionManager.h"

#include "options/Option.h"

bool OptionManager::select(int index)
{
    current = Option::registryEntry(index);
    return current != nullptr;
}

bool OptionManager::selectByName(const std::string& name)
{
    return select(Option::registry.indexOf(name));
}

void OptionManager::writeDefaults()
{
    current->writeDefaults();
}

bool OptionManager::applyTargets(ChipIF* chip)
{
    return current->applyTargets(chip);
}
