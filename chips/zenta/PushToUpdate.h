#pragma once

#include <cstdint>

class ChipIF;
class PanelBase;
class wxSizer;

namespace ChipGUI_ZentA {

// One write of a register with one or two one-bit fields set, after which the bits return to 0
// in the shadow only: no second write, no notification. The next write of that register for any
// other reason sends them as 0.
void pulseFields(ChipIF* chip, const char* first, uint32_t firstValue, const char* second, uint32_t secondValue);

// The group "ATT or Mute Update (Push to update)" under a volume block: the "Enable" box on
// enableField governing the buttons "L-ch", "R-ch" and "L&&R-ch" with the given ids, whose tool
// tips name the update fields. The page's event table handles the buttons.
struct UpdateButtonIds {
    int left;
    int right;
    int both;
};
void addUpdateGroup(PanelBase* page, wxSizer* block, const char* enableField, const char* leftUpdate,
                    const char* rightUpdate, const UpdateButtonIds& ids);

} // namespace ChipGUI_ZentA
