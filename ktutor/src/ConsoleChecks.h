#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace ktutor {

// The name the program takes as its one parameter and opens in the current directory.
inline constexpr const char* kDataFileName = "KTUTOR.DAT";

// The checks made on the plain console before the screen is taken over: the parameter, the
// number of parameters, and that the file can be opened. Writes the message of a failed
// check to `out` and returns the exit status; nothing when all checks pass.
std::optional<int> RunConsoleChecks(const std::vector<std::string>& parameters, std::ostream& out);

// Whether `path` names a regular file that can be opened for reading (a directory, a device
// or a pipe cannot be shown and would stall the reading).
bool CanOpenDataFile(const std::string& path);

} // namespace ktutor
