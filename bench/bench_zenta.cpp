// bench_zenta: how quickly the ZentA main window comes up beside a bare frame of the same size,
// what one registers-changed refresh of every page costs, and the time per line of a 200-line
// script against the simulated board; then a profile of start-up that shows how much of it the
// toolkit's own widget creation takes. Prints figures; fails nothing.
//
// Each start-up runs in a process of its own (this program started again with --bare or
// --zenta), timed from before the exec until the window is shown and the events are drained.

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/FrameMain.h"
#include "chips/zenta/Panel_ADCFunction.h"
#include "chips/zenta/Panel_ADCSetting.h"
#include "chips/zenta/Panel_AudioIF.h"
#include "chips/zenta/Panel_DACFunction.h"
#include "chips/zenta/Panel_DACSetting.h"
#include "chips/zenta/Panel_GPIO.h"
#include "chips/zenta/Panel_HeadphoneAmp.h"
#include "chips/zenta/Panel_LineOutFunction.h"
#include "chips/zenta/Panel_PowerUpDown.h"
#include "panels/PanelFactory.h"

#include "PortDir.h"
#include "SimBoard.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrameWidth = 780;
constexpr int kFrameHeight = 760;
constexpr int kStartRuns = 3;
constexpr int kRefreshes = 100;
constexpr int kScriptLines = 200;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// steady_clock is the monotonic clock, shared by the processes of one machine.
long long nowNanos()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

double msSinceNanos(long long startNanos)
{
    return static_cast<double>(nowNanos() - startNanos) / 1e6;
}

// What the toolkit has queued: pending events, then the native ones (map, expose, paint).
void drain()
{
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxYield();
    }
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// --- children ---------------------------------------------------------------------------------

// Nobody answers a box in a benchmark: one that appears (a connection that failed) is noted and
// closed at once instead of waiting for ever.
class AnswerBoxes : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override
    {
        std::printf("bench_zenta: a box appeared: %s\n", static_cast<const char*>(dialog->GetTitle().utf8_str()));
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

bool startToolkit(int argc, char** argv)
{
    if (!wxEntryStart(argc, argv))
        return false;
    wxLog::EnableLogging(false);
    static AnswerBoxes boxes;
    boxes.Register();
    return true;
}

void stopToolkit()
{
    drain();
    wxTheApp->OnExit();
    wxEntryCleanup();
}

// A start-up run ends once it has printed its figures: tearing the windows down again is not
// what it measures.
int quickExit()
{
    std::fflush(stdout);
    _exit(0);
}

int runBare(long long spawnNanos, int argc, char** argv)
{
    wxApp::SetInstance(new wxApp);
    if (!startToolkit(argc, argv))
        return 1;
    const double ready = msSinceNanos(spawnNanos);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bare", wxDefaultPosition, wxSize(kFrameWidth, kFrameHeight));
    frame->Show();
    frame->Refresh();
    frame->Update();
    drain();
    std::printf("startup %.3f toolkit %.3f\n", msSinceNanos(spawnNanos), ready);
    return quickExit();
}

// Counts what start-up asks of the pages: registers-changed notices, and size events, each of
// which lays a page out again.
struct NoticeCounter : ChipIF::ObserverEx {
    int notices = 0;
    void onRegistersChanged(bool) override { ++notices; }
};

class PageSizeCounter : public wxEventFilter {
public:
    std::map<const wxObject*, int> sized;
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_SIZE && dynamic_cast<PanelBase*>(event.GetEventObject()))
            ++sized[event.GetEventObject()];
        return Event_Skip;
    }
    int pagesSizedTwice() const
    {
        int n = 0;
        for (const auto& [window, times] : sized)
            n += times > 1 && dynamic_cast<const wxBookCtrlBase*>(static_cast<const wxWindow*>(window)->GetParent());
        return n;
    }
};

struct ControlCounts {
    int checks = 0, combos = 0, comboItems = 0, sliders = 0, texts = 0, labels = 0, buttons = 0, radios = 0,
        boxes = 0;
    int total() const { return checks + combos + sliders + texts + labels + buttons + radios + boxes; }
};

void count(wxWindow* page, ControlCounts& c)
{
    for (wxWindow* w : page->GetChildren()) {
        if (auto* combo = dynamic_cast<wxComboBox*>(w)) {
            ++c.combos;
            c.comboItems += static_cast<int>(combo->GetCount());
        } else if (dynamic_cast<wxCheckBox*>(w)) {
            ++c.checks;
        } else if (dynamic_cast<wxSlider*>(w)) {
            ++c.sliders;
        } else if (dynamic_cast<wxTextCtrl*>(w)) {
            ++c.texts;
        } else if (dynamic_cast<wxStaticBox*>(w)) {
            ++c.boxes;
        } else if (dynamic_cast<wxStaticText*>(w)) {
            ++c.labels;
        } else if (dynamic_cast<wxButton*>(w)) {
            ++c.buttons;
        } else if (auto* radio = dynamic_cast<wxRadioButton*>(w); radio && radio->IsShown()) {
            ++c.radios;
        }
    }
}

// The same number of each kind of control, made with the toolkit alone, spread over nine notebook
// pages without sizers, validators or tool tips: the floor under the pages' own construction.
constexpr int kPages = 9;

void rawControls(wxNotebook* notebook, const ControlCounts& c)
{
    const int itemsPerCombo = c.combos ? c.comboItems / c.combos : 0;
    wxPanel* panels[kPages];
    for (wxPanel*& panel : panels) {
        panel = new wxPanel(notebook);
        notebook->AddPage(panel, "Page", false);
    }
    const auto on = [&](int i) { return panels[i % kPages]; };
    for (int i = 0; i < c.checks; ++i)
        new wxCheckBox(on(i), wxID_ANY, "Check box");
    for (int i = 0; i < c.combos; ++i) {
        auto* combo = new wxComboBox(on(i), wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(120, -1), 0, nullptr,
                                     wxCB_READONLY);
        for (int k = 0; k < itemsPerCombo; ++k)
            combo->Append("Item");
    }
    for (int i = 0; i < c.sliders; ++i)
        (new wxSlider(on(i), wxID_ANY, 0, 0, 255, wxDefaultPosition, wxDefaultSize, wxSL_HORIZONTAL | wxSL_AUTOTICKS))
            ->SetTickFreq(10);
    for (int i = 0; i < c.texts; ++i)
        new wxTextCtrl(on(i), wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(50, 20), wxTE_PROCESS_ENTER);
    for (int i = 0; i < c.labels; ++i)
        new wxStaticText(on(i), wxID_ANY, "Label");
    for (int i = 0; i < c.buttons; ++i)
        new wxButton(on(i), wxID_ANY, "Button", wxDefaultPosition, wxSize(80, 20));
    for (int i = 0; i < c.radios; ++i)
        new wxRadioButton(on(i / 2), wxID_ANY, "Radio", wxDefaultPosition, wxDefaultSize, i % 2 ? 0 : wxRB_GROUP);
    for (int i = 0; i < c.boxes; ++i)
        new wxStaticBox(on(i), wxID_ANY, "Group");
}

using PageMaker = std::function<PanelBase*(wxWindow*, ChipIF*)>;

template <typename Page> PageMaker maker()
{
    return [](wxWindow* parent, ChipIF* chip) -> PanelBase* { return new Page(parent, chip); };
}

// The nine pages, first thing after the toolkit in their process, into a frame never shown.
int runColdPages(int argc, char** argv)
{
    using namespace ChipGUI_ZentA;
    wxApp::SetInstance(new wxApp);
    if (!startToolkit(argc, argv))
        return 1;
    ChipIF chip;
    chip.selectChipByName("ZentA");
    chip.resetRegisterCache();
    const PageMaker pages[] = {maker<Panel_AudioIF>(),     maker<Panel_GPIO>(),        maker<Panel_HeadphoneAmp>(),
                               maker<Panel_ADCFunction>(), maker<Panel_ADCSetting>(),  maker<Panel_LineOutFunction>(),
                               maker<Panel_DACFunction>(), maker<Panel_DACSetting>(),  maker<Panel_PowerUpDown>()};
    auto* frame = new wxFrame(nullptr, wxID_ANY, "pages", wxDefaultPosition, wxSize(kFrameWidth, kFrameHeight));
    auto* notebook = new wxNotebook(frame, wxID_ANY);
    std::vector<PanelBase*> built;
    const auto start = Clock::now();
    for (const PageMaker& make : pages)
        built.push_back(make(notebook, &chip));
    const double ms = msSince(start);
    ControlCounts c;
    for (PanelBase* page : built)
        count(page, c);
    std::printf("startup %.3f counts %d %d %d %d %d %d %d %d %d\n", ms, c.checks, c.combos, c.comboItems, c.sliders,
                c.texts, c.labels, c.buttons, c.radios, c.boxes);
    return quickExit();
}

// A bare frame of the same size holding the same controls, made with the toolkit alone: the
// start-up floor of a window with this many widgets.
int runBareControls(long long spawnNanos, const ControlCounts& c, int argc, char** argv)
{
    wxApp::SetInstance(new wxApp);
    if (!startToolkit(argc, argv))
        return 1;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "raw", wxDefaultPosition, wxSize(kFrameWidth, kFrameHeight));
    auto* notebook = new wxNotebook(frame, wxID_ANY);
    const auto start = Clock::now();
    rawControls(notebook, c);
    const double made = msSince(start);
    frame->Show();
    frame->Refresh();
    frame->Update();
    drain();
    std::printf("startup %.3f create %.3f\n", msSinceNanos(spawnNanos), made);
    return quickExit();
}

// The steps of the program's start, each timed, in the order the application object takes them.
int runProfile(long long spawnNanos, int argc, char** argv)
{
    auto* app = new App;
    wxApp::SetInstance(app);
    if (!startToolkit(argc, argv))
        return 1;
    const double ready = msSinceNanos(spawnNanos);
    App::instance = app;
    ChipIF& chip = app->getChipIF();
    chip.addObserver(app);
    selectModel({"halvorn", "--noboard"}, chip, app->getOptionManager());
    app->getOptionManager().writeDefaults();
    auto start = Clock::now();
    auto* frame = new FrameMain(nullptr);
    const double construct = msSince(start);
    start = Clock::now();
    frame->Show();
    app->SetTopWindow(frame);
    frame->Refresh();
    frame->Update();
    const double show = msSince(start);
    start = Clock::now();
    chip.resetRegisterCache();
    chip.notifyAll(true);
    const double refresh = msSince(start);
    start = Clock::now();
    drain();
    const double drained = msSince(start);
    std::printf("startup %.3f toolkit %.3f construct %.3f show %.3f refresh %.3f drain %.3f\n",
                msSinceNanos(spawnNanos), ready, construct, show, refresh, drained);
    return quickExit();
}

// Two register patterns, each other's complement, so that every control changes on each refresh.
void stage(ChipIF& chip, int round)
{
    const uint8_t flip = round % 2 ? 0xFF : 0x00;
    for (int a = 0; a < ChipIF::kRegisters; ++a)
        chip.setRegister(a, static_cast<uint8_t>((a * 37 + 11) ^ flip), false);
}

void refreshes(ChipIF& chip)
{
    PanelFactory* factory = PanelFactory::find("ZentA");
    if (!factory)
        return;
    double pagesMs = 0, allMs = 0;
    for (int r = 0; r < kRefreshes; ++r) {
        stage(chip, r);
        auto start = Clock::now();
        for (int i = 0; i < factory->getPageCount(); ++i)
            factory->getPage(i)->onRegistersChanged(false);
        pagesMs += msSince(start);
        stage(chip, r + 1);
        start = Clock::now();
        chip.notifyAll(false);
        allMs += msSince(start);
    }
    std::printf("refresh of the nine pages (registers changed):  %7.3f ms   (aim: under 1 ms)\n", pagesMs / kRefreshes);
    std::printf("  every observer (pages, register map, views): %7.3f ms\n", allMs / kRefreshes);

    // What a script line or a control asks for: one register changed.
    pagesMs = allMs = 0;
    for (int r = 0; r < kRefreshes; ++r) {
        chip.setRegister(0x1F, static_cast<uint8_t>(r), false);
        auto start = Clock::now();
        for (int i = 0; i < factory->getPageCount(); ++i)
            factory->getPage(i)->onRegistersChanged(false);
        pagesMs += msSince(start);
        chip.setRegister(0x1F, static_cast<uint8_t>(r + 1), false);
        start = Clock::now();
        chip.notifyAll(false);
        allMs += msSince(start);
    }
    std::printf("  one register changed: the nine pages %.3f ms, every observer %.3f ms\n", pagesMs / kRefreshes,
                allMs / kRefreshes);

    // What each extra size event of the pages costs.
    const auto start = Clock::now();
    for (int i = 0; i < factory->getPageCount(); ++i)
        factory->getPage(i)->Layout();
    std::printf("one layout of the nine pages:                  %7.3f ms\n", msSince(start));
}

// Rows of the window with a table row, so each line is written to the board.
void scriptLines(ChipIF& chip)
{
    const std::string path = (std::filesystem::temp_directory_path() / "bench_zenta_script.csv").string();
    {
        std::ofstream out(path);
        int line = 0;
        for (int i = 0; line < kScriptLines; ++i) {
            const RegisterDef* row = chip.getRegisterDef(i % chip.getRegisterCount());
            char text[32];
            std::snprintf(text, sizeof text, "0x%02X, 0x%02X\n", row->address, (line * 29) & 0xFF);
            out << text;
            ++line;
        }
    }
    auto start = Clock::now();
    const bool ran = chip.runScript(path);
    const double scriptMs = msSince(start);
    std::remove(path.c_str());

    start = Clock::now();
    int failures = 0;
    for (int i = 0; i < kScriptLines; ++i) {
        const uint8_t v = static_cast<uint8_t>(i);
        if (!chip.writeRegisters(0, 0x2A, &v, 1))
            ++failures;
    }
    const double linkMs = msSince(start);

    // Each line's progress notice repaints the frames at once, after the line's refresh.
    double repaintMs = 0;
    for (int i = 0; i < kRefreshes; ++i) {
        chip.setRegister(0x1F, static_cast<uint8_t>(i), false);
        chip.notifyAll(false);
        start = Clock::now();
        chip.notifyProgress("0x1F", "0x00");
        repaintMs += msSince(start);
    }
    // The line's own work: the register set pending and flushed, with the refresh that follows.
    double flushMs = 0;
    for (int i = 0; i < kRefreshes; ++i) {
        chip.setRegister(0x2A, static_cast<uint8_t>(i), true);
        start = Clock::now();
        chip.flush(false);
        flushMs += msSince(start);
    }
    // Each written run is announced: the history appends its line.
    double announceMs = 0;
    for (int i = 0; i < kRefreshes; ++i) {
        start = Clock::now();
        chip.notifyWritten(0x1F, 1);
        announceMs += msSince(start);
    }
    std::printf("script line against the simulated board:      %7.3f ms   (aim: under 2 ms)%s\n",
                scriptMs / kScriptLines, ran ? "" : "  SCRIPT DID NOT RUN");
    std::printf("  of which the board write alone:              %7.3f ms%s\n", linkMs / kScriptLines,
                failures ? "  WRITES FAILED" : "");
    std::printf("  and the windows' repaint on its progress notice: %.3f ms\n", repaintMs / kRefreshes);
    std::printf("  and the announcement of the written register:  %.3f ms\n", announceMs / kRefreshes);
    std::printf("  the flush of one register with its refresh:    %.3f ms\n", flushMs / kRefreshes);
}

int runZenta(long long spawnNanos, bool work, int argc, char** argv)
{
    auto* app = new App;
    wxApp::SetInstance(app);
    if (!startToolkit(argc, argv))
        return 1;
    const double ready = msSinceNanos(spawnNanos);
    NoticeCounter counter;
    PageSizeCounter sizes;
    app->getChipIF().addObserver(&counter);
    wxEvtHandler::AddFilter(&sizes);
    const auto onInit = Clock::now();
    if (!app->CallOnInit())
        return 1;
    drain();
    const double program = msSince(onInit);
    int sizeEvents = 0;
    for (const auto& entry : sizes.sized)
        sizeEvents += entry.second;
    std::printf("startup %.3f toolkit %.3f program %.3f notices %d sized %d twice %d\n", msSinceNanos(spawnNanos),
                ready, program, counter.notices, sizeEvents, sizes.pagesSizedTwice());
    wxEvtHandler::RemoveFilter(&sizes);
    app->getChipIF().removeObserver(&counter);
    if (!work)
        return quickExit();

    {
        ChipIF& chip = app->getChipIF();
        refreshes(chip);
        {
            linktest::PortDir ports;
            sim::SimBoard board{ports.path, 3};
            if (!board.ok() || !chip.loadPort() || !chip.connect())
                std::printf("script line: the simulated board did not connect\n");
            else
                scriptLines(chip);
            chip.disconnect();
            chip.unloadPort();
        }
    }
    if (FrameMain* frame = app->getFrameMain())
        frame->Destroy();
    stopToolkit();
    return 0;
}

// --- parent -----------------------------------------------------------------------------------

struct Child {
    std::string out;
    bool ok = false;
};

// Runs this program again with the given arguments; its output is collected. The first argument
// after the mode is the time of the start.
Child spawn(const char* self, const std::vector<std::string>& args)
{
    Child child;
    int pipeFd[2];
    if (pipe(pipeFd) != 0)
        return child;
    std::vector<std::string> all = {self, args[0], std::to_string(nowNanos())};
    all.insert(all.end(), args.begin() + 1, args.end());
    std::vector<char*> argv;
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFd[1], STDOUT_FILENO);
        // The toolkit's warnings about the look of single controls are not figures.
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0)
            dup2(null, STDERR_FILENO);
        close(pipeFd[0]);
        close(pipeFd[1]);
        execv(self, argv.data());
        _exit(127);
    }
    close(pipeFd[1]);
    char buffer[4096];
    ssize_t n;
    while ((n = read(pipeFd[0], buffer, sizeof buffer)) > 0)
        child.out.append(buffer, static_cast<size_t>(n));
    close(pipeFd[0]);
    int status = 0;
    child.ok = pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return child;
}

// The value after key on the child's figures line.
double figure(const std::string& out, const char* key)
{
    const auto line = out.find("startup ");
    if (line == std::string::npos)
        return -1;
    const auto at = out.find(std::string(key) + " ", line);
    return at == std::string::npos ? -1 : std::atof(out.c_str() + at + std::strlen(key) + 1);
}

// Everything but the figures line, as the child printed it.
void echoRest(const std::string& out)
{
    std::size_t from = 0;
    while (from < out.size()) {
        std::size_t to = out.find('\n', from);
        if (to == std::string::npos)
            to = out.size();
        const std::string line = out.substr(from, to - from);
        if (line.rfind("startup ", 0) != 0)
            std::printf("%s\n", line.c_str());
        from = to + 1;
    }
}

// Median over the runs of one key of the children's figures.
struct Runs {
    std::vector<Child> children;
    bool failed = false;
    double operator()(const char* key) const
    {
        std::vector<double> v;
        for (const Child& c : children)
            v.push_back(figure(c.out, key));
        return median(v);
    }
};

Runs repeat(const char* self, const std::vector<std::string>& args, int times = kStartRuns)
{
    Runs runs;
    for (int i = 0; i < times; ++i) {
        runs.children.push_back(spawn(self, args));
        runs.failed = runs.failed || !runs.children.back().ok;
    }
    return runs;
}

int runParent(const char* self)
{
    // Start-ups write settings: below a home of their own.
    std::string home = (std::filesystem::temp_directory_path() / "bench-zenta-XXXXXX").string();
    if (!mkdtemp(home.data())) {
        std::printf("bench_zenta: no temporary directory\n");
        return 0;
    }
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);

    const Runs bare = repeat(self, {"--bare"});
    const Runs zenta = repeat(self, {"--zenta", "--noboard"});
    // The steps of the profile once each: they explain the figures above, they are not the aim.
    const Runs profile = repeat(self, {"--profile"}, 1);
    const Runs pages = repeat(self, {"--cold-pages"}, 1);
    std::vector<std::string> rawArgs = {"--bare-controls"};
    const std::string& counted = pages.children.front().out;
    const auto at = counted.find("counts ");
    const std::string counts = at == std::string::npos ? std::string() : counted.substr(at + 7);
    for (std::size_t from = 0; from < counts.size();) {
        const std::size_t to = counts.find_first_of(" \n", from);
        rawArgs.push_back(counts.substr(from, to - from));
        from = to == std::string::npos ? counts.size() : to + 1;
        if (rawArgs.size() == 10)
            break;
    }
    const Runs raw = repeat(self, rawArgs);
    int controls = 0; // every kind but the combo items
    for (std::size_t i = 1; i < rawArgs.size(); ++i)
        controls += i == 3 ? 0 : std::atoi(rawArgs[i].c_str());
    const Child work = spawn(self, {"--work", "--noboard"});

    std::printf("bench_zenta (start-ups: median of %d runs, each in a process of its own; %dx%d, --noboard)\n",
                kStartRuns, kFrameWidth, kFrameHeight);
    std::printf("start to shown, bare frame:                    %7.1f ms   (toolkit ready after %.1f ms)\n",
                bare("startup"), bare("toolkit"));
    std::printf("start to shown, ZentA main window:             %7.1f ms   (toolkit ready after %.1f ms)\n",
                zenta("startup"), zenta("toolkit"));
    std::printf("  ZentA / bare:                                %7.2f      (aim: within 2)\n",
                bare("startup") > 0 ? zenta("startup") / bare("startup") : 0.0);
    std::printf("  during start-up: %d registers-changed refresh, %d size events of the pages and panels,\n"
                "    %d notebook pages laid out more than once\n",
                static_cast<int>(zenta("notices")), static_cast<int>(zenta("sized")), static_cast<int>(zenta("twice")));
    std::printf("profile of start-up, one run, the program's steps timed one by one:\n");
    std::printf("  toolkit ready                                %7.1f ms\n", profile("toolkit"));
    std::printf("  main frame built (pages, history, map)       %7.1f ms\n", profile("construct"));
    std::printf("  shown and painted                            %7.1f ms\n", profile("show"));
    std::printf("  first refresh of every view                  %7.1f ms\n", profile("refresh"));
    std::printf("  events drained                               %7.1f ms\n", profile("drain"));
    std::printf("  the nine pages alone, cold                   %7.1f ms   (%d controls)\n", pages("startup"),
                controls);
    std::printf("  their controls made with the toolkit alone   %7.1f ms   (pages / toolkit %.2f)\n",
                raw("create"), raw("create") > 0 ? pages("startup") / raw("create") : 0.0);
    std::printf("start to shown, bare frame with those controls:%7.1f ms   (ZentA / this floor %.2f)\n",
                raw("startup"), raw("startup") > 0 ? zenta("startup") / raw("startup") : 0.0);
    echoRest(work.out);
    if (bare.failed || zenta.failed || profile.failed || pages.failed || raw.failed || !work.ok)
        std::printf("bench_zenta: a child run failed\n");
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc >= 3 ? argv[1] : "";
    const long long spawned = argc >= 3 ? std::atoll(argv[2]) : 0;
    if (mode == "--bare")
        return runBare(spawned, argc, argv);
    if (mode == "--zenta" || mode == "--work")
        return runZenta(spawned, mode == "--work", argc, argv);
    if (mode == "--profile")
        return runProfile(spawned, argc, argv);
    if (mode == "--cold-pages")
        return runColdPages(argc, argv);
    if (mode == "--bare-controls" && argc >= 12) {
        ControlCounts c;
        int* fields[] = {&c.checks, &c.combos, &c.comboItems, &c.sliders, &c.texts,
                         &c.labels, &c.buttons, &c.radios,     &c.boxes};
        for (int i = 0; i < 9; ++i)
            *fields[i] = std::atoi(argv[3 + i]);
        return runBareControls(spawned, c, argc, argv);
    }
    return runParent("/proc/self/exe");
}
