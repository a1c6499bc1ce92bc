// This binary stands beside a library that makes no port object.
#include "model/ChipIF.h"
#include "platform/PortLibrary.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <dlfcn.h>

namespace {

TEST(PortBinding, LibraryWithoutAPortObjectIsFreedAtOnce)
{
    wxFileName path(wxStandardPaths::Get().GetExecutablePath());
    path.SetFullName(platform::portLibraryFileName());
    ASSERT_TRUE(path.FileExists());
    ChipIF chip;
    EXPECT_FALSE(chip.loadPort());
    EXPECT_FALSE(chip.hasPort());
    EXPECT_FALSE(chip.connect());
    EXPECT_EQ(dlopen(path.GetFullPath().utf8_str(), RTLD_NOW | RTLD_NOLOAD), nullptr); // not left loaded
}

} // namespace
