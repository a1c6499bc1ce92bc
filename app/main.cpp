#include "app/App.h"

// Defines the program's entry point, which creates App and runs it.
wxIMPLEMENT_APP(App);
