#include "Profile.h"

#include "ProfileText.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <exception>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

enum class ReadResult { Ok, Missing, Unreadable };

// Reads the whole file, whatever its size; a file larger than the memory the program may
// take is unreadable.
ReadResult ReadFile(const std::string& path, std::string& text) {
    // Without blocking: a named pipe in place of the file must not hang the program.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return errno == ENOENT ? ReadResult::Missing : ReadResult::Unreadable;
    }
    struct stat info {};
    ReadResult result = ReadResult::Ok;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result = ReadResult::Unreadable;
    } else {
        try {
            text.clear();
            text.reserve(static_cast<std::size_t>(info.st_size));
            char chunk[1 << 16];
            for (;;) {
                const ssize_t n = read(fd, chunk, sizeof chunk);
                if (n < 0 && errno == EINTR) {
                    continue;
                }
                if (n < 0) {
                    result = ReadResult::Unreadable;
                    break;
                }
                if (n == 0) {
                    break;
                }
                text.append(chunk, static_cast<std::size_t>(n));
            }
        } catch (const std::exception&) { // no memory for it
            text = std::string();
            result = ReadResult::Unreadable;
        }
    }
    close(fd);
    return result;
}

// Temporary files of a write are named "<file>.writing-<pid>-XXXXXX", so that a later run can
// tell those of writers that are gone (killed in the middle) from those being written now.
std::string TemporaryPrefix(const std::string& fileName) {
    return fileName + ".writing-";
}

// The writer's process id of a temporary file name of fileName, or 0 when it is none.
pid_t WriterOf(std::string_view name, const std::string& fileName) {
    const std::string prefix = TemporaryPrefix(fileName);
    if (name.substr(0, prefix.size()) != prefix) {
        return 0;
    }
    name.remove_prefix(prefix.size());
    const std::size_t dash = name.find('-');
    constexpr std::size_t kRandomPart = 6;
    if (dash == 0 || dash == std::string_view::npos || dash > 9 ||
        name.size() != dash + 1 + kRandomPart) {
        return 0;
    }
    pid_t pid = 0;
    for (std::size_t i = 0; i < dash; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) {
            return 0;
        }
        pid = pid * 10 + (name[i] - '0');
    }
    for (const char c : name.substr(dash + 1)) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            return 0;
        }
    }
    return pid;
}

// Temporary files of the earlier form, "<file>.XXXXXX" (mkstemp's six letters and digits),
// carry no writer. Such a file is one of a killed write once it has not changed for a
// minute (a write takes milliseconds). Six letters that read as a word ("backup", "BACKUP",
// "Backup") are more likely a person's name for a file than mkstemp's, and stay (about one in
// sixty of mkstemp's names looks so).
bool IsEarlierTemporaryName(std::string_view name, const std::string& fileName) {
    constexpr std::size_t kRandomPart = 6;
    if (name.size() != fileName.size() + 1 + kRandomPart ||
        name.substr(0, fileName.size()) != fileName || name[fileName.size()] != '.') {
        return false;
    }
    name.remove_prefix(fileName.size() + 1);
    int lower = 0;
    int upper = 0;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u)) {
            return false;
        }
        lower += std::islower(u) ? 1 : 0;
        upper += std::isupper(u) ? 1 : 0;
    }
    const bool word = lower + upper == static_cast<int>(kRandomPart) &&
                      (upper == 0 || lower == 0 ||
                       (upper == 1 && std::isupper(static_cast<unsigned char>(name[0]))));
    return !word;
}

bool UnchangedForAMinute(const std::string& path) {
    constexpr time_t kWriteLimit = 60;
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           info.st_mtime + kWriteLimit < time(nullptr);
}

bool IsRunning(pid_t pid) {
    return pid == getpid() || kill(pid, 0) == 0 || errno != ESRCH;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// A file that is there and read-only, by permission or by its mode bits (which even an
// administrator's run respects): the user's choice, which a write keeps.
bool IsReadOnlyFile(const std::string& path, const struct stat& info) {
    return access(path.c_str(), W_OK) != 0 || (info.st_mode & 0222) == 0;
}

// Whether a file can be made in dir: in dir itself or, where it is missing, in the nearest
// folder above it that is there (a write creates the folders below).
bool CanCreateIn(std::string dir) {
    for (;;) {
        struct stat info {};
        if (stat(dir.c_str(), &info) == 0) {
            return S_ISDIR(info.st_mode) && access(dir.c_str(), W_OK | X_OK) == 0;
        }
        if (errno != ENOENT || dir == "." || dir == "/") {
            return false;
        }
        dir = FolderOf(dir);
    }
}

bool MakeDirectories(const std::string& dir) {
    if (dir.empty()) {
        return true;
    }
    for (std::size_t pos = 1; pos <= dir.size(); ++pos) {
        if (pos == dir.size() || dir[pos] == '/') {
            const std::string part = dir.substr(0, pos);
            if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
                return false;
            }
        }
    }
    return true;
}

bool WriteAll(int fd, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes text, changed by splice, to a temporary file beside path and renames it over path.
bool ReplaceFile(const std::string& path, std::string_view text, const profile_text::Splice& splice,
                 mode_t mode) {
    if (!MakeDirectories(FolderOf(path))) {
        return false;
    }
    std::string temp = TemporaryPrefix(path) + std::to_string(getpid()) + "-XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        return false;
    }
    bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, text.substr(0, splice.begin)) &&
              WriteAll(fd, splice.insert) && WriteAll(fd, text.substr(splice.end)) &&
              fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (ok && rename(temp.c_str(), path.c_str()) == 0) {
        return true;
    }
    unlink(temp.c_str());
    return false;
}

// The file a write replaces: the target of a symbolic link, so the link stays.
std::string ResolvedPath(const std::string& path) {
    char* real = realpath(path.c_str(), nullptr);
    if (!real) {
        return path;
    }
    std::string result(real);
    std::free(real);
    return result;
}

} // namespace

std::string ProfilePath(std::string_view fileName) {
    if (fileName.find('/') != std::string_view::npos) {
        return std::string(fileName);
    }
    std::string path;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') {
        path.append(xdg);
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        path.append(home).append("/.config");
    } else {
        path.push_back('.');
    }
    path.push_back('/');
    path.append(fileName);
    return path;
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::string_view fileName) {
    std::string text;
    if (ReadFile(ProfilePath(fileName), text) != ReadResult::Ok) {
        return std::string(defaultValue);
    }
    const auto value = profile_text::FindValue(text, section, key);
    return value ? *value : std::string(defaultValue);
}

int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         std::string_view fileName) {
    std::string text;
    if (ReadFile(ProfilePath(fileName), text) != ReadResult::Ok) {
        return defaultValue;
    }
    const auto value = profile_text::FindValue(text, section, key);
    return value ? profile_text::LeadingInt(*value) : defaultValue;
}

bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, std::string_view fileName) {
    if (!profile_text::IsValidName(section, true) || !profile_text::IsValidName(key, false) ||
        value.find_first_of("\r\n") != std::string_view::npos) {
        return false;
    }
    const std::string path = ResolvedPath(ProfilePath(fileName));
    std::string text;
    mode_t mode = 0600;
    switch (ReadFile(path, text)) {
    case ReadResult::Unreadable:
        return false; // replacing it would lose what we could not read
    case ReadResult::Missing:
        text.clear();
        break;
    case ReadResult::Ok: {
        struct stat info {};
        if (stat(path.c_str(), &info) != 0) {
            return false;
        }
        if (IsReadOnlyFile(path, info)) {
            return false;
        }
        mode = info.st_mode & 07777;
        break;
    }
    }
    return ReplaceFile(path, text, profile_text::PlanSetValue(text, section, key, value), mode);
}

bool ProfileFileReadable(std::string_view fileName) {
    std::string text;
    return ReadFile(ProfilePath(fileName), text) != ReadResult::Unreadable;
}

bool ProfileFileWritable(std::string_view fileName) {
    const std::string path = ResolvedPath(ProfilePath(fileName));
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode) || access(path.c_str(), R_OK) != 0 ||
            IsReadOnlyFile(path, info)) {
            return false;
        }
    } else if (errno != ENOENT) {
        return false;
    }
    return CanCreateIn(FolderOf(path));
}

void RemoveStaleTemporaryFiles(std::string_view fileName) {
    const std::string path = ResolvedPath(ProfilePath(fileName));
    const std::string dir = FolderOf(path);
    const std::size_t slash = path.rfind('/');
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    DIR* folder = opendir(dir.c_str());
    if (!folder) {
        return;
    }
    std::vector<std::string> stale;
    while (const dirent* entry = readdir(folder)) {
        const std::string file = dir + "/" + entry->d_name;
        const pid_t writer = WriterOf(entry->d_name, base);
        if ((writer > 0 && !IsRunning(writer)) ||
            (IsEarlierTemporaryName(entry->d_name, base) && UnchangedForAMinute(file))) {
            stale.push_back(file);
        }
    }
    closedir(folder);
    for (const std::string& file : stale) {
        unlink(file.c_str());
    }
}
