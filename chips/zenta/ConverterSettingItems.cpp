/*
 * Holds the label lists for the converter clock-source and format selectors. Each list ends with
 * nullptr.
 */
#include "chips/zenta/ConverterSettingItems.h"

namespace ChipGUI_ZentA {

// Six ports, so labels 0 to 5 name ports 1 to 6.
const char* const kSckItems[] = {"Select SCK from port 1", "Select SCK from port 2", "Select SCK from port 3",
                                 "Select SCK from port 4", "Select SCK from port 5", "Select SCK from port 6",
                                 nullptr};

// Indexes 0 to 5 are ports 1 to 6. Indexes 6 to 9 are the master-mode sources, so index 6 is
// DAC12.
const char* const kBckLrckItems[] = {"Select BCK/LRCK from port 1",
                                     "Select BCK/LRCK from port 2",
                                     "Select BCK/LRCK from port 3",
                                     "Select BCK/LRCK from port 4",
                                     "Select BCK/LRCK from port 5",
                                     "Select BCK/LRCK from port 6",
                                     "Select BCK/LRCK from DAC12 in master mode",
                                     "Select BCK/LRCK from DAC34 in master mode",
                                     "Select BCK/LRCK from ADC12 in master mode",
                                     "Select BCK/LRCK from ADC34 in master mode",
                                     nullptr};

// Four format labels come before the terminating nullptr.
const char* const kFormatItems[] = {"16 to 24 bits I2S", "16 to 24 bits Left Justified", "24 bits Right Justified",
                                    "16 bits Right Justified", nullptr};

} // namespace ChipGUI_ZentA
