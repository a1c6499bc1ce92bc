// Register scripts and snapshots.
#include "model/ChipIF.h"
#include "model/ScriptReader.h"
#include "model/TextNumbers.h"

#include <wx/utils.h>

#include <cstdio>
#include <fstream>
#include <strings.h>

// Opens the script and brackets the run with busy begin and end. For each line of exactly two
// fields, it either sleeps or writes the second field to the register named by the first, flushing
// at once so that each line reaches the board before the next. It returns false only when the file
// cannot be opened, and a failed flush ends the run early.
bool ChipIF::runScript(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    notifyBusyBegin();
    ScriptReader reader(in);
    std::vector<std::string> fields;
    while (reader.nextLine(fields)) {
        if (fields.size() != 2)
            continue;
        const std::string& f0 = fields[0];
        const std::string& f1 = fields[1];
        // Matches "sleep" in any case, so "SLEEP,100" pauses 100 ms after its progress report.
        if (strcasecmp(f0.c_str(), "sleep") == 0) {
            notifyProgress(f0, f1);
            wxMilliSleep(textnum::parseUnsigned32(f1, 0));
            continue;
        }
        const uint32_t address = textnum::parseUnsigned32(f0, 0);
        // The shadow has 256 registers; a line naming another address (a negative one
        // wraps to a large number) is skipped rather than written somewhere else.
        if (address >= kRegisters)
            continue;
        // Only the low byte is kept, so "0x1FF" stores 0xFF.
        setRegister(static_cast<int>(address), textnum::parseUnsigned32(f1, 0) & 0xFF, true);
        // flush reports true only when a board write succeeded, so without a connection the run
        // stops after its first register line.
        const bool ok = flush(false);
        notifyProgress(f0, f1);
        if (!ok)
            break;
    }
    notifyBusyEnd();
    return true;
}

bool ChipIF::saveSnapshot(const std::string& path)
{
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f)
        return false;
    // Writes one "0xAA, 0xVV" line per table row in table order, a form runScript reads back
    // through the base-0 hexadecimal prefix.
    for (int i = 0; i < getRegisterCount(); ++i) {
        const int address = getRegisterDef(i)->address;
        std::fprintf(f, "0x%02X, 0x%02X\n", address, getRegister(address));
    }
    std::fclose(f);
    return true;
}
