/*
 * Stores a top-level window's size in the settings as "width:height", optionally followed by
 * ":maximize" or ":iconize". Each part read back falls back to a default on its own. saveFrameSize
 * reuses the stored size for a maximised or iconised frame, so that frame keeps its last normal
 * size rather than its current one. fitFixedSize raises the notebook's minimum to what its pages
 * need just long enough to measure the content sizer, then restores it.
 */
#include "options/FrameSize.h"

#include "options/Option.h"
#include "platform/Widgets.h"

#include <wx/display.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/tokenzr.h>
#include <wx/toplevel.h>

#include <algorithm>

#include <cerrno>
#include <cstdlib>

namespace {

struct StoredSize {
    wxSize size;
    bool maximize = false;
    bool iconize = false;
};

bool readDimension(const wxString& part, int& out)
{
    const std::string text = part.ToStdString();
    char* end = nullptr;
    errno = 0;
    // Base 0 also accepts hexadecimal and octal. Trailing text, a negative value or more than a
    // million rejects the part and leaves the default.
    const long v = std::strtol(text.c_str(), &end, 0);
    if (text.empty() || *end != '\0' || errno != 0 || v < 0 || v > 1000000)
        return false;
    out = static_cast<int>(v);
    return true;
}

StoredSize readStored(const std::string& key, const wxSize& defaultSize)
{
    StoredSize stored{defaultSize};
    // Empty parts are kept, so ":600" reads 600 as the height and leaves the default width.
    const wxArrayString parts = wxStringTokenize(Option::readSetting(key, ""), ":", wxTOKEN_RET_EMPTY_ALL);
    if (parts.size() > 0)
        readDimension(parts[0], stored.size.x);
    if (parts.size() > 1)
        readDimension(parts[1], stored.size.y);
    if (parts.size() > 2) {
        // Only these exact words count; any other third part leaves both flags false.
        stored.maximize = parts[2] == "maximize";
        stored.iconize = parts[2] == "iconize";
    }
    return stored;
}

// A page that scrolls asks only for what it shows; its sizer knows what all its controls need.
// It also gets its virtual size now: its first layout would otherwise squash it into what it shows.
wxSize notebookNeeds(wxNotebook* notebook)
{
    wxSize pages;
    for (size_t i = 0; i < notebook->GetPageCount(); ++i) {
        wxWindow* page = notebook->GetPage(i);
        // Each dimension is taken separately, so pages of 300x100 and 200x400 need 300x400.
        pages.IncTo(page->GetSizer() ? page->GetSizer()->GetMinSize() : page->GetBestSize());
        page->FitInside();
    }
    // Adds tabs and borders to the largest page; the tab row width covers tabs wider than every
    // page.
    wxSize needs = notebook->CalcSizeFromPage(pages);
    needs.x = std::max(needs.x, platform::notebookTabRowWidth(notebook));
    return needs;
}

} // namespace

wxSize loadFrameSize(const std::string& key, wxTopLevelWindow* frame, const wxSize& defaultSize)
{
    const StoredSize stored = readStored(key, defaultSize);
    if (frame) {
        // -1 keeps the frame's own width or height.
        frame->SetSize(wxDefaultCoord, wxDefaultCoord, stored.size.x, stored.size.y, wxSIZE_USE_EXISTING);
        if (stored.maximize)
            frame->Maximize();
        else if (stored.iconize)
            frame->Iconize();
    }
    return stored.size;
}

bool saveFrameSize(const std::string& key, wxTopLevelWindow* frame)
{
    // A full-screen size is never stored, and the previous setting remains.
    if (frame->IsFullScreen())
        return false;
    bool maximized = frame->IsMaximized();
    bool iconized = frame->IsIconized();
    if (!frame->IsShown()) {
        // A frame that is not shown reports neither state; keep the one it was given.
        const StoredSize stored = readStored(key, wxDefaultSize);
        maximized = stored.maximize;
        iconized = stored.iconize;
    }
    wxSize size = frame->GetSize();
    const char* suffix = "";
    if (maximized || iconized) {
        // The stored normal size is written back with the new state; with nothing stored it
        // becomes "-1:-1", which loadFrameSize applies as no change.
        size = loadFrameSize(key, nullptr, wxDefaultSize);
        suffix = maximized ? ":maximize" : ":iconize";
    }
    return Option::writeSetting(key, wxString::Format("%d:%d%s", size.x, size.y, suffix).ToStdString(), true);
}

void fitFixedSize(wxTopLevelWindow* window, wxSizer* content, wxNotebook* notebook, const wxSize& minimum)
{
    // The notebook's own minimum is restored after measuring, so the raised one affects only this
    // measurement.
    const wxSize notebookMinimum = notebook ? notebook->GetMinSize() : wxDefaultSize;
    if (notebook)
        notebook->SetMinSize(notebookNeeds(notebook));
    wxSize size = window->ClientToWindowSize(content->GetMinSize());
    if (notebook)
        notebook->SetMinSize(notebookMinimum);
    size.IncTo(minimum);
    // The work area wins over minimum: minimum 800x900 on a 1280x800 work area gives 800x800.
    size.DecTo(wxDisplay(window).GetClientArea().GetSize());
    window->SetSize(size);
}
