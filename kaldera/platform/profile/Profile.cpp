#include "Profile.h"

#include "ProfileText.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Larger files are not settings files of ours: they are neither read nor replaced.
constexpr std::streamoff kMaxProfileSize = 1 << 20;

enum class ReadResult { Ok, Missing, Unreadable };

ReadResult ReadFile(const std::string& path, std::string& text) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        return errno == ENOENT ? ReadResult::Missing : ReadResult::Unreadable;
    }
    if (!S_ISREG(info.st_mode) || info.st_size > kMaxProfileSize) {
        return ReadResult::Unreadable;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return ReadResult::Unreadable;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        return ReadResult::Unreadable;
    }
    text = buffer.str();
    return ReadResult::Ok;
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

bool WriteAll(int fd, const std::string& text) {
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

// Writes text to a temporary file beside path and renames it over path.
bool ReplaceFile(const std::string& path, const std::string& text, mode_t mode) {
    const std::size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
    if (!MakeDirectories(dir)) {
        return false;
    }
    std::string temp = path + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        return false;
    }
    bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, text) && fsync(fd) == 0;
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
        // Read-only (by permission or by its mode bits, which even an administrator's run
        // respects): the user's choice, kept.
        if (access(path.c_str(), W_OK) != 0 || (info.st_mode & 0222) == 0) {
            return false;
        }
        mode = info.st_mode & 07777;
        break;
    }
    }
    return ReplaceFile(path, profile_text::SetValue(text, section, key, value), mode);
}
