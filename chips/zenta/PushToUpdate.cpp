/*
 * Holds two helpers shared by the volume pages. pulseFields does the write-then-zero used by the
 * update and reset buttons. addUpdateGroup appends an Enable box and three update buttons under a
 * gain block, and binds the box to a validator that governs the buttons. The buttons' clicks are
 * left to the calling page's event table.
 */
#include "chips/zenta/PushToUpdate.h"

#include "chips/zenta/ValidatorCheckBoxAnd3Button.h"
#include "panels/PageSizer.h"

#include <wx/button.h>
#include <wx/checkbox.h>

namespace ChipGUI_ZentA {

void pulseFields(ChipIF* chip, const char* first, uint32_t firstValue, const char* second, uint32_t secondValue)
{
    chip->setBits(first, firstValue, true);
    chip->setBits(second, secondValue, true);
    // The order matters: both bits must be set before this flush and zeroed only after it, or the
    // write would carry 0.
    chip->flush(false);
    chip->setBits(first, 0, false);
    chip->setBits(second, 0, false);
}

void addUpdateGroup(PanelBase* page, wxSizer* block, const char* enableField, const char* leftUpdate,
                    const char* rightUpdate, const UpdateButtonIds& ids)
{
    // Wraps the existing block sizer, so the group is appended after the gain rows the block
    // already holds.
    PageSizer blockRows(page, block);
    PageSizer group = blockRows.group("ATT or Mute Update (Push to update)", wxVERTICAL,
                                      wxSizerFlags().Expand().Border(wxTOP, 4));
    PageSizer row = group.box(wxHORIZONTAL, wxSizerFlags().Expand().Border(wxALL, 4));
    row.label("ATT && Mute Update Control", wxSizerFlags().CentreVertical());
    // The box is bound once the buttons it governs exist.
    auto* enable =
        row.add(new wxCheckBox(page, wxID_ANY, "Enable"), wxSizerFlags().CentreVertical().Border(wxLEFT, 16));
    // Size shared by the three update buttons.
    const wxSize size(80, 20);
    wxButton* l = row.button(ids.left, "L-ch", wxSizerFlags().CentreVertical().Border(wxLEFT, 32), size);
    wxButton* r = row.button(ids.right, "R-ch", wxSizerFlags().CentreVertical().Border(wxLEFT, 8), size);
    wxButton* lr = row.button(ids.both, "L&&R-ch", wxSizerFlags().CentreVertical().Border(wxLEFT, 8), size);
    page->setFieldToolTip(l, leftUpdate);
    page->setFieldToolTip(r, rightUpdate);
    page->setFieldToolTip(lr, leftUpdate, rightUpdate);
    // The chip comes from the page itself, so this helper needs no separate ChipIF argument.
    page->bindValidator(enable, ValidatorCheckBoxAnd3Button(page, page->getChip(), enableField, l, r, lr));
}

} // namespace ChipGUI_ZentA
