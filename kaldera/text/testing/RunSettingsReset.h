#pragma once

// Starts every test of the test program from the run's default settings (RunSettings.h), so
// that no test sees what an earlier one changed and none has to put anything back. Called once
// per test program: by the Qt tests' main, or at namespace scope in one file of a test program
// on GoogleTest's own main:
//     const bool kRunSettingsReset = ResetRunSettingsBeforeEachTest();
// Returns true.
bool ResetRunSettingsBeforeEachTest();
