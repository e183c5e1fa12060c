/*
 * Builds the ordered list of paths where an installed KTUTOR.DAT may lie: relative to the
 * program's folder, then the user's data folder, then the system ones. DataFoldersOfThisProgram
 * gathers the folders from the process and its environment, and InstalledDataFiles turns them into
 * paths by string work alone. Nothing here tests whether a file exists; RunConsoleChecks takes the
 * first path that opens, so the order sets the priority.
 */
#include "DataFileSearch.h"

#include "ConsoleChecks.h"

#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace ktutor {

namespace {

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr)
        return std::nullopt;
    return std::string(value);
}

bool IsAbsolute(const std::string& folder) {
    return !folder.empty() && folder.front() == '/';
}

void AddIfAbsolute(std::vector<std::string>& files, const std::string& folder) {
    if (!IsAbsolute(folder))
        return;
    std::string file = folder;
    if (file.back() != '/')
        file += '/';
    files.push_back(file + "ktutor/" + kDataFileName);
}

} // namespace

std::vector<std::string> InstalledDataFiles(const TDataFolders& folders,
                                            const std::string& dataDirFromProgram) {
    std::vector<std::string> files;
    if (IsAbsolute(folders.programDir))
        files.push_back(folders.programDir + "/" + dataDirFromProgram + "/" + kDataFileName);

    // An empty variable counts as unset.
    if (folders.xdgDataHome && !folders.xdgDataHome->empty())
        AddIfAbsolute(files, *folders.xdgDataHome);
    else if (folders.home && IsAbsolute(*folders.home))
        AddIfAbsolute(files, *folders.home + "/.local/share");

    const std::string dataDirs = folders.xdgDataDirs && !folders.xdgDataDirs->empty()
                                     ? *folders.xdgDataDirs
                                     : std::string("/usr/local/share/:/usr/share/");
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type colon = dataDirs.find(':', start);
        // At the last entry colon is npos, and the huge count makes substr take the rest. "/a::/b"
        // gives /a/ktutor/KTUTOR.DAT and /b/ktutor/KTUTOR.DAT, as AddIfAbsolute drops the empty
        // middle entry.
        AddIfAbsolute(files, dataDirs.substr(start, colon - start));
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    return files;
}

TDataFolders DataFoldersOfThisProgram() {
    TDataFolders folders;
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    // readlink cuts a long path without an error, so a result that fills the buffer is treated as
    // cut and not used.
    if (length > 0 && static_cast<std::size_t>(length) < sizeof path) {
        std::string program(path, static_cast<std::size_t>(length));
        const std::string::size_type slash = program.rfind('/');
        // The root keeps its slash: /ktutor gives "/", while /usr/bin/ktutor gives /usr/bin.
        if (slash != std::string::npos)
            folders.programDir = program.substr(0, slash == 0 ? 1 : slash);
    }
    folders.xdgDataHome = Environment("XDG_DATA_HOME");
    folders.home = Environment("HOME");
    folders.xdgDataDirs = Environment("XDG_DATA_DIRS");
    return folders;
}

} // namespace ktutor
