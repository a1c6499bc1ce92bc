#include "resources/Resources.h"

#include <wx/image.h>

#include <cstddef>
#include <cstring>

namespace resources {

namespace {

struct Image {
    const char* name;
    const unsigned char* png;
    std::size_t size;
};

#include "resources/Images.inc"

} // namespace

wxBitmap bitmap(const char* name)
{
    if (name == nullptr)
        return wxNullBitmap;
    for (const Image& image : kImages) {
        if (std::strcmp(image.name, name) != 0)
            continue;
        // Decoding goes through wxImage, which knows PNG only once a handler is registered;
        // the program may or may not have registered them all by now.
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
            wxImage::AddHandler(new wxPNGHandler);
        return wxBitmap::NewFromPNGData(image.png, image.size);
    }
    return wxNullBitmap;
}

wxIcon icon(const char* name)
{
    wxIcon result;
    const wxBitmap bmp = bitmap(name);
    if (bmp.IsOk())
        result.CopyFromBitmap(bmp);
    return result;
}

} // namespace resources
