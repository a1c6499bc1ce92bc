#include "chips/zenta/GainChannelInfo.h"

namespace ChipGUI_ZentA {

namespace {

// Codes up to knee read floor; a code above it reads (code - zeroCode) x step. The slider's
// minimum is the knee, so it shows the floor once and every step above it.
template <std::size_t N> constexpr std::array<float, N> kneeTable(int knee, float floor, int zeroCode, float step)
{
    std::array<float, N> table{};
    for (std::size_t code = 0; code < N; ++code)
        table[code] = static_cast<int>(code) <= knee ? floor
                                                     : static_cast<float>(static_cast<int>(code) - zeroCode) * step;
    return table;
}

// Every level reads with one decimal.
template <std::size_t N>
constexpr GainChannelInfo channel(const char* label, int32_t minCode, int32_t maxCode, int32_t tickFreq,
                                  const char* level, const char* mute, const std::array<float, N>& table)
{
    return {label, minCode, maxCode, tickFreq, level, mute, "%.1f", table.data(), static_cast<int32_t>(N)};
}

} // namespace

constexpr std::array<float, 128> HeadphoneVolumeTable = kneeTable<128>(45, -70.0f, 115, 1.0f);
constexpr std::array<float, 256> ADCAttenuationTable = kneeTable<256>(15, -100.0f, 215, 0.5f);
constexpr std::array<float, 256> DACAttenuationTable = kneeTable<256>(55, -100.0f, 255, 0.5f);

constexpr GainChannelInfo HeadphoneVolumeL = channel("L-ch", 45, 127, 4, "HVOL", "HMUL", HeadphoneVolumeTable);
constexpr GainChannelInfo HeadphoneVolumeR = channel("R-ch", 45, 127, 4, "HVOR", "HMUR", HeadphoneVolumeTable);
constexpr GainChannelInfo ADCAttenuationL = channel("L-ch", 15, 255, 12, nullptr, nullptr, ADCAttenuationTable);
constexpr GainChannelInfo ADCAttenuationR = channel("R-ch", 15, 255, 12, nullptr, nullptr, ADCAttenuationTable);
constexpr GainChannelInfo DACAttenuationL = channel("L-ch", 55, 255, 10, nullptr, nullptr, DACAttenuationTable);
constexpr GainChannelInfo DACAttenuationR = channel("R-ch", 55, 255, 10, nullptr, nullptr, DACAttenuationTable);

} // namespace ChipGUI_ZentA
