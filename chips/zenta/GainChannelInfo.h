#pragma once

#include <array>
#include <cstdint>

namespace ChipGUI_ZentA {

// One channel of a stereo level block: the slider's range and ticks, the level and mute
// fields, and the table that gives the dB value of each level code. Plain data, copied by the
// pages, which fill in the fields of the ADC and DAC templates.
struct GainChannelInfo {
    const char* label;
    int32_t minCode;
    int32_t maxCode;
    int32_t tickFreq;
    const char* attField;
    const char* muteField;
    const char* format;
    const float* table;
    int32_t count;
};

// dB of each code: a flat floor up to the knee, then one step a code.
extern const std::array<float, 128> HeadphoneVolumeTable;
extern const std::array<float, 256> ADCAttenuationTable;
extern const std::array<float, 256> DACAttenuationTable;

extern const GainChannelInfo HeadphoneVolumeL;
extern const GainChannelInfo HeadphoneVolumeR;
// Templates without fields.
extern const GainChannelInfo ADCAttenuationL;
extern const GainChannelInfo ADCAttenuationR;
extern const GainChannelInfo DACAttenuationL;
extern const GainChannelInfo DACAttenuationR;

} // namespace ChipGUI_ZentA
