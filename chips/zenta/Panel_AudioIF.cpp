/*
 * Builds the Audio I/F page: a grid of six port groups, then a GPIO group. Each port group has
 * three source combos (SCK, BCK/LRCK, DATA) and two disable checks, bound to that port's fields.
 * The item tables have one row per port, each row ended by a null pointer, so only a port's own
 * pin reads as "Input". The GPIO group has one combo each for the GP1S and GP2S fields.
 */
#include "chips/zenta/Panel_AudioIF.h"

#include "panels/PageSizer.h"

namespace ChipGUI_ZentA {

namespace {

// name is the port digit used in captions and labels; the other members are the field names of
// that port.
struct PortFields {
    const char* name;
    const char* sck;
    const char* bckLrck;
    const char* data;
    const char* sckDisable;
    const char* lrckBckDisable;
};

// Row p is read together with row p of each item table, so the digit in name must match the
// position.
const PortFields AudioIFPortFields[6] = {
    {"1", "SCS1", "LBS1", "DTS1", "SC1D", "LB1D"}, {"2", "SCS2", "LBS2", "DTS2", "SC2D", "LB2D"},
    {"3", "SCS3", "LBS3", "DTS3", "SC3D", "LB3D"}, {"4", "SCS4", "LBS4", "DTS4", "SC4D", "LB4D"},
    {"5", "SCS5", "LBS5", "DTS5", "SC5D", "LB5D"}, {"6", "SCS6", "LBS6", "DTS6", "SC6D", "LB6D"},
};

// Item index = field value; a port's own pin is its "Input" item.
const char* const AudioIFSckItems[6][7] = {
    {"Input SCK1", "Output SCK2", "Output SCK3", "Output SCK4", "Output SCK5", "Output SCK6", nullptr},
    {"Output SCK1", "Input SCK2", "Output SCK3", "Output SCK4", "Output SCK5", "Output SCK6", nullptr},
    {"Output SCK1", "Output SCK2", "Input SCK3", "Output SCK4", "Output SCK5", "Output SCK6", nullptr},
    {"Output SCK1", "Output SCK2", "Output SCK3", "Input SCK4", "Output SCK5", "Output SCK6", nullptr},
    {"Output SCK1", "Output SCK2", "Output SCK3", "Output SCK4", "Input SCK5", "Output SCK6", nullptr},
    {"Output SCK1", "Output SCK2", "Output SCK3", "Output SCK4", "Output SCK5", "Input SCK6", nullptr},
};

// Ten items plus the null end: positions 0 to 5 are the ports and 6 to 9 the internal converters.
// Port 3's row has "Input BCK3/LRCK3" at position 2. Adding an item means raising the inner size
// of 11.
const char* const AudioIFBckLrckItems[6][11] = {
    {"Input BCK1/LRCK1", "Output BCK2/LRCK2", "Output BCK3/LRCK3", "Output BCK4/LRCK4", "Output BCK5/LRCK5",
     "Output BCK6/LRCK6", "Output from DAC12", "Output from DAC34", "Output from ADC12", "Output from ADC34", nullptr},
    {"Output BCK1/LRCK1", "Input BCK2/LRCK2", "Output BCK3/LRCK3", "Output BCK4/LRCK4", "Output BCK5/LRCK5",
     "Output BCK6/LRCK6", "Output from DAC12", "Output from DAC34", "Output from ADC12", "Output from ADC34", nullptr},
    {"Output BCK1/LRCK1", "Output BCK2/LRCK2", "Input BCK3/LRCK3", "Output BCK4/LRCK4", "Output BCK5/LRCK5",
     "Output BCK6/LRCK6", "Output from DAC12", "Output from DAC34", "Output from ADC12", "Output from ADC34", nullptr},
    {"Output BCK1/LRCK1", "Output BCK2/LRCK2", "Output BCK3/LRCK3", "Input BCK4/LRCK4", "Output BCK5/LRCK5",
     "Output BCK6/LRCK6", "Output from DAC12", "Output from DAC34", "Output from ADC12", "Output from ADC34", nullptr},
    {"Output BCK1/LRCK1", "Output BCK2/LRCK2", "Output BCK3/LRCK3", "Output BCK4/LRCK4", "Input BCK5/LRCK5",
     "Output BCK6/LRCK6", "Output from DAC12", "Output from DAC34", "Output from ADC12", "Output from ADC34", nullptr},
    {"Output BCK1/LRCK1", "Output BCK2/LRCK2", "Output BCK3/LRCK3", "Output BCK4/LRCK4", "Output BCK5/LRCK5",
     "Input BCK6/LRCK6", "Output from DAC12", "Output from DAC34", "Output from ADC12", "Output from ADC34", nullptr},
};

// Like the BCK/LRCK rows, except that positions 6 and 7 are the GPIO pins, with the ADC data at 8
// and 9.
const char* const AudioIFDataItems[6][11] = {
    {"Input DATA1", "Output DATA2", "Output DATA3", "Output DATA4", "Output DATA5", "Output DATA6", "Output GPIO1",
     "Output GPIO2", "Output DATA from ADC12", "Output DATA from ADC34", nullptr},
    {"Output DATA1", "Input DATA2", "Output DATA3", "Output DATA4", "Output DATA5", "Output DATA6", "Output GPIO1",
     "Output GPIO2", "Output DATA from ADC12", "Output DATA from ADC34", nullptr},
    {"Output DATA1", "Output DATA2", "Input DATA3", "Output DATA4", "Output DATA5", "Output DATA6", "Output GPIO1",
     "Output GPIO2", "Output DATA from ADC12", "Output DATA from ADC34", nullptr},
    {"Output DATA1", "Output DATA2", "Output DATA3", "Input DATA4", "Output DATA5", "Output DATA6", "Output GPIO1",
     "Output GPIO2", "Output DATA from ADC12", "Output DATA from ADC34", nullptr},
    {"Output DATA1", "Output DATA2", "Output DATA3", "Output DATA4", "Input DATA5", "Output DATA6", "Output GPIO1",
     "Output GPIO2", "Output DATA from ADC12", "Output DATA from ADC34", nullptr},
    {"Output DATA1", "Output DATA2", "Output DATA3", "Output DATA4", "Output DATA5", "Input DATA6", "Output GPIO1",
     "Output GPIO2", "Output DATA from ADC12", "Output DATA from ADC34", nullptr},
};

// The GPIO lists put their own pin's input at position 6 or 7 and add an eleventh item at position
// 10, so they hold one more item than the port rows.
const char* const kGpio1Items[] = {"Output DATA1", "Output DATA2", "Output DATA3", "Output DATA4",
                                   "Output DATA5", "Output DATA6", "Input GPIO1", "Output GPIO2",
                                   "Output DATA from ADC12", "Output DATA from ADC34", "Use GPIO Fuction", nullptr};
const char* const kGpio2Items[] = {"Output DATA1", "Output DATA2", "Output DATA3", "Output DATA4",
                                   "Output DATA5", "Output DATA6", "Output GPIO1", "Input GPIO2",
                                   "Output DATA from ADC12", "Output DATA from ADC34", "Use GPIO Fuction", nullptr};

// Flags with only a top border of the given size; callers chain Expand where a row must fill the
// width.
wxSizerFlags top(int border)
{
    return wxSizerFlags().Border(wxTOP, border);
}

} // namespace

Panel_AudioIF::Panel_AudioIF(wxWindow* parent, ChipIF* chip) : PanelBase(parent, chip, "Audio I/F", wxVERTICAL, wxALL, 6)
{
    PageSizer rows(this, innerSizer);
    PageSizer ports = rows.grid(2, 3, 4, 8, wxSizerFlags().Expand());
    // The bound of 6 equals the number of rows in the field table and each item table, since p
    // indexes them all.
    for (int p = 0; p < 6; ++p) {
        const PortFields& port = AudioIFPortFields[p];
        // Held as wxString so each Format below gets the same string for each %s.
        const wxString n = port.name;
        PageSizer group = ports.group(wxString::Format("Port %s Setting", n), wxVERTICAL, wxSizerFlags().Expand())
                              .box(wxVERTICAL, wxSizerFlags().Expand().Border(wxALL, 4));
        // For port 2 this reads "SCK2 (MUX_P2SC)".
        group.label(wxString::Format("SCK%s (MUX_P%sSC)", n, n), top(0).Expand());
        group.combo(port.sck, AudioIFSckItems[p], wxSize(160, -1), top(4));
        // All three %s take the same digit, so port 2 reads "BCK2/LRCK2 (MUX_P2BL)".
        group.label(wxString::Format("BCK%s/LRCK%s (MUX_P%sBL)", n, n, n), top(4).Expand());
        group.combo(port.bckLrck, AudioIFBckLrckItems[p], wxSize(160, -1), top(4));
        group.label(wxString::Format("DATA%s (MUX_P%sDT)", n, n), top(4).Expand());
        group.combo(port.data, AudioIFDataItems[p], wxSize(160, -1), top(4));
        group.check(wxString::Format("SCK%s Output disable", n), port.sckDisable, top(8));
        group.check(wxString::Format("LRCK%s/BCK%s disable", n, n), port.lrckBckDisable, top(8));
    }

    // Horizontal, so the GPIO1 and GPIO2 columns stand side by side, each with 8 px all round.
    PageSizer gpio = rows.group("GPIO1/2 Audio Data Setting", wxHORIZONTAL, top(8).Expand());
    PageSizer gpio1 = gpio.box(wxVERTICAL, wxSizerFlags().Expand().Border(wxALL, 8));
    gpio1.label("GPIO1", top(0).Expand());
    gpio1.combo("GP1S", kGpio1Items, wxSize(250, -1), top(4));
    PageSizer gpio2 = gpio.box(wxVERTICAL, wxSizerFlags().Expand().Border(wxALL, 8));
    gpio2.label("GPIO2", top(0).Expand());
    gpio2.combo("GP2S", kGpio2Items, wxSize(250, -1), top(4));
}

} // namespace ChipGUI_ZentA
