#pragma once

// System cursors. A cursor handle is a small number; SetCursor shows it over every window of
// the program until another one is set (the hourglass while a plot is drawn, then the arrow).
using HCURSOR = int;
constexpr int IDC_ARROW = 32512;
constexpr int IDC_WAIT = 32514;

HCURSOR LoadStandardCursor(int id);
// Returns the cursor shown before.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
