/*
 * Lays out the "Status Detect" page as one captioned group per kDetectors entry. Each group holds
 * a horizontal row: an "Enable" box, an optional mode label and combo, a stretch spacer, and a
 * "Status" box at the right edge. Below the groups, a "Refresh Status" button is routed through
 * the event table by kIdRefreshStatus and calls onRefreshStatus.
 */
#include "chips/zentbc/Panel_StatusDetect.h"

#include "panels/PageSizer.h"

namespace ChipGUI_ZentBC {

namespace {

constexpr int kIdRefreshStatus = 2001;

const char* const kDetectModeItems[] = {"Non invert", "Invert", nullptr};
const char* const kRecoveryModeItems[] = {"Hold", "Release", nullptr};

// When modeLabel is null, modeWidth, modeItems and modeField are never read, so those rows leave
// them 0 or null.
struct Detector {
    const char* caption;
    const char* enableField;
    const char* modeLabel; // null: the group has no mode
    int modeWidth;
    const char* const* modeItems;
    const char* modeField;
    const char* statusField;
};

// Enable fields and HPDP sit in register 0x4B, RLSL/RLSR in 0x4C, and every status field in 0x4D
// of the ZentBC table.
const Detector kDetectors[] = {
    {"Headphone insertion detection", "HPDE", "Detect mode", 120, kDetectModeItems, "HPDP", "HPDS"},
    {"Headphone COM short detection", "SDHC", nullptr, 0, nullptr, nullptr, "STHC"},
    {"Headphone short detection (L-ch)", "SDHL", nullptr, 0, nullptr, nullptr, "STHL"},
    {"Headphone short detection (R-ch)", "SDHR", nullptr, 0, nullptr, nullptr, "STHR"},
    {"Speaker thermal protection (L-ch)", "SDSL", "Recovery mode", 100, kRecoveryModeItems, "RLSL", "STSL"},
    {"Speaker thermal protection (R-ch)", "SDSR", "Recovery mode", 100, kRecoveryModeItems, "RLSR", "STSR"},
};

} // namespace

wxBEGIN_EVENT_TABLE(Panel_StatusDetect, PanelBase)
    EVT_BUTTON(kIdRefreshStatus, Panel_StatusDetect::onRefreshStatus)
wxEND_EVENT_TABLE()

Panel_StatusDetect::Panel_StatusDetect(wxWindow* parent, ChipIF* chip)
    : PanelBase(parent, chip, "Status Detect", wxVERTICAL, wxALL, 6)
{
    const auto centred = [](int side = 0, int border = 0) { return wxSizerFlags().CentreVertical().Border(side, border); };
    PageSizer rows(this, innerSizer);
    // Only the first group has no top border; each later one gets 8 pixels above it.
    bool first = true;
    for (const Detector& d : kDetectors) {
        PageSizer row = rows.group(d.caption, wxVERTICAL, wxSizerFlags().Expand().Border(wxTOP, first ? 0 : 8))
                            .box(wxHORIZONTAL, wxSizerFlags(1).Expand().Border(wxALL, 4));
        first = false;
        row.check("Enable", d.enableField, centred());
        if (d.modeLabel) {
            row.label(d.modeLabel, centred(wxLEFT, 24));
            row.combo(d.modeField, d.modeItems, wxSize(d.modeWidth, 20), centred(wxLEFT, 4));
        }
        // The spacer pushes the Status box to the right edge, so status boxes line up whether or
        // not a row has a mode combo.
        row.sizer()->AddStretchSpacer(1);
        row.check("Status", d.statusField, centred(wxLEFT, 16));
    }
    rows.button(kIdRefreshStatus, "Refresh Status", wxSizerFlags().Border(wxTOP, 16).Right(), wxSize(100, 20));
}

void Panel_StatusDetect::onRefreshStatus(wxCommandEvent& /*event*/)
{
    // Status bits are set by the chip, not by the page, so the only way to update those boxes is
    // to read the chip back.
    chip->readAll(false);
}

} // namespace ChipGUI_ZentBC
