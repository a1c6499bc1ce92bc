#include "chips/zenta/GainChannelInfo.h"

namespace ChipGUI_ZentA {

namespace {

// Codes up to knee read floor; a code above it reads (code - zeroCode) x step. The slider's
// minimum is the knee, so it shows the floor once and every step above it.
template <std::size_t N> constexpr std::array<float, N> kneeTable(int knee, float floor, int zeroCode, float step)
{
    std::array<float, N> table{};
    for (std::size_t code = 0; code < N; ++code)
        table[code] = static_cast<int>(code) <= knee ? floor : static_cast<float>(static_cast<int>(code) - zeroCode) * step;
    return table;
}

} // namespace

constexpr std::array<float, 128> HeadphoneVolumeTable = kneeTable<128>(45, -70.0f, 115, 1.0f);
constexpr std::array<float, 256> ADCAttenuationTable = kneeTable<256>(15, -100.0f, 215, 0.5f);
constexpr std::array<float, 256> DACAttenuationTable = kneeTable<256>(55, -100.0f, 255, 0.5f);

constexpr GainChannelInfo HeadphoneVolumeL{"L-ch", 45, 127, 4, "HVOL", "HMUL", "%.1f", HeadphoneVolumeTable.data(), 128};
constexpr GainChannelInfo HeadphoneVolumeR{"R-ch", 45, 127, 4, "HVOR", "HMUR", "%.1f", HeadphoneVolumeTable.data(), 128};
constexpr GainChannelInfo ADCAttenuationL{"L-ch", 15, 255, 12, nullptr, nullptr, "%.1f", ADCAttenuationTable.data(), 256};
constexpr GainChannelInfo ADCAttenuationR{"R-ch", 15, 255, 12, nullptr, nullptr, "%.1f", ADCAttenuationTable.data(), 256};
constexpr GainChannelInfo DACAttenuationL{"L-ch", 55, 255, 10, nullptr, nullptr, "%.1f", DACAttenuationTable.data(), 256};
constexpr GainChannelInfo DACAttenuationR{"R-ch", 55, 255, 10, nullptr, nullptr, "%.1f", DACAttenuationTable.data(), 256};

} // namespace ChipGUI_ZentA
