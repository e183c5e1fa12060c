/*
 * Moves the run's settings between RunSettings() and the profile file. Loading replaces or ignores
 * values outside the accepted ones, then hands the background style and print weight to the
 * caller's functions and stores the sizes and switches itself. Saving writes whatever
 * RunSettings() holds at that moment, so loading has to come first or the stored choices are
 * overwritten. The remaining functions report whether a save can work and build the texts that
 * tell the user.
 */
#include "Settings.h"

#include "Profile.h"
#include "RunSettings.h"
#include "StringTable.h"

#include <string>

bool IsBackgroundStyle(int value) {
    return value >= 0 && value <= 4;
}

bool IsPrintWeight(int value) {
    return value == 400 || value == 700 || value == 900;
}

int PrintSizeFromProfile(int value) {
    switch (value) {
    case 10:
    case 8:
    case 6:
    case 5:
    case 3:
        return value;
    default:
        return DefaultPrintSize;
    }
}

int FinePlotFromProfile(int value) {
    return value == 1 ? 1 : DefaultFinePlot;
}

// CheckOptionsMenu() passes the result on as a by-position index, so these numbers must follow the
// order of the items in the Options menu.
int PrintWeightPosition(int weight) {
    switch (weight) {
    case 400:
        return 6;
    case 700:
        return 7;
    case 900:
        return 8;
    default:
        return -1;
    }
}

namespace {

// The sections and keys of FinePlot and ExactRowReduction, settings of this program's own.
constexpr const char* kPlotSection = "PLOT SECTION";
constexpr const char* kFinePlotItem = "FINE ITEM";
constexpr const char* kExactSection = "ROW REDUCTION";
constexpr const char* kExactItem = "EXACT ITEM";

// Writes a setting that has a section of its own once it differs from its default, or is in
// the file already: a file that never had it on stays as the first three settings wrote it.
bool WriteOnceChosen(const char* section, const char* key, int value, int defaultValue) {
    // A value read from one line of the file cannot be a newline, so getting the newline back
    // means the key is missing; a key stored with an empty value still counts as stored.
    const bool stored = GetPrivateProfileString(section, key, "\n", kProfileFileName) != "\n";
    // A setting switched on in an earlier run and now back at its default is still written, or the
    // old 1 would return at the next start. Having nothing to write counts as success.
    if (value == defaultValue && !stored) {
        return true;
    }
    return WritePrivateProfileString(section, key, std::to_string(value), kProfileFileName);
}

} // namespace

bool LoadSettings(const std::function<void(int)>& selectBackgroundStyle,
                  const std::function<void(int)>& selectPrintWeight) {
    RemoveStaleTemporaryFiles(kProfileFileName);
    const bool readable = ProfileFileReadable(kProfileFileName);
    const int style = GetPrivateProfileInt(LoadResString(IDS_COLOR_SECTION),
                                           LoadResString(IDS_COLOR_ITEM), 0, kProfileFileName);
    // A missing key reads as 0, which is a valid style, so the select function is then called with
    // 0.
    if (IsBackgroundStyle(style)) {
        selectBackgroundStyle(style);
    }
    const int weight = GetPrivateProfileInt(LoadResString(IDS_PRINT_SECTION),
                                            LoadResString(IDS_PRINT_ITEM), 0, kProfileFileName);
    // Here the fallback 0 is no valid weight: without a stored weight the select function is not
    // called and PrintWeight keeps its value.
    if (IsPrintWeight(weight)) {
        selectPrintWeight(weight);
    }
    RunSettings().PrintSize = PrintSizeFromProfile(
        GetPrivateProfileInt(LoadResString(IDS_PRINT_SIZE_SECTION),
                             LoadResString(IDS_PRINT_SIZE_ITEM), 0, kProfileFileName));
    RunSettings().FinePlot = FinePlotFromProfile(
        GetPrivateProfileInt(kPlotSection, kFinePlotItem, DefaultFinePlot, kProfileFileName));
    SelectExactRowReduction(GetPrivateProfileInt(kExactSection, kExactItem, 0, kProfileFileName));
    return readable;
}

bool SaveSettings() {
    bool ok =
        WritePrivateProfileString(LoadResString(IDS_COLOR_SECTION), LoadResString(IDS_COLOR_ITEM),
                                  std::to_string(RunSettings().BackgroundStyle), kProfileFileName);
    // The write stands before ok in the && so that it still runs after an earlier one failed.
    ok = WritePrivateProfileString(LoadResString(IDS_PRINT_SECTION), LoadResString(IDS_PRINT_ITEM),
                                   std::to_string(RunSettings().PrintWeight), kProfileFileName) &&
         ok;
    ok = WritePrivateProfileString(LoadResString(IDS_PRINT_SIZE_SECTION),
                                   LoadResString(IDS_PRINT_SIZE_ITEM),
                                   std::to_string(RunSettings().PrintSize), kProfileFileName) &&
         ok;
    ok =
        WriteOnceChosen(kPlotSection, kFinePlotItem, RunSettings().FinePlot, DefaultFinePlot) && ok;
    ok = WriteOnceChosen(kExactSection, kExactItem, RunSettings().ExactRowReduction,
                         DefaultExactRowReduction) &&
         ok;
    return ok;
}

bool SettingsWritable() {
    return ProfileFileWritable(kProfileFileName);
}

std::string SettingsFolder() {
    const std::string path = ProfilePath(kProfileFileName);
    // Cuts the file name and the separator before it: "/cfg/KALDERA.INI" has 16 characters, and 16
    // - 11 - 1 leaves the 4 of "/cfg". The path must contain a folder.
    return path.substr(0, path.size() - std::string_view(kProfileFileName).size() - 1);
}

std::string UnwritableSettingsMessage() {
    return "The settings file KALDERA.INI in the folder " + SettingsFolder() +
           " cannot be written. The choices made in this run will not be saved unless it can "
           "be written when the program ends.";
}

std::string UnsavedSettingsMessage() {
    return "The settings file KALDERA.INI in the folder " + SettingsFolder() +
           " could not be written. The choices made in this run are not saved.";
}
