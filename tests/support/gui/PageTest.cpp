/*
 * Test support that builds a model's full set of panels over a live board and checks user actions
 * by the register requests they cause. The ModelBoard constructor connects the chip and board and
 * builds the notebook pages and side panels from the model's factory. It then takes the start-up
 * requests so that cases start clean. run() takes any pending requests, performs one act on a
 * control found by field or label, and compares the decoded frames with the expected strings.
 * write() and read() build the same strings that decode() produces.
 */
#include "PageTest.h"

#include "options/Option.h"
#include "panels/FitToText.h"
#include "panels/PanelFactory.h"
#include "panels/ValidatorBase.h"

#include "GuiTest.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/control.h>
#include <wx/frame.h>
#include <wx/notebook.h>

#include <cstdio>
#include <cstdlib>

namespace pagetest {

namespace {

std::string hex2(int v)
{
    // Masking to the low byte makes negative or wide values still print as two hex digits.
    char text[8];
    std::snprintf(text, sizeof text, "%02X", v & 0xFF);
    return text;
}

std::string bytesText(const std::vector<uint8_t>& bytes)
{
    std::string text;
    for (uint8_t b : bytes)
        text += (text.empty() ? "" : " ") + hex2(b);
    return text;
}

bool matches(wxWindow* window, const std::string& key)
{
    // A key without a bar matches a control by its label or by its bound field. The form
    // field|label needs both to match. Labels match as shown or with their mnemonics removed.
    const auto bar = key.find('|');
    const std::string field = bar == std::string::npos ? key : key.substr(0, bar);
    const std::string label = bar == std::string::npos ? key : key.substr(bar + 1);
    const wxString shown = window->GetLabel();
    const bool labelled = shown.ToStdString() == label || wxControl::RemoveMnemonics(shown).ToStdString() == label;
    const bool bound = boundField(window) == field;
    return bar == std::string::npos ? labelled || bound : labelled && bound;
}

} // namespace

std::string write(int reg, int value, int target)
{
    return "write " + std::to_string(target) + ":" + hex2(reg) + "=" + hex2(value);
}

std::string read(int reg, int count, int target)
{
    return "read " + std::to_string(target) + ":" + hex2(reg) + "+" + std::to_string(count);
}

std::string boundField(wxWindow* window)
{
    // A control without a field validator gives an empty name.
    auto* validator = dynamic_cast<PanelBase::ValidatorBase*>(window->GetValidator());
    return validator ? validator->getFieldName() : std::string();
}

ModelBoard::ModelBoard(const std::string& model)
{
    // Each failure is reported and returns early, so ready is never set.
    if (!board.ok() || !chip.selectChipByName(model) || !options.selectByName(model)) {
        ADD_FAILURE() << "no board or no model " << model;
        return;
    }
    options.writeDefaults();
    Option* option = options.getCurrent();
    // Reads each of the eight target addresses as hex from the settings, with 00 as the default.
    // decode() checks I2C frames against these addresses.
    for (int n = 0; n < 8; ++n)
        addresses[n] = static_cast<uint8_t>(std::strtoul(
            Option::readSetting(option->makeKey("Target" + std::to_string(n) + "/Address"), "00").c_str(), nullptr,
            16));
    chip.resetRegisterCache();
    if (!chip.loadPort() || !chip.connect() || !options.applyTargets(&chip)) {
        ADD_FAILURE() << "the board did not connect";
        return;
    }
    frame = new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8(model), wxDefaultPosition, wxSize(780, 760));
    notebook = new wxNotebook(frame, wxID_ANY);
    factory = PanelFactory::find(model);
    if (!factory) {
        ADD_FAILURE() << "no panel factory " << model;
        return;
    }
    factory->reset();
    factory->createPanels(notebook, &chip);
    for (int i = 0; i < factory->getPageCount(); ++i)
        notebook->AddPage(factory->getPage(i), factory->getPage(i)->GetLabel());
    factory->createSidePanels(frame, &chip);
    fitToText(frame); // as the main frame does once it is built
    chip.resetRegisterCache();
    chip.notifyAll(true);
    // Discards the requests caused by the refresh, so each case sees only its own.
    takeRequests();
    ready = true;
}

ModelBoard::~ModelBoard()
{
    // Destroy defers the deletion, and pump lets the toolkit carry it out before the board is
    // gone.
    if (frame)
        frame->Destroy();
    guitest::pump();
}

PanelBase* ModelBoard::page(const std::string& title)
{
    // Pages are searched before side panels, and the first window whose name equals the title
    // wins.
    if (factory) {
        for (int i = 0; i < factory->getPageCount(); ++i)
            if (factory->getPage(i)->GetName() == title)
                return factory->getPage(i);
        for (int i = 0; i < factory->getSidePanelCount(); ++i)
            if (factory->getSidePanel(i)->GetName() == title)
                return factory->getSidePanel(i);
    }
    ADD_FAILURE() << "no page " << title;
    return nullptr;
}

wxWindow* ModelBoard::findWindow(const std::string& pageTitle, const std::string& key,
                                 const std::function<bool(wxWindow*)>& isKind)
{
    PanelBase* p = page(pageTitle);
    if (!p)
        return nullptr;
    std::vector<wxWindow*> found;
    for (wxWindow* child : p->GetChildren())
        if (isKind(child) && matches(child, key))
            found.push_back(child);
    // No match fails, and so do several matches, so each key must pick out exactly one control.
    if (found.size() != 1) {
        ADD_FAILURE() << pageTitle << ": " << found.size() << " controls match " << key;
        return nullptr;
    }
    return found[0];
}

bool ModelBoard::perform(const char* pageTitle, Act act, const char* control, const std::string& value)
{
    switch (act) {
    case Act::Click:
        if (auto* box = find<wxCheckBox>(pageTitle, control))
            return guitest::click(box), true;
        break;
    case Act::Select:
        if (auto* button = find<wxRadioButton>(pageTitle, control))
            return guitest::select(button), true;
        break;
    case Act::Choose:
        if (auto* combo = find<wxComboBox>(pageTitle, control)) {
            // Matches the item text case-sensitively. An unknown item fails the act without
            // sending anything.
            const int index = combo->FindString(wxString::FromUTF8(value), true);
            if (index == wxNOT_FOUND) {
                ADD_FAILURE() << control << " has no item " << value;
                return false;
            }
            return guitest::select(combo, index), true;
        }
        break;
    case Act::Enter:
    case Act::Leave:
        if (auto* text = find<wxTextCtrl>(pageTitle, control)) {
            text->ChangeValue(wxString::FromUTF8(value));
            if (act == Act::Enter)
                guitest::pressEnter(text);
            else
                guitest::focus(text, wxEVT_KILL_FOCUS);
            return true;
        }
        break;
    case Act::Slide:
    case Act::Drag:
        if (auto* slider = find<wxSlider>(pageTitle, control)) {
            // atoi gives 0 for non-numeric text. Drag stops after the thumb-track event, while
            // Slide adds the end-of-move event.
            const int position = std::atoi(value.c_str());
            guitest::scroll(slider, position, wxEVT_SCROLL_THUMBTRACK);
            if (act == Act::Slide)
                guitest::scroll(slider, position, wxEVT_SCROLL_CHANGED);
            return true;
        }
        break;
    case Act::Press:
        if (auto* button = find<wxButton>(pageTitle, control))
            return guitest::press(button), true;
        break;
    }
    return false;
}

std::string ModelBoard::decode(const std::vector<uint8_t>& f) const
{
    const std::string bad = "bad frame: " + bytesText(f);
    if (f.size() < 4 || f[0] != 0x1E)
        return bad;
    // The high nibble of byte 2 is the type and the low nibble is the target. Byte 3 is the bus,
    // and only values 1 to 4 count as a bus.
    const int type = f[2] >> 4;
    const int target = f[2] & 0x0F;
    const int bus = f[3];
    const bool bused = bus >= 1 && bus <= 4;
    // A write or read with no bus is valid only as a bare four-byte frame whose length byte is 0.
    if ((type == 0 || type == 1) && !bused)
        return f.size() == 4 && f[1] == 0 ? (type == 0 ? "write " : "read ") + std::to_string(target) + ": no bus" : bad;
    // Otherwise, byte 1 counts the bytes between the four-byte header and the two checksum bytes.
    if (f.size() != static_cast<size_t>(f[1]) + 4u)
        return bad;
    // The checksum is the sum of every byte before the last two, stored high byte first. For
    // example, bytes summing to 0x0123 end in 01 23.
    unsigned sum = 0;
    for (size_t i = 0; i + 2 < f.size(); ++i)
        sum += f[i];
    if (f[f.size() - 2] != ((sum >> 8) & 0xFF) || f[f.size() - 1] != (sum & 0xFF))
        return bad;
    std::vector<uint8_t> body(f.begin() + 4, f.end() - 2);
    switch (type) {
    case 0:
    case 1: {
        // On buses 1 and 2, the body starts with the target's address. It must equal the
        // configured one and is then dropped.
        const bool i2c = bus == 1 || bus == 2;
        if (i2c && (body.empty() || target >= 8 || body[0] != addresses[target]))
            return bad;
        if (i2c)
            body.erase(body.begin());
        if (type == 0) {
            // SPI carries the last register and a filler before the data; CCB a filler and a second byte.
            const size_t dataAt = bus == 3 ? 3 : i2c ? 1 : 2;
            // Bus 4 needs four body bytes with the data at index 2. Every other bus needs exactly
            // one byte after the data.
            if (body.size() != (bus == 4 ? 4u : dataAt + 1))
                return bad;
            return write(body[0], body[dataAt], target);
        }
        // A read takes the register from the first byte. The count comes from the second byte on
        // I2C and from the third on other buses.
        return body.size() >= 3 ? read(body[0], body[i2c ? 1 : 2], target) : bad;
    }
    case 5:
        return body.size() == 1 ? "configure " + std::to_string(target) + "=" + hex2(body[0]) : bad;
    case 8:
        return "reset";
    default:
        // Unknown types come back with their raw bytes, so a failing case prints them.
        return "frame type " + std::to_string(type) + ": " + bytesText(f);
    }
}

std::vector<std::string> ModelBoard::takeRequests()
{
    std::vector<std::string> decoded;
    for (const auto& f : board.requests())
        decoded.push_back(decode(f));
    // Clearing right after reading puts each request into one batch only.
    board.clearReceived();
    return decoded;
}

void ModelBoard::run(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        takeRequests();
        // Requests are compared only when the act was performed.
        if (perform(c.page, c.act, c.control, c.value)) {
            EXPECT_EQ(takeRequests(), c.requests) << c.page << ": " << c.control << " " << c.value;
        }
    }
}

} // namespace pagetest
