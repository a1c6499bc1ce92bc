// The notch filter coefficient calculator on numbers: codes are the formula's coefficients times
// 2^14, truncated toward zero, low 16 bits; inputs that give no code are reported invalid.
#include "chips/zentbc/NotchCalculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using ChipGUI_ZentBC::computeNotchCoefficients;

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

TEST(NotchCalculator, CodesOfTheFormula)
{
    const struct {
        double fc, fb, fs;
        unsigned a1, a2;
    } rows[] = {
        {0.4, 0.1, 44.1, 0x811D, 0x3F18},     // the page's initial texts
        {0.4, 0.1, 48.0, 0x8102, 0x3F2A},
        {0.0, 0.1, 44.1, 0x80E8, 0x3F18},     // fc = 0: a1 = -(1 + k)
        {11.025, 0.1, 44.1, 0x0000, 0x3F18},  // fc = fs/4: a1 is -2e-12 before truncation, not -1
        {22.05, 0.1, 44.1, 0x7F18, 0x3F18},   // fc = fs/2: a1 = 1 + k
        {0.4, 0.0, 44.1, 0x8036, 0x4000},     // fb = 0: k = 1
        {1.0, 2.0, 4.0, 0x0000, 0xC001},      // fb = fs/4: a2 = -16383.99..., truncated to -16383
        {-0.4, -0.1, 44.1, 0x7F4B, 0x40EB},   // negative fc and fb: the formula as it stands
        {0.4, 0.1, 1e300, 0x8000, 0x4000},    // huge fs: a1 = -2 exactly, a2 = 1
        {1e300, 0.1, 44.1, 0xC1A7, 0x3F18},   // huge fc
        {1e6, 1e6, 44.1, 0x8574, 0xE672},     // a2 far beyond 16 bits keeps its low 16 bits
    };
    for (const auto& r : rows) {
        const auto c = computeNotchCoefficients(r.fc, r.fb, r.fs);
        EXPECT_TRUE(c.valid) << r.fc << " " << r.fb << " " << r.fs;
        EXPECT_EQ(c.a1, r.a1) << r.fc << " " << r.fb << " " << r.fs;
        EXPECT_EQ(c.a2, r.a2) << r.fc << " " << r.fb << " " << r.fs;
    }
}

TEST(NotchCalculator, InputsWithoutACode)
{
    const struct {
        double fc, fb, fs;
        const char* why;
    } rows[] = {
        {0.4, 0.1, 0.0, "fs = 0"},
        {0.4, 0.1, -0.0, "fs = -0"},
        {0.4, 0.1, -44.1, "negative fs"},
        {0.4, 0.1, kInf, "infinite fs"},
        {kNaN, 0.1, 44.1, "fc not a number"},
        {0.4, kInf, 44.1, "infinite fb"},
        {0.4, -kInf, 44.1, "fb minus infinity"},
        {0.4, -11.025, 44.1, "tan = -1: k beyond any 64-bit code"},
        {0.4, 1e300, 1e-300, "fb/fs overflows: tan of infinity"},
        {1e300, 0.1, 1e-300, "fc/fs overflows: cos of infinity"},
    };
    for (const auto& r : rows) {
        const auto c = computeNotchCoefficients(r.fc, r.fb, r.fs);
        EXPECT_FALSE(c.valid) << r.why;
        EXPECT_EQ(c.a1, 0) << r.why;
        EXPECT_EQ(c.a2, 0) << r.why;
    }
}

} // namespace
