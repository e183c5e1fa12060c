#pragma once

#include <functional>

// The three stored settings (BackgroundStyle, PrintWeight, PrintSize) and the profile file
// that keeps them between runs. Plain C++ over the profile calls.

// The profile file, in the user's configuration folder.
constexpr const char* kProfileFileName = "KALDERA.INI";

bool IsBackgroundStyle(int value); // 0 - 4
bool IsPrintWeight(int value);     // 400, 700, 900
// A stored print size as used: 10, 8, 6, 5 or 3; anything else gives 8.
int PrintSizeFromProfile(int value);
// Options menu position of a print weight (6, 7, 8), -1 for other values.
int PrintWeightPosition(int weight);

// Reads the three settings. Valid background and weight values are handed to the select
// operations (which move the Options check marks); others are ignored. PrintSize is stored.
void LoadSettings(const std::function<void(int style)>& selectBackgroundStyle,
                  const std::function<void(int weight)>& selectPrintWeight);
// Writes BackgroundStyle, PrintWeight and PrintSize, in this order, as decimal texts.
// Returns false when the file could not be written.
bool SaveSettings();
