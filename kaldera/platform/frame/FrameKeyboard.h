#pragma once

class QMainWindow;
class QToolBar;

// The main window from the keyboard alone: F6 moves the focus to the next of its areas - the
// menu bar (as Alt does, with its first menu highlighted), the toolbar (its first button) and
// the status bar (its message) - and Shift+F6 to the one before, round and round.
void InstallAreaKeys(QMainWindow* window);
// A toolbar's buttons take the focus from F6, and the arrow keys (Home, End) go from button to
// button; while assistive technology is active they are Tab stops as well (AssistiveTechnology.h).
// Called again after the buttons were made anew.
void InstallToolBarKeys(QToolBar* bar);
