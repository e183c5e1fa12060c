#pragma once

// Standard ids of the main frame's pieces and commands.
constexpr int AFX_IDW_TOOLBAR = 0xE800;
constexpr int AFX_IDW_STATUS_BAR = 0xE801;
constexpr int ID_SEPARATOR = 0; // toolbar gap; the status bar's message pane

constexpr int ID_FILE_PRINT_SETUP = 57606;
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_HELP_INDEX = 57666;
constexpr int ID_HELP_USING = 57667;
constexpr int ID_CONTEXT_HELP = 57668;
constexpr int ID_HELP = 57669;
constexpr int ID_DEFAULT_HELP = 57670;

constexpr int ID_INDICATOR_CAPS = 59137;
constexpr int ID_INDICATOR_NUM = 59138;
constexpr int ID_INDICATOR_SCRL = 59139;

// Strings the frame shows (from the program's string table, with these defaults).
constexpr int AFX_IDS_APP_TITLE = 57344;
constexpr int AFX_IDS_IDLEMESSAGE = 57345;     // "For Help, press F1"
constexpr int AFX_IDS_HELPMODEMESSAGE = 57346; // "Select an object on which to get Help"
