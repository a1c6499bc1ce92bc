#pragma once

namespace ChipGUI_ZentA {

// The clock-source and format choices the ADC and DAC Setting pages share; index = field value,
// each list ended by a null pointer.
extern const char* const kSckItems[];
extern const char* const kBckLrckItems[];
extern const char* const kFormatItems[];

} // namespace ChipGUI_ZentA
