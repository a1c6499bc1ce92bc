#pragma once

#include "model/ChipIF.h"

#include <wx/panel.h>
#include <wx/scrolwin.h>

#include <string>

class wxBoxSizer;

// Base of every window that shows register contents: a panel that observes the register
// model for its whole life and re-reads its bound controls when the registers change.
// A notebook page scrolls when its controls need more room than the notebook has (the main
// frame grows for them only as far as the display's work area): the page layouts were made for
// smaller widgets than GTK's, and would otherwise squash their last rows and columns.
class PanelBase : public wxScrolled<wxPanel>, public ChipIF::ObserverEx {
public:
    class ValidatorBase;
    class ValidatorCheckBox;
    class ValidatorRadioButton;
    class ValidatorComboBox;
    class ValidatorComboBoxClientData;
    class ValidatorTextHex;
    class ValidatorSliderText;
    class ValidatorTextSlider;
    class ValidatorTextEx;

    // title is the window name and the label (tab text); orientation is wxHORIZONTAL or
    // wxVERTICAL for the inner sizer, borderFlags the wxTOP/wxBOTTOM/wxLEFT/wxRIGHT/wxALL sides.
    PanelBase(wxWindow* parent, ChipIF* chip, const wxString& title, int orientation, int borderFlags,
              int borderWidth);
    ~PanelBase() override;

    // Re-reads the validators of the direct child windows in creation order and stops at the
    // first that reports failure; the flag is ignored here.
    void onRegistersChanged(bool full) override;

    // The control keeps its own copy of validator; its tool tip becomes the validator's description.
    void bindValidator(wxWindow* control, const ValidatorBase& validator);
    // Tool tip of a window without a field-bound validator; an empty second field means none.
    void setFieldToolTip(wxWindow* window, const std::string& field, const std::string& second = {});

    ChipIF* getChip() const { return chip; }

protected:
    ChipIF* chip;
    // Where derived pages put their controls; owned by the panel's sizer tree.
    wxBoxSizer* innerSizer;
};
