#pragma once

// The activation of the program's windows, handed on as the old window system did, whatever
// the window manager does (or when there is none):
// - when the active window closes, the window that was active before it (the one it was
//   opened over) is activated again, or the one before that when it is gone, hidden or
//   disabled; so the keyboard still reaches a window after a help window, a plot or a message
//   box closes (a modal dialog's own ending gives its owner the activation itself);
// - a window that a modal dialog of it has disabled passes an activation on to the latest
//   window opened over it that can take it (the modal dialog), so the keyboard never stays
//   with a window that takes no input.
// InitPlatform installs it.
void InstallWindowActivation();
