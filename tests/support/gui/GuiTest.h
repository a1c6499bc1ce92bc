#pragma once

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/utils.h>

namespace guitest {

// Lets the toolkit deliver what is queued (pending events, idle, paint).
inline void pump()
{
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxYield();
    }
}

} // namespace guitest
