#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ktutor {

// The name the program takes as its one parameter and opens in the current directory, or,
// when that has none, where it is installed.
inline constexpr const char* kDataFileName = "KTUTOR.DAT";

// A failed check: the line to write on the plain console, and the exit status.
struct TCheckFailure {
    std::string message;
    int status = 1;
};

// Whether the program is asked only for its version: the one parameter --version. With any
// other parameter beside it, the checks below answer as for any other wrong parameter.
bool AsksForVersion(const std::vector<std::string>& parameters);

// What the checks found: the failure to report, or else the file to show.
struct TConsoleOutcome {
    std::optional<TCheckFailure> failure;
    std::string dataFile;
};

// The checks made on the plain console before the screen is taken over: the parameter, the
// number of parameters, and that the file can be opened. The file is KTUTOR.DAT of the current
// directory when there is one there (also one that cannot be shown, which is then refused);
// else the first of `installedFiles` that can be opened.
TConsoleOutcome RunConsoleChecks(const std::vector<std::string>& parameters,
                                 const std::vector<std::string>& installedFiles = {});
// The same, with the installed files asked for only when the current directory has no
// KTUTOR.DAT: finding them reads the program's own path, which the start-up need not wait for.
TConsoleOutcome RunConsoleChecks(const std::vector<std::string>& parameters,
                                 const std::function<std::vector<std::string>()>& installedFiles);

// Whether `path` names a regular file that can be opened for reading (a directory, a device
// or a pipe cannot be shown and would stall the reading).
bool CanOpenDataFile(const std::string& path);

} // namespace ktutor
