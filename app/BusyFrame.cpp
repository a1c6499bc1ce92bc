/*
 * Greys a frame under the wait cursor, repainted at once, and endBusy restores it.
 */
#include "app/BusyFrame.h"

#include <wx/frame.h>

void beginBusy(wxFrame* frame)
{
    frame->Disable();
    frame->Refresh();
    frame->SetCursor(wxCursor(wxCURSOR_WAIT));
    frame->Update();
}

void endBusy(wxFrame* frame)
{
    frame->Enable();
    frame->SetCursor(wxNullCursor);
}
