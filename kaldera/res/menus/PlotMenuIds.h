#pragma once

// The plot window: its template, its menu bar and the menu's own commands (besides Print
// Setup and Exit, which are the frame's standard commands).
constexpr int IDD_PLOT_WINDOW = 122;
constexpr int IDR_PLOT_MENU = 123;
constexpr int ID_GRAPH_SETUP = 32789;
constexpr int ID_PLOT_PRINT = 32790;
constexpr int ID_PLOT_EXIT = 1;             // closes the window as its OK would
constexpr int ID_PLOT_SAVE_PICTURE = 32810; // File > Save Picture...
constexpr int ID_PLOT_COPY_PICTURE = 32811; // Ctrl+C: the picture to the clipboard
constexpr int ID_GRAPH_FINE_PLOT = 32812;   // Graph > Fine Plot, a check item
// PrintSize > 100%, 80%, 60%, 50%, 30%: five commands from here on.
constexpr int ID_PRINT_SIZE_FIRST = 30000;
