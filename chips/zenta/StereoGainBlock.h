#pragma once

#include "chips/zenta/GainChannelInfo.h"

class PanelBase;
class wxBoxSizer;

namespace ChipGUI_ZentA {

// The stereo level block: a gain row for each channel (caption, slider, dB text, "Mute"), then
// "Coupled Both channel" and the zero-cross box. The L side carries the coupled validators, the
// R side the core ones. Returns a new vertical sizer for the caller to place; pages add their
// push-to-update group into it below the couple row.
wxBoxSizer* addStereoGainBlock(PanelBase* page, const GainChannelInfo& left, const GainChannelInfo& right,
                               const char* zeroCrossField);

} // namespace ChipGUI_ZentA
