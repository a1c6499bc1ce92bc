#include "resources/Resources.h"

#include <wx/dcmemory.h>

#include <cstring>

namespace resources {

namespace {

wxSize sizeOf(const char* name)
{
    if (std::strcmp(name, "Splash") == 0)
        return {326, 107};
    if (std::strcmp(name, "Logo") == 0)
        return {181, 22};
    return {32, 32};
}

} // namespace

wxBitmap bitmap(const char* name)
{
    const wxSize size = sizeOf(name);
    wxBitmap bmp(size);
    wxMemoryDC dc(bmp);
    dc.SetBackground(wxBrush(wxColour(24, 64, 112)));
    dc.Clear();
    dc.SelectObject(wxNullBitmap);
    return bmp;
}

wxIcon icon(const char* name)
{
    wxIcon result;
    result.CopyFromBitmap(bitmap(name));
    return result;
}

} // namespace resources
