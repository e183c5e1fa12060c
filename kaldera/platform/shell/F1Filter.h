#pragma once

// The F1 route, an application-wide key filter in place of the old message-filter hook:
// - F1 in a dialog (any top-level window other than the main window) posts helpMessage with
//   wParam 0 and lParam 0 to that window and swallows the key; a dialog that maps the
//   message opens its topic, others ignore it;
// - F1 while a menu is open posts helpMessage with wParam 2 to the main window (which does
//   not map it), so nothing visible happens;
// - F1 in the main window passes on to its accelerator (the help index).
// helpMessage 0 installs nothing.
void InstallF1Filter(unsigned helpMessage);
void RemoveF1Filter();
