#pragma once

// Makes the toolkit fit for unattended tests: its log messages go to the test output and an
// assertion of the toolkit, a GTK warning or critical, or a modal dialog that no test expects,
// fails the running test, never waits for an answer that never comes.
void quietToolkitForTests();

// Opens the display for the toolkit. A virtual X server under load now and then resets a new
// connection; a few more tries, a little apart, get one. False when none does.
bool openDisplayForTests(int* argc, char*** argv);
