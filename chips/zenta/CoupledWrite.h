#pragma once

#include <cstdint>
#include <string>

class ChipIF;
class wxCheckBox;

namespace ChipGUI_ZentA {

// Coupled means the couple box is ticked now; it holds the state, nothing else does.
bool isCoupled(const wxCheckBox* couple);

// Sets the field and, while coupled, its partner before the one flush, so both registers go out
// in one walk and a register that holds both fields is written once.
void writeCoupled(ChipIF* chip, const std::string& field, const std::string& partner, const wxCheckBox* couple,
                  uint32_t value);

} // namespace ChipGUI_ZentA
