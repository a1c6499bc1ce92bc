/*
 * Lays out three reset buttons in a row and handles them: Register Reset writes MRST, Circuit
 * Reset writes SRST and All Reset writes both. Each goes through reset(), which writes the fields,
 * flushes, waits for the chip and reads every register back.
 */
#include "chips/zenta/Panel_ResetControl.h"

#include "panels/PageSizer.h"

#include <wx/button.h>
#include <wx/utils.h>

namespace ChipGUI_ZentA {

namespace {

// Ids start at 1 and are matched only by this page's event table.
enum { kRegisterReset = 1, kCircuitReset, kAllReset };

// How long the chip takes to come out of a reset.
constexpr unsigned long kResetWaitMs = 2000;

} // namespace

wxBEGIN_EVENT_TABLE(Panel_ResetControl, PanelBase)
    EVT_BUTTON(kRegisterReset, Panel_ResetControl::onRegisterReset)
    EVT_BUTTON(kCircuitReset, Panel_ResetControl::onCircuitReset)
    EVT_BUTTON(kAllReset, Panel_ResetControl::onAllReset)
wxEND_EVENT_TABLE()

Panel_ResetControl::Panel_ResetControl(wxWindow* parent, ChipIF* chip)
    : PanelBase(parent, chip, "Reset Control", wxHORIZONTAL, wxALL, 2)
{
    PageSizer buttons(this, innerSizer);
    const wxSize size(100, 20);
    setFieldToolTip(buttons.button(kRegisterReset, "Register Reset", wxSizerFlags().CentreVertical(), size), "MRST");
    setFieldToolTip(buttons.button(kCircuitReset, "Circuit Reset", wxSizerFlags().CentreVertical().Border(wxLEFT, 4), size),
                    "SRST");
    setFieldToolTip(buttons.button(kAllReset, "All Reset", wxSizerFlags().CentreVertical().Border(wxLEFT, 4), size),
                    "MRST", "SRST");
}

void Panel_ResetControl::onRegisterReset(wxCommandEvent&)
{
    reset("MRST", nullptr);
}

void Panel_ResetControl::onCircuitReset(wxCommandEvent&)
{
    reset("SRST", nullptr);
}

void Panel_ResetControl::onAllReset(wxCommandEvent&)
{
    reset("MRST", "SRST");
}

// second may be null for a single reset. Both setBits calls pass true before the one flush, so All
// Reset sends MRST and SRST in the same flush.
void Panel_ResetControl::reset(const char* field, const char* second)
{
    chip->setBits(field, 0, true);
    if (second)
        chip->setBits(second, 0, true);
    // Whatever the write reported, the chip is given its time and read back.
    chip->flush(false);
    // The two-second wait blocks the UI thread, so the page is frozen while the chip resets.
    wxMilliSleep(kResetWaitMs);
    chip->readAll(false);
}

} // namespace ChipGUI_ZentA
