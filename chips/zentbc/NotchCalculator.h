#pragma once

#include <cstdint>

namespace ChipGUI_ZentBC {

// The two 16-bit coefficient codes of one notch filter (two's complement, 14 fraction bits).
// valid is false when the inputs give no code: fs not above 0, an input that is not finite, or
// a coefficient that is not finite or too large to truncate; the codes are then 0.
struct NotchCoefficients {
    bool valid;
    uint16_t a1;
    uint16_t a2;
};

// Centre frequency fc, bandwidth fb and sampling rate fs in one unit (only their ratios count).
NotchCoefficients computeNotchCoefficients(double fc, double fb, double fs);

} // namespace ChipGUI_ZentBC
