#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>

// The program's compiled-in images, by resource name: "MainIcon" (32 x 32),
// "Splash" (326 x 107) and "Logo" (181 x 22). An unknown name gives an invalid image.
// The pictures are drawn by resources/make_images.py, whose output is committed.
namespace resources {

wxBitmap bitmap(const char* name);
wxIcon icon(const char* name);

} // namespace resources
