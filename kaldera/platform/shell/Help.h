#pragma once

#include <string>

class CWnd;

// WinHelp commands.
constexpr unsigned HELP_CONTEXT = 0x0001;
constexpr unsigned HELP_QUIT = 0x0002;
constexpr unsigned HELP_INDEX = 0x0003;
constexpr unsigned HELP_CONTENTS = HELP_INDEX;
constexpr unsigned HELP_HELPONHELP = 0x0004;
// Context numbers of commands (the context-help mode looks them up as this + command id).
constexpr unsigned long HID_BASE_COMMAND = 0x10000;

// The help viewer: opens (or raises) the modeless help window on the help file and shows the
// index (:/help/index.html), how to use help (:/help/using.html) or the topic of a context
// number (:/help/<number>.html; the index when the file has no such topic). HELP_QUIT closes
// it. A missing or unreadable help file gives a message box. Returns whether a page shows.
bool WinHelp(unsigned command, unsigned long data = 0);

// Where the help file is looked for: the explicit path if set, else KALDERA.HLP beside the
// executable, then in the installed data folder relative to the executable (../share/kaldera
// with the usual layout), then in kaldera/ of the standard data locations (XDG_DATA_HOME,
// XDG_DATA_DIRS). Empty when none has it.
void SetHelpFilePath(const std::string& path);
std::string FindHelpFile();

// For tests: the page the help window shows now (e.g. "qrc:/help/2011.html"), empty when it
// is closed.
std::string CurrentHelpPage();
