// The register table shared by ZentB and ZentC, and their two chip definitions over it.
#include "chips/zentbc/ZentBCRegisters.h"

#include "model/Registration.h"

namespace ChipGUI_ZentBC {

// Each entry holds an address, the value 0x00, a description and eight bit names, written from the
// high bit down (F1:07 first, F1:00 last); an empty name is a bit with no field. "X:n" is bit n of
// field X: HLV:5..HLV:0 make a 6-bit HLV (0..63), and F1:15..F1:00 spread one 16-bit coefficient
// over 0x61 (low byte) and 0x62 (high byte). The addresses skip 0x4E, 0x5B and 0x69..0x7C, so
// there are exactly kRegisterCount (40) entries, and an entry's index is not its address minus
// 0x40.
const RegisterDef ZentBCRegisters[kRegisterCount] = {
    {0x40, 0x00, "Volume for HPA (L-ch)", {"", "HMUL", "HLV:5", "HLV:4", "HLV:3", "HLV:2", "HLV:1", "HLV:0"}},
    {0x41, 0x00, "Volume for HPA (R-ch)", {"", "HMUR", "HRV:5", "HRV:4", "HRV:3", "HRV:2", "HRV:1", "HRV:0"}},
    {0x42, 0x00, "Volume for SPA (L-ch)", {"", "SMUL", "SLV:5", "SLV:4", "SLV:3", "SLV:2", "SLV:1", "SLV:0"}},
    {0x43, 0x00, "Volume for SPA (R-ch)", {"", "SMUR", "SRV:5", "SRV:4", "SRV:3", "SRV:2", "SRV:1", "SRV:0"}},
    {0x44, 0x00, "DAC digital attenuation and soft mute (L-ch)",
     {"", "PMUL", "ATL:5", "ATL:4", "ATL:3", "ATL:2", "ATL:1", "ATL:0"}},
    {0x45, 0x00, "DAC digital attenuation and soft mute (R-ch)",
     {"", "PMUR", "ATR:5", "ATR:4", "ATR:3", "ATR:2", "ATR:1", "ATR:0"}},
    {0x46, 0x00, "DAC over sampling, de-emphasis, audio interface",
     {"DEM:1", "DEM:0", "PFM:1", "PFM:0", "SPX:1", "SPX:0", "", "OVER"}},
    {0x47, 0x00, "SPA (class-D) switching frequency", {"", "", "", "SPSE", "SPS:1", "SPS:0", "DFQ:1", "DFQ:0"}},
    {0x48, 0x00, "Analog mixer power up/down", {"", "", "", "", "", "", "PMXR", "PMXL"}},
    {0x49, 0x00, "DAC, SPA and HPA power up/down", {"PBIS", "PDAR", "PDAL", "PHPC", "PHPR", "PHPL", "PSPR", "PSPL"}},
    {0x4A, 0x00, "Analog output configuration select",
     {"", "CMS:2", "CMS:1", "CMS:0", "HPS:1", "HPS:0", "SPKS", "PCOM"}},
    {0x4B, 0x00, "HPA insertion detection, short/thermal protection",
     {"HPDP", "HPDE", "", "SDHC", "SDHR", "SDHL", "SDSR", "SDSL"}},
    {0x4C, 0x00, "SPA shut down release", {"", "", "", "", "", "", "RLSR", "RLSL"}},
    {0x4D, 0x00, "Shut down status read back", {"HPDS", "", "", "STHC", "STHR", "STHL", "STSR", "STSL"}},
    {0x4F, 0x00, "Volume for ADC input (L-ch)", {"", "", "ALV:5", "ALV:4", "ALV:3", "ALV:2", "ALV:1", "ALV:0"}},
    {0x50, 0x00, "Volume for ADC input (R-ch)", {"", "", "ARV:5", "ARV:4", "ARV:3", "ARV:2", "ARV:1", "ARV:0"}},
    {0x51, 0x00, "ADC high pass filter, soft mute, audio interface",
     {"HPF:1", "HPF:0", "RMUL", "RMUR", "", "DSMC", "RFM:1", "RFM:0"}},
    {0x52, 0x00, "ADC, MCB, PG1, 2, 5, 6, D2S power up/down",
     {"", "", "PAIR", "PAIL", "PADS", "PMCB", "PADR", "PADL"}},
    {0x53, 0x00, "Auto level control for recording", {"RALC", "", "RRTC", "RATC", "RCP:1", "RCP:0", "RLV:1", "RLV:0"}},
    {0x54, 0x00, "master mode", {"", "", "", "", "", "MSTR", "", "BIT0"}},
    {0x55, 0x00, "System reset, sampling rate control",
     {"SRST", "", "NPR:5", "NPR:4", "NPR:3", "NPR:2", "NPR:1", "NPR:0"}},
    {0x56, 0x00, "BCK config, sampling rate control, zero cross",
     {"MBST", "MSR:2", "MSR:1", "MSR:0", "ATOD", "", "", "ZCRS"}},
    {0x57, 0x00, "Analog input select (MUX1, 2, 3, 4)", {"AD2S", "", "AIR:1", "AIR:0", "", "", "AIL:1", "AIL:0"}},
    {0x58, 0x00, "Analog mixing switch (SW1, 2, 3, 4, 5, 6)",
     {"", "MXR:2", "MXR:1", "MXR:0", "", "MXL:2", "MXL:1", "MXL:0"}},
    {0x59, 0x00, "Analog to analog path (PG5, 6) gain", {"", "GMR:2", "GMR:1", "GMR:0", "", "GML:2", "GML:1", "GML:0"}},
    {0x5A, 0x00, "Microphone boost", {"", "", "", "", "", "", "G20R", "G20L"}},
    {0x5C, 0x00, "Bass boost gain level", {"LPAE", "", "", "LGA:4", "LGA:3", "LGA:2", "LGA:1", "LGA:0"}},
    {0x5D, 0x00, "Middle boost gain level", {"", "", "", "MGA:4", "MGA:3", "MGA:2", "MGA:1", "MGA:0"}},
    {0x5E, 0x00, "Treble boost gain level", {"", "", "", "HGA:4", "HGA:3", "HGA:2", "HGA:1", "HGA:0"}},
    {0x5F, 0x00, "Sound effect source select, 3D sound", {"SDAS", "3DEN", "", "3FL:0", "3DP:3", "3DP:2", "3DP:1", "3DP:0"}},
    {0x60, 0x00, "2nd stage notch filter, digital monaural mixing",
     {"NEN2", "NEN1", "NUP2", "NUP1", "", "", "", "MXEN"}},
    {0x61, 0x00, "1st stage notch filter lower coefficient (a1)",
     {"F1:07", "F1:06", "F1:05", "F1:04", "F1:03", "F1:02", "F1:01", "F1:00"}},
    {0x62, 0x00, "1st stage notch filter upper coefficient (a1)",
     {"F1:15", "F1:14", "F1:13", "F1:12", "F1:11", "F1:10", "F1:09", "F1:08"}},
    {0x63, 0x00, "1st stage notch filter lower coefficient (a2)",
     {"F2:07", "F2:06", "F2:05", "F2:04", "F2:03", "F2:02", "F2:01", "F2:00"}},
    {0x64, 0x00, "1st stage notch filter upper coefficient (a2)",
     {"F2:15", "F2:14", "F2:13", "F2:12", "F2:11", "F2:10", "F2:09", "F2:08"}},
    {0x65, 0x00, "2nd stage notch filter lower coefficient (a1)",
     {"S1:07", "S1:06", "S1:05", "S1:04", "S1:03", "S1:02", "S1:01", "S1:00"}},
    {0x66, 0x00, "2nd stage notch filter upper coefficient (a1)",
     {"S1:15", "S1:14", "S1:13", "S1:12", "S1:11", "S1:10", "S1:09", "S1:08"}},
    {0x67, 0x00, "2nd stage notch filter lower coefficient (a2)",
     {"S2:07", "S2:06", "S2:05", "S2:04", "S2:03", "S2:02", "S2:01", "S2:00"}},
    {0x68, 0x00, "2nd stage notch filter upper coefficient (a2)",
     {"S2:15", "S2:14", "S2:13", "S2:12", "S2:11", "S2:10", "S2:09", "S2:08"}},
    {0x7D, 0x00, "Power up/down time control", {"HPCC", "PTM:1", "PTM:0", "RES:4", "RES:3", "RES:2", "RES:1", "RES:0"}},
};

namespace {

// The two models differ only in name and settings group.
ChipRegistration zentB HALVORN_MODEL_RANK(2){"ZentB", "Option_ZentB", 0, 0x40, 64, kRegisterCount, ZentBCRegisters};
// Both registrations pass the same 0, 0x40, 64, kRegisterCount and table. Besides the name and
// settings group, they also differ in the rank given to HALVORN_MODEL_RANK: 2 for ZentB and 3 for
// ZentC.
ChipRegistration zentC HALVORN_MODEL_RANK(3){"ZentC", "Option_ZentC", 0, 0x40, 64, kRegisterCount, ZentBCRegisters};

} // namespace

} // namespace ChipGUI_ZentBC
