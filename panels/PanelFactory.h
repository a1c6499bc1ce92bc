#pragma once

#include "model/Registry.h"

#include <cstdint>
#include <string>

class ChipIF;
class PanelBase;
class wxWindow;

// Per-model creator of the notebook pages and side panels. Each model unit has one static
// instance named after its model (constructed at the model's rank, model/Registration.h),
// which appends itself to the registry; the main panel finds it by the model's name.
class PanelFactory {
public:
    static constexpr int kRegistrySlots = 64;
    static constexpr int kPages = 64;
    static constexpr int kSidePanels = 8;

    // Filled during static initialisation; names are looked up byte for byte.
    using Registry = StaticRegistry<PanelFactory, kRegistrySlots, NameMatch::Exact>;
    static Registry registry;

    // name is borrowed and must equal the model's chip definition name exactly.
    explicit PanelFactory(const char* name);

    // Creates the model's pages with the notebook as parent, in tab order, each appended with addPanel.
    virtual void createPanels(wxWindow* notebook, ChipIF* chip) = 0;
    // Creates the side panels with the given parent, each appended with addSidePanel; none by default.
    virtual void createSidePanels(wxWindow* parent, ChipIF* chip);

    // Appends; false (and not registered) when all slots are taken.
    static bool addToRegistry(PanelFactory* factory);
    // The first factory whose name equals name byte for byte; null when none does.
    static PanelFactory* find(const std::string& name);

    const char* getName() const { return name; }
    // Forgets the pages and side panels created so far (the windows belong to their parents).
    void reset();
    // Appends; false (and not kept) when the list is full.
    bool addPanel(PanelBase* page);
    bool addSidePanel(PanelBase* panel);
    int32_t getPageCount() const { return pageCount; }
    // Null outside 0 .. count - 1.
    PanelBase* getPage(int32_t i) const;
    int32_t getSidePanelCount() const { return sidePanelCount; }
    PanelBase* getSidePanel(int32_t i) const;

protected:
    // Instances are static objects that live until exit.
    ~PanelFactory() = default;

private:
    const char* name;
    int32_t pageCount = 0;
    int32_t sidePanelCount = 0;
    PanelBase* pages[kPages] = {};
    PanelBase* sidePanels[kSidePanels] = {};
};
