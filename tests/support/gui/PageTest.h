#pragma once

// A model's pages against a simulated board on a pseudo-terminal: the model selected, its option
// set's defaults written and its targets configured, its pages and side panels built in a frame,
// the shadow at its reset values. Tests act on controls as a user would and compare the request
// frames the board received, decoded one line a frame:
//   "write 0:6B=09"    one-byte write request, target 0, register 0x6B, value 0x09
//   "read 0:01+5"      read request of 5 registers from 0x01
//   "configure 6=04"   target configuration
//   "reset"
// A frame with a wrong length or sum, or an I2C address other than the target's configured one,
// decodes as "bad frame: 1E ..." so that it never compares equal to a request.

#include "model/ChipIF.h"
#include "options/OptionManager.h"
#include "panels/PanelBase.h"

#include "PortDir.h"
#include "SimBoard.h"

#include <functional>
#include <string>
#include <vector>

class PanelFactory;
class wxFrame;
class wxNotebook;

namespace pagetest {

std::string write(int reg, int value, int target = 0);
std::string read(int reg, int count, int target = 0);

// What a user does to a control.
enum class Act {
    Click,  // check box: toggles it
    Select, // radio button
    Choose, // combo box: the item with the given text
    Enter,  // text: types the value, then Enter
    Leave,  // text: types the value, then leaves it
    Slide,  // slider: moves to the position given as value, and the move ends
    Drag,   // slider: the thumb moves to the position, not released
    Press,  // button
};

// One case of a page table: on the page titled page, act on control (see ModelBoard::find),
// then expect exactly these requests.
struct Case {
    const char* page;
    Act act;
    const char* control;
    std::string value;
    std::vector<std::string> requests;
};

class ModelBoard {
public:
    explicit ModelBoard(const std::string& model);
    ~ModelBoard();
    ModelBoard(const ModelBoard&) = delete;
    ModelBoard& operator=(const ModelBoard&) = delete;

    bool ok() const { return ready; }

    // A notebook page or side panel by title; null (and a test failure) when there is none.
    PanelBase* page(const std::string& title);
    // The one control of the page whose label or bound field is key; "FIELD|label" asks for both.
    // A missing or ambiguous key fails the test and gives null.
    template <typename Control> Control* find(const std::string& pageTitle, const std::string& key)
    {
        return dynamic_cast<Control*>(findWindow(pageTitle, key, [](wxWindow* w) {
            return dynamic_cast<Control*>(w) != nullptr;
        }));
    }

    // Performs the action; false (and a test failure) when the control is not there.
    bool perform(const char* pageTitle, Act act, const char* control, const std::string& value = {});
    // The requests received since the last call (or since set-up), decoded.
    std::vector<std::string> takeRequests();
    // Each case acts on a fresh request list and expects exactly its requests.
    void run(const std::vector<Case>& cases);

    linktest::PortDir ports;
    sim::SimBoard board{ports.path, 3};
    ChipIF chip;
    OptionManager options;
    wxFrame* frame = nullptr;
    wxNotebook* notebook = nullptr;
    PanelFactory* factory = nullptr;

private:
    wxWindow* findWindow(const std::string& pageTitle, const std::string& key,
                         const std::function<bool(wxWindow*)>& isKind);
    std::string decode(const std::vector<uint8_t>& frame) const;

    bool ready = false;
    uint8_t addresses[8] = {};
};

// The field a control is bound to, or "" for none.
std::string boundField(wxWindow* window);

} // namespace pagetest
