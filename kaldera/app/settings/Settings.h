#pragma once

#include <functional>
#include <string>

// The stored settings (BackgroundStyle, PrintWeight, PrintSize, FinePlot, ExactRowReduction)
// and the profile file that keeps them between runs. Plain C++ over the profile calls.

// The profile file, in the user's configuration folder.
constexpr const char* kProfileFileName = "KALDERA.INI";

bool IsBackgroundStyle(int value); // 0 - 4
bool IsPrintWeight(int value);     // 400, 700, 900
// A stored print size as used: 10, 8, 6, 5 or 3; anything else gives 8.
int PrintSizeFromProfile(int value);
// Options menu position of a print weight (6, 7, 8), -1 for other values.
int PrintWeightPosition(int weight);
// A stored Fine Plot as used: 1 is on; anything else, and a missing value, is off.
int FinePlotFromProfile(int value);

// Reads the settings. Valid background and weight values are handed to the select
// operations (which check them in the Options menu); others are ignored. PrintSize and FinePlot
// are stored; ExactRowReduction is selected (1 for 1, else 0).
// Temporary files that killed runs left beside the profile file are removed first. Returns
// false when the profile file is there but cannot be read: the defaults stay, and the end of
// the run leaves the file alone, so the user should be told (kUnreadableSettingsMessage).
bool LoadSettings(const std::function<void(int style)>& selectBackgroundStyle,
                  const std::function<void(int weight)>& selectPrintWeight);
constexpr const char* kUnreadableSettingsMessage =
    "The settings file KALDERA.INI cannot be read. This run starts with the standard "
    "settings, and the choices made in it will not be saved.";

// Writes BackgroundStyle, PrintWeight, PrintSize, FinePlot and ExactRowReduction, in this
// order, as decimal texts; FinePlot and ExactRowReduction only once they have been on (or are
// in the file already), so that a file never gets the section of a setting its user never
// chose. Returns false when the file could not be written.
bool SaveSettings();

// False when saving would be refused now: the profile file is read-only or its folder takes no
// new files (a full disk shows only when saving). The user should be told at start, while
// there is still time to change that (UnwritableSettingsMessage).
bool SettingsWritable();
// The folder that holds the profile file.
std::string SettingsFolder();
// Told once in a run: the profile file cannot be written (at start), or saving the settings
// failed as the program ends.
std::string UnwritableSettingsMessage();
std::string UnsavedSettingsMessage();
