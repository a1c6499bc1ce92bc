#pragma once

class wxFrame;

// While a script runs a frame is disabled and shows the hourglass; its progress repaints it.
void beginBusy(wxFrame* frame);
void endBusy(wxFrame* frame);
