/*
 * Checks the parameters before touching the file system, so a wrong call is answered without
 * looking for any file. The overload taking a list wraps it in a callable and passes it to the
 * other, which alone holds the rules.
 */
#include "ConsoleChecks.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ktutor {

bool CanOpenDataFile(const std::string& path) {
    // Non-blocking, so that opening a named pipe does not wait for a writer.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    // fstat looks at the descriptor just opened, so the type checked is that file's even if the
    // path is replaced meanwhile.
    const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    close(fd);
    return regular;
}

bool AsksForVersion(const std::vector<std::string>& parameters) {
    return parameters.size() == 1 && parameters[0] == "--version";
}

TConsoleOutcome RunConsoleChecks(const std::vector<std::string>& parameters,
                                 const std::vector<std::string>& installedFiles) {
    return RunConsoleChecks(parameters, [&installedFiles] { return installedFiles; });
}

TConsoleOutcome RunConsoleChecks(const std::vector<std::string>& parameters,
                                 const std::function<std::vector<std::string>()>& installedFiles) {
    if (parameters.empty() || parameters[0] != kDataFileName)
        return {TCheckFailure{"Please enter : KTUTOR KTUTOR.DAT\n", 1}, {}};
    if (parameters.size() > 1)
        return {TCheckFailure{"Syntax: KTUTOR KTUTOR.DAT\n", 1}, {}};
    const TConsoleOutcome cannotOpen{TCheckFailure{"Cannot open file KTUTOR.DAT \n", 1}, {}};
    struct stat entry {};
    // lstat does not follow links, so a dangling KTUTOR.DAT link counts as present and is refused
    // instead of being passed over for an installed file. An error other than ENOENT also keeps
    // the search from reaching the installed files.
    if (lstat(kDataFileName, &entry) == 0 || errno != ENOENT)
        return CanOpenDataFile(kDataFileName) ? TConsoleOutcome{std::nullopt, kDataFileName}
                                              : cannotOpen;
    for (const std::string& file : installedFiles())
        if (CanOpenDataFile(file))
            return {std::nullopt, file};
    return cannotOpen;
}

} // namespace ktutor
