#include "panels/PanelFactory.h"

#include <cstring>

// Constant-initialised before any static constructor runs, so registration order is all that counts.
PanelFactory::Registry PanelFactory::registry;

PanelFactory::PanelFactory(const char* name) : name(name)
{
    addToRegistry(this);
}

void PanelFactory::createSidePanels(wxWindow* /*parent*/, ChipIF* /*chip*/)
{
}

bool PanelFactory::addToRegistry(PanelFactory* factory)
{
    if (registry.count >= kRegistrySlots)
        return false;
    registry.slots[registry.count++] = factory;
    return true;
}

PanelFactory* PanelFactory::find(const std::string& name)
{
    for (int32_t i = 0; i < registry.count; ++i)
        if (std::strcmp(registry.slots[i]->name, name.c_str()) == 0)
            return registry.slots[i];
    return nullptr;
}

void PanelFactory::reset()
{
    pageCount = 0;
    sidePanelCount = 0;
}

bool PanelFactory::addPanel(PanelBase* page)
{
    if (pageCount >= kPages)
        return false;
    pages[pageCount++] = page;
    return true;
}

bool PanelFactory::addSidePanel(PanelBase* panel)
{
    if (sidePanelCount >= kSidePanels)
        return false;
    sidePanels[sidePanelCount++] = panel;
    return true;
}

PanelBase* PanelFactory::getPage(int32_t i) const
{
    return i >= 0 && i < pageCount ? pages[i] : nullptr;
}

PanelBase* PanelFactory::getSidePanel(int32_t i) const
{
    return i >= 0 && i < sidePanelCount ? sidePanels[i] : nullptr;
}
