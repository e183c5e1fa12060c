#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ktutor {

// What decides where an installed tutorial may be: the program's own folder and the
// standard data-folder variables (unset ones as nullopt).
struct TDataFolders {
    std::string programDir;
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    std::optional<std::string> xdgDataDirs;
};

// The installed KTUTOR.DAT files, in the order they are tried: the data folder of the prefix
// the program is installed in (`dataDirFromProgram`, such as "../share/ktutor", from the
// program's folder), so an installed tree works in any prefix; then ktutor/ in the user's data
// folder (XDG_DATA_HOME, else ~/.local/share) and in each system data folder (XDG_DATA_DIRS,
// else /usr/local/share and /usr/share). Relative folders in the variables are ignored, as the
// standard for them asks.
std::vector<std::string> InstalledDataFiles(const TDataFolders& folders,
                                            const std::string& dataDirFromProgram);

// The folders of this process: the folder of /proc/self/exe and the environment.
TDataFolders DataFoldersOfThisProgram();

} // namespace ktutor
