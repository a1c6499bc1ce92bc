#pragma once

#include "chips/zenta/GainChannelInfo.h"
#include "chips/zenta/PushToUpdate.h"

class wxSizerFlags;
class PageSizer;

namespace ChipGUI_ZentA {

// The fields of one converter pair's attenuator (DAC12, ADC34, ...).
struct AttenuatorFields {
    const char* name;
    const char* leftLevel;
    const char* rightLevel;
    const char* leftMute;
    const char* rightMute;
    const char* updateEnable;
    const char* zeroCross;
    const char* leftUpdate;
    const char* rightUpdate;
    UpdateButtonIds ids;
};

// The group "<name> Digital Attenuator && Mute Control": the stereo level block built from the
// channel templates filled in with the pair's fields, and its push-to-update group below.
void addAttenuatorGroup(PageSizer& page, const AttenuatorFields& fields, const GainChannelInfo& leftTemplate,
                        const GainChannelInfo& rightTemplate, const wxSizerFlags& flags);

} // namespace ChipGUI_ZentA
