/*
 * Builds the main window and routes its menus. Scripts, snapshots, the register map window,
 * options and About all act on the one ChipIF reached through App::instance. As an observer, the
 * frame greys itself during busy work and repaints on each progress notice. Once the main event
 * loop runs, a file-system watch on the serial-port directories turns a new port device into a
 * reconnect. Removal of the board's port becomes a disconnect. The nested Panel lays out the
 * model's notebook pages, the history and direct-access panels, the side panels and the link
 * status.
 */
#include "app/FrameMain.h"

#include "app/App.h"
#include "app/BusyFrame.h"
#include "app/DialogAbout.h"
#include "app/FrameRegisterMap.h"
#include "model/MessageBox.h"
#include "options/FrameSize.h"
#include "panels/FilePrompt.h"
#include "panels/FitToText.h"
#include "panels/PanelFactory.h"
#include "panels/Panel_PCBrivoCommunication.h"
#include "panels/Panel_RegisterDirectAccess.h"
#include "panels/Panel_RegisterSettingHistory.h"
#include "platform/ComPorts.h"
#include "resources/Resources.h"

#include <wx/button.h>
#include <wx/fswatcher.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>

namespace {

// Menu command ids, plus the id of the Exit button on the panel.
enum {
    kLoadScriptId = 1001,
    kSaveSnapshotId = 1002,
    kExitId = 1003,
    kOptionId = 1004,
    kAboutId = 1005,
    kRegisterMapId = 1006,
    kExitButtonId = 2001,
};

// Fixed size: no resize border and no maximise box.
constexpr long kFrameStyle =
    wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxCLIP_CHILDREN | wxTAB_TRAVERSAL;

ChipIF& chipIF()
{
    // App::instance must be set before any of this runs, which OnInit does before it creates the
    // frame.
    return App::instance->getChipIF();
}

wxMenuBar* makeMenuBar()
{
    auto* file = new wxMenu;
    file->Append(kLoadScriptId, "&Load Script...", "");
    file->Append(kSaveSnapshotId, "&Save Snapshot...", "");
    file->AppendSeparator();
    file->Append(kExitId, "E&xit", "");
    auto* window = new wxMenu;
    // This is a check item; onUpdateRegisterMap keeps its tick in step with the map window's
    // visibility.
    window->AppendCheckItem(kRegisterMapId, "&Register Map...", "");
    window->Append(kOptionId, "&Option...", "");
    window->AppendSeparator();
    window->Append(kAboutId, "&About...", "");
    auto* bar = new wxMenuBar;
    bar->Append(file, "&File");
    bar->Append(window, "&Window");
    return bar;
}

// A panel in a vertical box captioned with its label.
wxStaticBoxSizer* boxed(wxWindow* parent, PanelBase* panel, int proportion)
{
    // The box is captioned with the panel's window name.
    auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, panel->GetName());
    box->Add(panel, proportion, wxEXPAND);
    return box;
}

} // namespace

wxBEGIN_EVENT_TABLE(FrameMain, wxFrame)
    EVT_SET_FOCUS(FrameMain::onSetFocus)
    EVT_UPDATE_UI(kRegisterMapId, FrameMain::onUpdateRegisterMap)
    EVT_MENU(kLoadScriptId, FrameMain::onLoadScript)
    EVT_MENU(kSaveSnapshotId, FrameMain::onSaveSnapshot)
    EVT_MENU(kExitId, FrameMain::onExit)
    EVT_MENU(kRegisterMapId, FrameMain::onRegisterMap)
    EVT_MENU(kOptionId, FrameMain::onOption)
    EVT_MENU(kAboutId, FrameMain::onAbout)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(FrameMain::Panel, wxPanel)
    EVT_BUTTON(kExitButtonId, FrameMain::Panel::onExit)
wxEND_EVENT_TABLE()

FrameMain::FrameMain(wxWindow* parent)
    : wxFrame(parent, wxID_ANY, controllerCaption(chipIF()), wxDefaultPosition, wxSize(780, 760), kFrameStyle)
{
    chipIF().addObserver(this);
    SetIcon(resources::icon("MainIcon"));
    SetMenuBar(makeMenuBar());
    CreateStatusBar(1);
    // The panel is built, sized to its text and fitted before the register map window, which is
    // created but not shown.
    panel = new Panel(this, &chipIF());
    fitToText(panel);
    fitFixedSize(this, panel->GetSizer(), panel->notebook, wxSize(780, 760));
    // Focus given to the frame is passed to the panel by onSetFocus.
    focusTarget = panel;
    registerMap = new FrameRegisterMap(this, &chipIF());
}

FrameMain::~FrameMain()
{
    chipIF().removeObserver(this);
    saveFrameSize("/FrameMain/size", this);
}

void FrameMain::onBusyBegin()
{
    beginBusy(this);
}

void FrameMain::onBusyEnd()
{
    endBusy(this);
}

void FrameMain::onProgress(const std::string&, const std::string&)
{
    Update();
}

void FrameMain::onLoadScript(wxCommandEvent&)
{
    if (const auto path = chooseOpenFile(this, "Choose Script File"))
        chipIF().runScript(*path);
}

void FrameMain::onSaveSnapshot(wxCommandEvent&)
{
    if (const auto path = chooseSaveFile(this, "Save Register Snapshot")) {
        // Registers are read from the board first, so the snapshot holds current values rather
        // than the cache alone.
        chipIF().readAll(false);
        chipIF().saveSnapshot(*path);
    }
}

void FrameMain::onExit(wxCommandEvent&)
{
    // The forced close cannot be vetoed, unlike the panel's Exit button, which calls Close(false).
    Close(true);
}

void FrameMain::onRegisterMap(wxCommandEvent& event)
{
    // Showing and hiding follow the check state the menu has just toggled.
    registerMap->Show(event.IsChecked());
}

void FrameMain::onUpdateRegisterMap(wxUpdateUIEvent& event)
{
    event.Check(registerMap->IsShown());
}

void FrameMain::onOption(wxCommandEvent&)
{
    App::instance->getOptionManager().showDialog(this, &chipIF());
}

void FrameMain::onAbout(wxCommandEvent&)
{
    DialogAbout about(this, &chipIF());
    about.ShowModal();
}

void FrameMain::onSetFocus(wxFocusEvent&)
{
    focusTarget->SetFocus();
}

void FrameMain::startDeviceWatch()
{
    // Repeated calls return here, so a second event-loop entry never adds a second watcher or
    // binding.
    if (deviceWatch)
        return;
    deviceWatch = std::make_unique<wxFileSystemWatcher>();
    // The owner receives the watcher's events, which the Bind routes to onFileSystemEvent.
    deviceWatch->SetOwner(this);
    Bind(wxEVT_FSWATCHER, &FrameMain::onFileSystemEvent, this);
    // Directories that do not exist are skipped; only creation and deletion of entries are
    // watched.
    for (const std::string& dir : platform::comPortDirectories())
        if (wxFileName::DirExists(dir))
            deviceWatch->Add(wxFileName::DirName(dir), wxFSW_EVENT_CREATE | wxFSW_EVENT_DELETE);
}

void FrameMain::onFileSystemEvent(wxFileSystemWatcherEvent& event)
{
    // A port number of 0 marks a path that is not a port device, and such changes are ignored.
    if (platform::comPortNumberOf(event.GetPath().GetFullPath().ToStdString()) == 0)
        return;
    if (event.GetChangeType() == wxFSW_EVENT_CREATE)
        onPortArrival();
    else if (event.GetChangeType() == wxFSW_EVENT_DELETE)
        onPortRemoval();
}

void FrameMain::onPortArrival()
{
    // A port number other than -1 means a link is already in use, so a new device changes nothing.
    if (chipIF().getPortNumber() != -1)
        return;
    App::instance->setStatus("Connecting to Brivo");
    panel->linkStatus->reconnect();
}

void FrameMain::onPortRemoval()
{
    ChipIF& chip = chipIF();
    // For port 3 this gives "COM3". When that name is still present, the deleted device was some
    // other port.
    const std::string port = "COM" + std::to_string(chip.getPortNumber());
    for (const std::string& present : platform::presentComPorts())
        if (present == port)
            return; // the board's port is still there
    // The link is closed before its port library is unloaded, and then both status displays report
    // no board.
    chip.disconnect();
    chip.unloadPort();
    panel->linkStatus->setStatus(Panel_PCBrivoCommunication::NoBrivo);
    App::instance->setStatus("Unable to Connect to Brivo");
}

FrameMain::Panel::Panel(wxWindow* parent, ChipIF* chip)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL)
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    outer->Add(inner, 1, wxEXPAND);
    inner->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0, wxEXPAND);

    auto* header = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(header, 0, wxEXPAND | wxTOP | wxBOTTOM, 2);
    auto* title = new wxStaticText(this, wxID_ANY, controllerCaption(*chip));
    title->SetFont(wxFont(14, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    header->Add(title, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 8);
    header->AddStretchSpacer(1);
    header->Add(new wxStaticBitmap(this, wxID_ANY, resources::bitmap("Logo"), wxDefaultPosition, wxDefaultSize,
                                   wxBORDER_STATIC),
                0, wxEXPAND | wxRIGHT, 4);

    // A model without a factory of its name gets an empty notebook.
    PanelFactory* factory = PanelFactory::find(chip->getChipName());
    if (factory)
        factory->reset();

    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(middle, 1, wxEXPAND);
    notebook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNB_MULTILINE);
    middle->Add(notebook, 1, wxEXPAND);
    if (factory) {
        factory->createPanels(notebook, chip);
        for (int i = 0; i < factory->getPageCount(); ++i)
            notebook->AddPage(factory->getPage(i), factory->getPage(i)->GetName(), false);
        // The first page is selected only when the factory supplied at least one.
        if (notebook->GetPageCount() > 0)
            notebook->SetSelection(0);
    }
    auto* column = new wxBoxSizer(wxVERTICAL);
    middle->Add(column, 0, wxEXPAND | wxLEFT, 4);
    // History takes the column's spare height; direct access keeps its natural height.
    column->Add(boxed(this, new Panel_RegisterSettingHistory(this, chip), 1), 1, wxEXPAND);
    column->Add(boxed(this, new Panel_RegisterDirectAccess(this, chip), 0), 0, wxEXPAND);

    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(bottom, 0, wxEXPAND | wxTOP, 4);
    std::vector<PanelBase*> row; // the side panels, then the link status
    if (factory) {
        factory->createSidePanels(this, chip);
        for (int i = 0; i < factory->getSidePanelCount(); ++i)
            row.push_back(factory->getSidePanel(i));
    }
    linkStatus = new Panel_PCBrivoCommunication(this, chip);
    row.push_back(linkStatus);
    for (std::size_t i = 0; i < row.size(); ++i)
        bottom->Add(boxed(this, row[i], 1), 0, wxEXPAND | wxLEFT, i == 0 ? 0 : 4);
    // The stretch spacer pushes the Exit button to the right edge.
    bottom->AddStretchSpacer(1);
    bottom->Add(new wxButton(this, kExitButtonId, "Exit", wxDefaultPosition, wxSize(80, 20)), 0,
                wxTOP | wxALIGN_BOTTOM, 4);
    inner->Add(4, 4);
    SetSizer(outer);
}

void FrameMain::Panel::onExit(wxCommandEvent&)
{
    // Close(false) lets the frame's close handling veto the request.
    GetParent()->Close(false);
}
