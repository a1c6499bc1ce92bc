// ZentD: 33 registers in the window 0x40..0x63; 0x49, 0x57 and 0x59 have no row.
#include "model/ChipDef.h"
#include "model/Registration.h"

namespace {

// Each row gives an address, a byte that is 0x00 in every row, a display name, and eight bit
// cells. The cells run from the highest bit down, as the descending field bit numbers show (GAL:5
// first, GAL:0 last). An empty cell is a bit with no field, NAME:n is bit n of the multi-bit field
// NAME, and a plain name is a one-bit field. The power bits fill 0x5F..0x63: 6 in 0x5F, 8, 8, 7
// and 3 after, 32 in all.
const RegisterDef ZentDRegisters[] = {
    {0x40, 0x00, "Register 64", {"", "RMUL", "GAL:5", "GAL:4", "GAL:3", "GAL:2", "GAL:1", "GAL:0"}},
    {0x41, 0x00, "Register 65", {"", "RMUR", "GAR:5", "GAR:4", "GAR:3", "GAR:2", "GAR:1", "GAR:0"}},
    {0x42, 0x00, "Register 66", {"", "", "", "", "HPF", "", "", ""}},
    {0x43, 0x00, "Register 67", {"", "PRTC", "", "PATC", "", "RRTC", "", "RATC"}},
    {0x44, 0x00, "Register 68", {"PLV:2", "PLV:1", "PLV:0", "RLV:2", "RLV:1", "RLV:0", "ALC:1", "ALC:0"}},
    {0x45, 0x00, "Register 69", {"MSTR", "RFM:1", "RFM:0", "PFM:1", "PFM:0", "", "", "BIT:0"}},
    {0x46, 0x00, "Register 70", {"MBST", "", "", "DLC:1", "DLC:0", "MSR:2", "MSR:1", "MSR:0"}},
    {0x47, 0x00, "Register 71", {"LCDD", "LCAD", "BCKD", "", "", "EVT:2", "EVT:1", "EVT:0"}},
    {0x48, 0x00, "Register 72", {"", "", "NPR:5", "NPR:4", "NPR:3", "NPR:2", "NPR:1", "NPR:0"}},
    {0x4A, 0x00, "Register 74", {"", "", "EMO:5", "EMO:4", "EMO:3", "EMO:2", "EMO:1", "EMO:0"}},
    {0x4B, 0x00, "Register 75", {"", "", "EMN:5", "EMN:4", "EMN:3", "EMN:2", "EMN:1", "EMN:0"}},
    {0x4C, 0x00, "Register 76", {"", "", "ELO:5", "ELO:4", "ELO:3", "ELO:2", "ELO:1", "ELO:0"}},
    {0x4D, 0x00, "Register 77", {"", "", "ERO:5", "ERO:4", "ERO:3", "ERO:2", "ERO:1", "ERO:0"}},
    {0x4E, 0x00, "Register 78", {"", "", "EHL:5", "EHL:4", "EHL:3", "EHL:2", "EHL:1", "EHL:0"}},
    {0x4F, 0x00, "Register 79", {"", "", "EHR:5", "EHR:4", "EHR:3", "EHR:2", "EHR:1", "EHR:0"}},
    {0x50, 0x00, "Register 80", {"", "", "EPL:5", "EPL:4", "EPL:3", "EPL:2", "EPL:1", "EPL:0"}},
    {0x51, 0x00, "Register 81", {"", "", "EPR:5", "EPR:4", "EPR:3", "EPR:2", "EPR:1", "EPR:0"}},
    {0x52, 0x00, "Register 82", {"", "PMUL", "ATL:5", "ATL:4", "ATL:3", "ATL:2", "ATL:1", "ATL:0"}},
    {0x53, 0x00, "Register 83", {"", "PMUR", "ATR:5", "ATR:4", "ATR:3", "ATR:2", "ATR:1", "ATR:0"}},
    {0x54, 0x00, "Register 84", {"", "DSMC", "", "", "", "", "", "ZCRS"}},
    {0x55, 0x00, "Register 85", {"", "", "", "", "", "OVER", "DEM:1", "DEM:0"}},
    {0x56, 0x00, "Register 86", {"DOVR", "", "", "SREL", "DFQ:2", "DFQ:1", "DFQ:0", ""}},
    {0x58, 0x00, "Register 88", {"", "", "GPO:2", "GPO:1", "GPO:0", "HPDS", "HPDP", "HPDE"}},
    {0x5A, 0x00, "Register 90", {"SRL:1", "SRL:0", "SLR:1", "SLR:0", "SRR:1", "SRR:0", "SLL:1", "SLL:0"}},
    {0x5B, 0x00, "Register 91", {"XMDR", "XMDL", "XDAR", "XAIR", "XDAL", "XAIL", "SMO:1", "SMO:0"}},
    {0x5C, 0x00, "Register 92", {"", "", "", "", "", "", "SMX:1", "SMX:0"}},
    {0x5D, 0x00, "Register 93", {"", "", "GRL:2", "GRL:1", "GRL:0", "GLR:2", "GLR:1", "GLR:0"}},
    {0x5E, 0x00, "Register 94", {"", "", "", "", "", "GSM:2", "GSM:1", "GSM:0"}},
    {0x5F, 0x00, "Register 95", {"", "", "PRI:2", "PRI:1", "PRI:0", "PLI:2", "PLI:1", "PLI:0"}},
    {0x60, 0x00, "Register 96", {"PMCB", "PSMO", "PADR", "PSRL", "PSRR", "PADL", "PSLR", "PSLL"}},
    {0x61, 0x00, "Register 97", {"PBIS", "PXMO", "PSXR", "PXRO", "PDAR", "PSXL", "PXLO", "PDAL"}},
    {0x62, 0x00, "Register 98", {"", "PHPO", "PMNN", "PMNP", "PMON", "PMOP", "PROR", "PLOL"}},
    {0x63, 0x00, "Register 99", {"", "", "", "", "", "PCOM", "PSPR", "PSPL"}},
};

// Counted from the array itself, so the registration always receives the true row count.
constexpr int32_t kRegisterCount = sizeof ZentDRegisters / sizeof ZentDRegisters[0];
// 0x63 - 0x40 + 1 = 36 addresses in the window, which is the 36 given to the registration. Three
// of these addresses have no row, so 33 remain; compilation fails if a row is added or dropped
// without changing this check.
static_assert(kRegisterCount == 33, "ZentD has 33 registers");

// Name mode 0: a cell NAME:n also names the one-bit alias NAMEn (GPO:2 gives GPO2).
ChipRegistration registration HALVORN_MODEL_RANK(4){"ZentD", "Option_ZentD", 0, 0x40, 36, kRegisterCount,
                                                    ZentDRegisters};

} // namespace
