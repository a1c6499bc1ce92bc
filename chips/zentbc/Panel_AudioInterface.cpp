/*
 * Builds the audio-interface page: two framed groups of label-and-combo rows, then a loop-back
 * check box, each control bound through PageSizer to a named register field. Every item list is a
 * null-terminated array of texts. The NPR list is generated on first use by nprItems, and its
 * strings live in function-local statics so the pointers stay valid. The bit-length box is the one
 * control bound to no field; it is fixed and disabled.
 */
#include "chips/zentbc/Panel_AudioInterface.h"

#include "panels/PageSizer.h"

#include <wx/combobox.h>

#include <array>
#include <string>

namespace ChipGUI_ZentBC {

namespace {

// Shared by the DAC format field (PFM) and the ADC format field (RFM); the trailing null ends the
// list, as in every item array here.
const char* const kFormatItems[] = {"IIS", "Right Justified", "Left Justified", "DSP", nullptr};
const char* const kModeItems[] = {"Slave", "Master", nullptr};
// Item i spells code i in three binary digits; for example, item 5 is "101".
const char* const kMsrItems[] = {"000", "001", "010", "011", "100", "101", "110", "111", nullptr};
const char* const kBckItems[] = {"Normal", "Burst", nullptr};

// Item i is i in six binary digits, most significant first.
const char* const* nprItems()
{
    // Owns the characters the returned pointers point into; being static, it outlives every call.
    static std::array<std::string, 64> texts;
    // Built once, on the first call; the `{}` leaves slot 64 null, and that null ends the list.
    static const std::array<const char*, 65> list = [] {
        std::array<const char*, 65> items{};
        for (int i = 0; i < 64; ++i) {
            // For i = 5 the loop appends 0, 0, 0, 1, 0, 1, giving "000101".
            for (int bit = 5; bit >= 0; --bit)
                texts[i] += ((i >> bit) & 1) ? '1' : '0';
            // Taken after the text is complete; texts[i] is never changed afterwards, so the
            // pointer stays valid.
            items[i] = texts[i].c_str();
        }
        return items;
    }();
    return list.data();
}

// One label-and-combo pair: the label text and its width, the field the combo is bound to, its
// items and the combo's width.
struct Combo {
    const char* label;
    int labelWidth;
    const char* field;
    const char* const* items;
    int width;
};

// Vertically centred flags; the default arguments give no border.
wxSizerFlags centred(int side = 0, int border = 0)
{
    return wxSizerFlags().CentreVertical().Border(side, border);
}

// A label and its combo box; the row's first combo box stands 8 px off its label.
void addCombo(PageSizer& row, const Combo& c, int gap)
{
    row.label(c.label, centred(), c.labelWidth);
    row.combo(c.field, c.items, wxSize(c.width, -1), centred(wxLEFT, gap));
}

} // namespace

Panel_AudioInterface::Panel_AudioInterface(wxWindow* parent, ChipIF* chip)
    : PanelBase(parent, chip, "Audio Interface", wxVERTICAL, wxALL, 6)
{
    const auto expand = [](int side = 0, int border = 0) { return wxSizerFlags().Expand().Border(side, border); };
    PageSizer rows(this, innerSizer);

    // The group holds an inner vertical box with a 4 px border, and rows are added to that box
    // rather than to the group frame.
    PageSizer first = rows.group("Audio interface setting 1", wxVERTICAL, expand(wxTOP, 4))
                          .box(wxVERTICAL, wxSizerFlags(1).Expand().Border(wxALL, 4));
    PageSizer dac = first.box(wxHORIZONTAL, wxSizerFlags(1).Expand());
    // Only a row's first combo takes the 8 px gap; the second one follows a 20 px spacer instead.
    addCombo(dac, {"DAC", 40, "PFM", kFormatItems, 120}, 8);
    dac.spacer(20);
    addCombo(dac, {"Master/Slave", 80, "MSTR", kModeItems, 80}, 0);
    PageSizer adc = first.box(wxHORIZONTAL, wxSizerFlags(1).Expand().Border(wxTOP, 4));
    addCombo(adc, {"ADC", 40, "RFM", kFormatItems, 120}, 8);
    adc.spacer(20);
    adc.label("Bit length", centred(), 80);
    // Shown only: bound to no field, so no refresh touches it.
    auto* bitLength = adc.add(new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(80, -1), 0,
                                             nullptr, wxCB_READONLY),
                              centred());
    bitLength->Append("16 bit");
    bitLength->SetSelection(0);
    bitLength->Disable();

    PageSizer second = rows.group("Audio interface setting 2", wxVERTICAL, expand(wxTOP, 4))
                           .box(wxVERTICAL, wxSizerFlags(1).Expand().Border(wxALL, 4));
    PageSizer rate = second.box(wxHORIZONTAL, wxSizerFlags(1).Expand());
    addCombo(rate, {"MSR", 40, "MSR", kMsrItems, 120}, 8);
    rate.spacer(20);
    // nprItems() supplies the 64 six-digit codes.
    addCombo(rate, {"NPR", 60, "NPR", nprItems(), 120}, 0);
    PageSizer bck = second.box(wxHORIZONTAL, wxSizerFlags(1).Expand().Border(wxTOP, 4));
    addCombo(bck, {"BCK", 40, "MBST", kBckItems, 120}, 8);

    rows.check("Digital loop back (ADC to DAC)", "ATOD", wxSizerFlags().Border(wxTOP, 16));
}

} // namespace ChipGUI_ZentBC
