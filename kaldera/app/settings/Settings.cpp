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

// The section and key of ExactRowReduction, a setting of this program's own.
constexpr const char* kExactSection = "ROW REDUCTION";
constexpr const char* kExactItem = "EXACT ITEM";

} // namespace

bool LoadSettings(const std::function<void(int)>& selectBackgroundStyle,
                  const std::function<void(int)>& selectPrintWeight) {
    RemoveStaleTemporaryFiles(kProfileFileName);
    const bool readable = ProfileFileReadable(kProfileFileName);
    const int style = GetPrivateProfileInt(LoadResString(IDS_COLOR_SECTION),
                                           LoadResString(IDS_COLOR_ITEM), 0, kProfileFileName);
    if (IsBackgroundStyle(style)) {
        selectBackgroundStyle(style);
    }
    const int weight = GetPrivateProfileInt(LoadResString(IDS_PRINT_SECTION),
                                            LoadResString(IDS_PRINT_ITEM), 0, kProfileFileName);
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
    ok = WritePrivateProfileString(LoadResString(IDS_PRINT_SECTION), LoadResString(IDS_PRINT_ITEM),
                                   std::to_string(RunSettings().PrintWeight), kProfileFileName) &&
         ok;
    ok = WritePrivateProfileString(LoadResString(IDS_PRINT_SIZE_SECTION),
                                   LoadResString(IDS_PRINT_SIZE_ITEM),
                                   std::to_string(RunSettings().PrintSize), kProfileFileName) &&
         ok;
    // A file that never had Fine Plot on stays as the three settings wrote it.
    const bool finePlotStored =
        GetPrivateProfileString(kPlotSection, kFinePlotItem, "\n", kProfileFileName) != "\n";
    if (RunSettings().FinePlot != DefaultFinePlot || finePlotStored) {
        ok = WritePrivateProfileString(kPlotSection, kFinePlotItem,
                                       std::to_string(RunSettings().FinePlot), kProfileFileName) &&
             ok;
    }
    // The same for Exact Row Reduction.
    const bool exactStored =
        GetPrivateProfileString(kExactSection, kExactItem, "\n", kProfileFileName) != "\n";
    if (RunSettings().ExactRowReduction != DefaultExactRowReduction || exactStored) {
        ok = WritePrivateProfileString(kExactSection, kExactItem,
                                       std::to_string(RunSettings().ExactRowReduction),
                                       kProfileFileName) &&
             ok;
    }
    return ok;
}

bool SettingsWritable() {
    return ProfileFileWritable(kProfileFileName);
}

std::string SettingsFolder() {
    const std::string path = ProfilePath(kProfileFileName);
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
