/*
 * Builds one converter pair's attenuator group. It fills copies of the left and right channel
 * templates with the pair's field names, builds the stereo gain block, and places it in a titled
 * group. The push-to-update group is added after the block.
 */
#include "chips/zenta/AttenuatorGroup.h"

#include "chips/zenta/StereoGainBlock.h"
#include "panels/PageSizer.h"

namespace ChipGUI_ZentA {

void addAttenuatorGroup(PageSizer& page, const AttenuatorFields& fields, const GainChannelInfo& leftTemplate,
                        const GainChannelInfo& rightTemplate, const wxSizerFlags& flags)
{
    PageSizer group =
        page.group(wxString::Format("%s Digital Attenuator && Mute Control", fields.name), wxVERTICAL, flags);
    // Works on copies, so the same templates can be reused for every pair.
    GainChannelInfo left = leftTemplate;
    left.attField = fields.leftLevel;
    left.muteField = fields.leftMute;
    GainChannelInfo right = rightTemplate;
    right.attField = fields.rightLevel;
    right.muteField = fields.rightMute;
    wxBoxSizer* block = addStereoGainBlock(page.page(), left, right, fields.zeroCross);
    group.add(block, wxSizerFlags().Expand().Border(wxALL, 4));
    // Takes the block, so this must run after the block is built.
    addUpdateGroup(page.page(), block, fields.updateEnable, fields.leftUpdate, fields.rightUpdate, fields.ids);
}

} // namespace ChipGUI_ZentA
