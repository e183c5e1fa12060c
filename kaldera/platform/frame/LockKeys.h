#pragma once

// The state of Caps Lock, Num Lock and Scroll Lock from the window system, where it tells
// (the X11 keyboard extension); false when it does not.
bool ReadLockKeys(bool& caps, bool& num, bool& scroll);
