#include "chips/zentbc/NotchCalculator.h"

#include <cmath>

namespace ChipGUI_ZentBC {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;

// Multiplies by 2^14, truncates toward zero and keeps the low 16 bits; false when the product
// cannot be held by a 64-bit integer (the conversion would be undefined).
bool toCode(double coefficient, uint16_t& code)
{
    const double scaled = coefficient * 16384.0;
    // 2^63: the first magnitude an int64_t cannot hold; NaN fails both comparisons.
    constexpr double kLimit = 9223372036854775808.0;
    if (!(scaled > -kLimit && scaled < kLimit))
        return false;
    code = static_cast<uint16_t>(static_cast<uint64_t>(static_cast<int64_t>(scaled)) & 0xFFFFu);
    return true;
}

} // namespace

NotchCoefficients computeNotchCoefficients(double fc, double fb, double fs)
{
    const NotchCoefficients invalid{false, 0, 0};
    if (!std::isfinite(fc) || !std::isfinite(fb) || !std::isfinite(fs) || !(fs > 0.0))
        return invalid;
    const double t = std::tan(kPi * fb / fs);
    const double k = (1.0 - t) / (1.0 + t);
    const double a1 = -(1.0 + k) * std::cos(kTwoPi * fc / fs);
    const double a2 = k;
    NotchCoefficients result{true, 0, 0};
    if (!toCode(a1, result.a1) || !toCode(a2, result.a2))
        return invalid;
    return result;
}

} // namespace ChipGUI_ZentBC
