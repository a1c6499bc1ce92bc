#pragma once

// Makes the toolkit fit for unattended tests: its log messages go to the test output and an
// assertion of the toolkit, or a modal dialog that no test expects, fails the running test,
// never waits for an answer that never comes.
void quietToolkitForTests();
