#pragma once

// Makes the toolkit fit for unattended tests: its log messages go to the test output and an
// assertion of the toolkit fails the running test, never a modal box that nobody answers.
void quietToolkitForTests();
