/*
 * Keeps the registry of model factories and, for each factory, fixed-size lists of the pages and
 * side panels it created.
 */
#include "panels/PanelFactory.h"

PanelFactory::Registry PanelFactory::registry;

PanelFactory::PanelFactory(const char* name) : name(name)
{
    // Runs during static initialisation. A full registry leaves the factory unregistered, so
    // find() cannot return it.
    addToRegistry(this);
}

void PanelFactory::createSidePanels(wxWindow* /*parent*/, ChipIF* /*chip*/)
{
}

bool PanelFactory::addToRegistry(PanelFactory* factory)
{
    return registry.add(factory);
}

PanelFactory* PanelFactory::find(const std::string& name)
{
    return registry.find(name);
}

void PanelFactory::reset()
{
    pageCount = 0;
    sidePanelCount = 0;
}

bool PanelFactory::addPanel(PanelBase* page)
{
    // For example, with kPages at 64 the 65th page is refused and pageCount stays 64.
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
