#pragma once

#include <wx/gdicmn.h>

#include <string>

class wxNotebook;
class wxSizer;
class wxTopLevelWindow;

// A frame's size and maximised or iconised state in the settings store, as "%d:%d%s".

// Reads the stored size (the default where absent or unreadable); applies it to frame if given.
wxSize loadFrameSize(const std::string& key, wxTopLevelWindow* frame, const wxSize& defaultSize);
// Stores the frame's size and state; false when nothing was written.
bool saveFrameSize(const std::string& key, wxTopLevelWindow* frame);

// Sizes a window that the user cannot resize: minimum, or what content (the sizer of its client
// area) needs where that is more, with every page of notebook whole and all its tabs in one row;
// never more than the display's work area, within which the notebook's pages then scroll.
// notebook may be null.
void fitFixedSize(wxTopLevelWindow* window, wxSizer* content, wxNotebook* notebook, const wxSize& minimum);
