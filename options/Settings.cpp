/*
 * Locates the per-user settings file and creates, once, the toolkit's global file-based config
 * object that every setting is read from and written to.
 */
#include "options/Settings.h"

#include <wx/fileconf.h>
#include <wx/filename.h>

#include <cstdlib>

namespace settings {

std::string storePath()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string dir;
    // A relative XDG_CONFIG_HOME is ignored; if HOME is also unset, the path is relative to the
    // working directory.
    if (xdg && xdg[0] == '/')
        dir = xdg;
    else if (const char* home = std::getenv("HOME"))
        dir = std::string(home) + "/.config";
    else
        dir = ".config";
    return dir + "/" + kVendorName + "/" + kAppName + ".conf";
}

wxConfigBase& store()
{
    wxConfigBase* config = wxConfigBase::Get(false);
    if (!config) {
        const wxFileName path(storePath());
        wxFileName::Mkdir(path.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        config = new wxFileConfig(kAppName, kVendorName, path.GetFullPath(), wxEmptyString,
                                  wxCONFIG_USE_LOCAL_FILE);
        wxConfigBase::Set(config);
    }
    return *config;
}

void flush()
{
    if (wxConfigBase* config = wxConfigBase::Get(false))
        config->Flush();
}

} // namespace settings
