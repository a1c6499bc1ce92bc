/*
 * Lays out the recording ALC page. An enable check sits above two rows, and each row holds two
 * labelled combo boxes built by one helper, so all four combos share the same widths and spacing.
 */
#include "chips/zentbc/Panel_ALC.h"

#include "panels/PageSizer.h"

namespace ChipGUI_ZentBC {

namespace {

// Each item list ends with nullptr, which marks its end for the combo builder.
const char* const kRecoveryItems[] = {"3.4 s", "13.6 s", nullptr};
const char* const kCompressionItems[] = {"-2 dB", "-6 dB", "-12 dB", nullptr};
const char* const kAttackItems[] = {"1 ms", "2 ms", nullptr};
const char* const kExpansionItems[] = {"0 dB", "+6 dB", "+14 dB", "+24 dB", nullptr};

// Two labelled combo boxes side by side.
void comboPair(PageSizer row, const char* firstLabel, const char* firstField, const char* const* firstItems,
               const char* secondLabel, const char* secondField, const char* const* secondItems)
{
    // The same centred flags are used for both labels and both combos, so each row lines up
    // vertically.
    const auto centred = wxSizerFlags().CentreVertical();
    // The first label is 90 wide and the second is 80 wide. Combo boxes are 100 wide with a
    // 20-pixel gap between the pairs.
    row.label(firstLabel, centred, 90);
    row.combo(firstField, firstItems, wxSize(100, -1), centred);
    row.spacer(20);
    row.label(secondLabel, centred, 80);
    row.combo(secondField, secondItems, wxSize(100, -1), centred);
}

} // namespace

// The page has a vertical sizer with a 6-pixel border on all sides.
Panel_ALC::Panel_ALC(wxWindow* parent, ChipIF* chip) : PanelBase(parent, chip, "ALC", wxVERTICAL, wxALL, 6)
{
    PageSizer page(this, innerSizer);
    PageSizer group = page.group("Auto level control (Record)", wxVERTICAL, wxSizerFlags().Expand());
    // The inner box takes proportion 1 and a 4-pixel border, so it fills the group.
    PageSizer box = group.box(wxVERTICAL, wxSizerFlags(1).Expand().Border(wxALL, 4));
    box.check("Enable", "RALC", wxSizerFlags());
    // The first row expands to the box width; the second row below only gets the same 8-pixel top
    // gap.
    comboPair(box.box(wxHORIZONTAL, wxSizerFlags().Expand().Border(wxTOP, 8)), "Recovery time", "RRTC",
              kRecoveryItems, "Compression", "RCP", kCompressionItems);
    comboPair(box.box(wxHORIZONTAL, wxSizerFlags().Border(wxTOP, 8)), "Attack time", "RATC", kAttackItems,
              "Expansion", "RLV", kExpansionItems);
}

} // namespace ChipGUI_ZentBC
