#pragma once

// Message boxes of the Qt tests are answered OK at once and never shown, so that no test
// waits for a click. The test main sets this up before the first test and again after each
// test; a test that records message boxes with a hook of its own calls this when it is done.
void CaptureMessageBoxes();
