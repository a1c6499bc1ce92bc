#pragma once

#include <wx/gdicmn.h>

#include <string>

class wxTopLevelWindow;

// A frame's size and maximised or iconised state in the settings store, as "%d:%d%s".

// Reads the stored size (the default where absent or unreadable); applies it to frame if given.
wxSize loadFrameSize(const std::string& key, wxTopLevelWindow* frame, const wxSize& defaultSize);
// Stores the frame's size and state; false when nothing was written.
bool saveFrameSize(const std::string& key, wxTopLevelWindow* frame);
