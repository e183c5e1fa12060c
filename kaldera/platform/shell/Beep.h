#pragma once

// The standard short beep (MessageBeep(-1) on the old system). BeepCount counts every beep,
// for tests.
void MessageBeep(unsigned type = 0xFFFFFFFFu);
int BeepCount();
