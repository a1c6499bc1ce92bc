/*
 * Builds a grid with one row for each entry of the chip's register table and the fixed columns of
 * kColumns, then keeps it in step with the model. onRegistersChanged repaints the DATA cells and
 * the bit cells from the chip's current values and changed flags. A hex value typed into a DATA
 * cell is parsed, shown again in two-digit form and written through setRegister and flush. The
 * buttons reread all registers, run a chosen script, or reread and then save a snapshot. Row i
 * always stands for register definition i.
 */
#include "panels/Panel_RegisterMap.h"

#include "model/TextNumbers.h"
#include "panels/FilePrompt.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

// The enumerators after 2401 follow on as 2402, 2403 and 2404, and the event table routes by these
// ids.
enum { kRefreshId = 2401, kLoadScriptId, kSaveSnapshotId, kGridId };
// Must match the position of "DATA" in kColumns, the only column marked editable.
constexpr int kDataColumn = 3;

const struct Column {
    const char* label;
    int width;
    bool centred;
    bool editable;
} kColumns[] = {
    {"REG#", 50, true, false}, {"IDX", 50, true, false}, {"Description", 240, false, false},
    {"DATA", 50, true, true},  {"B7", 50, true, false},  {"B6", 50, true, false},
    {"B5", 50, true, false},   {"B4", 50, true, false},  {"B3", 50, true, false},
    {"B2", 50, true, false},   {"B1", 50, true, false},  {"B0", 50, true, false},
};
// Twelve entries.
constexpr int kColumnCount = sizeof kColumns / sizeof kColumns[0];

// Column of bit k: B7 stands in column 4, B0 in column 11.
int bitColumn(int k)
{
    // Relies on B7 to B0 being the last eight entries of kColumns, in that order.
    return kColumnCount - 1 - k;
}

// Red marks the DATA cell of a changed register, green a set bit, and black everything else.
const wxColour kChanged(238, 0, 0);
const wxColour kSetBit(0, 204, 0);
const wxColour kPlain(0, 0, 0);

// A hexadecimal number and nothing else: no sign, at most 32 bits.
bool parseCellHex(const std::string& text, uint32_t& value)
{
    // A leading sign is refused here, before the unsigned 32-bit parse in base 16 runs.
    return !textnum::startsWithSign(text) && textnum::parseWholeUnsigned32(text, 16, value);
}

} // namespace

wxBEGIN_EVENT_TABLE(Panel_RegisterMap, PanelBase)
    EVT_SET_FOCUS(Panel_RegisterMap::onSetFocus)
    EVT_BUTTON(kRefreshId, Panel_RegisterMap::onRefresh)
    EVT_BUTTON(kLoadScriptId, Panel_RegisterMap::onLoadScript)
    EVT_BUTTON(kSaveSnapshotId, Panel_RegisterMap::onSaveSnapshot)
    EVT_GRID_CMD_CELL_LEFT_CLICK(kGridId, Panel_RegisterMap::onCellLeftClick)
    EVT_GRID_CMD_CELL_CHANGED(kGridId, Panel_RegisterMap::onCellChange)
wxEND_EVENT_TABLE()

Panel_RegisterMap::Panel_RegisterMap(wxWindow* parent, ChipIF* chip)
    : PanelBase(parent, chip, "Register Map", wxVERTICAL, wxTOP, 2),
      normalFont(8, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL),
      boldFont(8, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    innerSizer->Add(row, 0, wxEXPAND);
    auto* title = new wxStaticText(this, wxID_ANY, wxString::Format("%s Register Map", chip->getChipName()));
    title->SetFont(wxFont(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    row->Add(title, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    row->Add(new wxButton(this, kRefreshId, "Refresh", wxDefaultPosition, wxSize(80, 20)), 0,
             wxALIGN_CENTER_VERTICAL | wxLEFT, 8);
    row->Add(new wxButton(this, kLoadScriptId, "Load Script", wxDefaultPosition, wxSize(100, 20)), 0,
             wxALIGN_CENTER_VERTICAL | wxLEFT, 32);
    row->Add(new wxButton(this, kSaveSnapshotId, "Save Snapshot", wxDefaultPosition, wxSize(100, 20)), 0,
             wxALIGN_CENTER_VERTICAL | wxLEFT, 4);

    // wxWANTS_CHARS lets the grid take keys such as Tab and Enter itself, so they are not used for
    // dialog navigation.
    grid = new wxGrid(this, kGridId, wxDefaultPosition, wxSize(-1, 130), wxSUNKEN_BORDER | wxWANTS_CHARS);
    innerSizer->Add(grid, 1, wxEXPAND | wxTOP, 4);
    // Row j is register definition j; onRegistersChanged and onCellChange both index the chip's
    // table by row number.
    grid->CreateGrid(chip->getRegisterCount(), kColumnCount, wxGrid::wxGridSelectCells);
    grid->SetColLabelSize(20);
    // Row labels are hidden because the REG# column already numbers the rows.
    grid->SetRowLabelSize(0);
    for (int c = 0; c < kColumnCount; ++c) {
        grid->SetColSize(c, kColumns[c].width);
        grid->SetColLabelValue(c, kColumns[c].label);
        // One attribute for each column sets the alignment, read-only state and normal font of the
        // whole column; setLook later lays cell attributes over it.
        auto* attr = new wxGridCellAttr;
        if (kColumns[c].centred)
            attr->SetAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
        attr->SetReadOnly(!kColumns[c].editable);
        attr->SetFont(normalFont);
        grid->SetColAttr(c, attr);
    }
    for (int j = 0; j < chip->getRegisterCount(); ++j) {
        const RegisterDef& def = *chip->getRegisterDef(j);
        // The address is shown twice: address 26 gives "26" under REG# and "1A" under IDX.
        grid->SetCellValue(j, 0, wxString::Format("%d", def.address));
        grid->SetCellValue(j, 1, wxString::Format("%02X", def.address));
        grid->SetCellValue(j, 2, def.description);
        for (int k = 0; k < 8; ++k)
            grid->SetCellValue(j, bitColumn(k), wxString::FromUTF8(chip->getBitName(def, k)));
    }
}

// With full set, every bit cell is repainted; otherwise only the bit cells of registers the chip
// reports as changed are repainted.
void Panel_RegisterMap::onRegistersChanged(bool full)
{
    for (int i = 0; i < grid->GetNumberRows(); ++i) {
        // Row i is mapped to its register address, and value and changed flag are then read by
        // that address.
        const int a = chip->getRegisterDef(i)->address;
        const uint8_t v = chip->getRegister(a);
        const bool changed = chip->isChanged(a);
        // The DATA cell is restyled on every call, so a register that is no longer changed goes
        // back to black and normal weight.
        setLook(i, kDataColumn, changed ? kChanged : kPlain, changed ? boldFont : normalFont);
        grid->SetCellValue(i, kDataColumn, wxString::Format("%02X", v));
        // Bit cells of unchanged registers keep the look they were last given.
        if (!full && !changed)
            continue;
        // For a value of 0x05, bits 0 and 2 are set, so columns 11 and 9 turn green and bold and
        // the other six bit cells turn black.
        for (int k = 0; k < 8; ++k) {
            const bool set = (v >> k) & 1;
            setLook(i, bitColumn(k), set ? kSetBit : kPlain, set ? boldFont : normalFont);
        }
    }
    // Forces a repaint so the new cell attributes show at once.
    grid->ForceRefresh();
}

// A new cell attribute each time: the grid caches merged attributes, and a cell attribute
// changed in place would keep showing its old look.
void Panel_RegisterMap::setLook(int row, int column, const wxColour& colour, const wxFont& font)
{
    auto* attr = new wxGridCellAttr;
    attr->SetTextColour(colour);
    attr->SetFont(font);
    grid->SetAttr(row, column, attr);
}

void Panel_RegisterMap::onSetFocus(wxFocusEvent&)
{
    grid->SetFocus();
}

void Panel_RegisterMap::onRefresh(wxCommandEvent&)
{
    // Rereads every register through the chip interface; this handler changes no grid cell itself.
    chip->readAll(false);
}

void Panel_RegisterMap::onLoadScript(wxCommandEvent&)
{
    // No script runs when the file prompt returns nothing.
    if (const auto path = chooseOpenFile(this, "Choose Script File"))
        chip->runScript(*path);
}

void Panel_RegisterMap::onSaveSnapshot(wxCommandEvent&)
{
    if (const auto path = chooseSaveFile(this, "Save Register Snapshot")) {
        // Rereads all registers before saving, so the snapshot holds the values just read.
        chip->readAll(false);
        chip->saveSnapshot(*path);
    }
}

void Panel_RegisterMap::onCellLeftClick(wxGridEvent& event)
{
    // Skip lets the grid's own click handling, such as selecting the cell, go on.
    event.Skip();
}

void Panel_RegisterMap::onCellChange(wxGridEvent& event)
{
    // Skip comes first, so the grid's default processing still runs on every early return below.
    event.Skip();
    if (event.GetCol() != kDataColumn)
        return;
    const int row = event.GetRow();
    const RegisterDef* def = chip->getRegisterDef(row);
    uint32_t n;
    // A row without a definition, or text that is not plain hex, leaves the chip untouched.
    if (!def || !parseCellHex(grid->GetCellValue(row, kDataColumn).ToStdString(), n))
        return; // the typed text stays until the next refresh
    // Typed text is shown again in two-digit upper-case form, so "a" becomes "0A".
    grid->SetCellValue(row, kDataColumn, wxString::Format("%02X", n));
    // Only the low byte is written, so "1A5" writes 0xA5; the write is set as pending and then
    // flushed, as a validator's writeField does.
    chip->setRegister(def->address, static_cast<uint8_t>(n & 0xFF), true);
    chip->flush(false);
}
