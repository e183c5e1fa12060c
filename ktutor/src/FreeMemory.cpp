/*
 * Answers how much memory is available, in bytes, so that a buffer can be sized after it.
 * LargestFreeBlock calls through g_freeMemory, which holds SystemFreeMemory until
 * SetFreeMemoryFunction swaps it; the system's version reads /proc/meminfo first and falls back to
 * sysconf.
 */
#include "FreeMemory.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace ktutor {

namespace {

// MemAvailable of /proc/meminfo, read straight into a buffer of its own (without a stdio
// stream, which would allocate one): false when it cannot be read or has no such line.
bool ReadMemAvailable(std::uint64_t& kib) {
    const int fd = open("/proc/meminfo", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char text[8192];
    std::size_t length = 0;
    // A read may return less than was asked for, so this goes on until the end, an error or a full
    // buffer. One byte stays free for the terminator that the string calls below need.
    while (length < sizeof text - 1) {
        const ssize_t n = read(fd, text + length, sizeof text - 1 - length);
        if (n <= 0)
            break;
        length += static_cast<std::size_t>(n);
    }
    close(fd);
    text[length] = '\0';
    constexpr const char* kKey = "MemAvailable:";
    for (const char* line = text; *line != '\0';) {
        if (std::strncmp(line, kKey, std::strlen(kKey)) == 0) {
            const char* digits = line + std::strlen(kKey);
            char* end = nullptr;
            kib = std::strtoull(digits, &end, 10);
            return end != digits;
        }
        const char* feed = std::strchr(line, '\n');
        if (!feed)
            break;
        line = feed + 1;
    }
    return false;
}

std::uint64_t SystemFreeMemory() {
    std::uint64_t kib = 0;
    // The value is in KiB, so 2048 becomes 2097152 bytes.
    if (ReadMemAvailable(kib))
        return kib * 1024;
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
        return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
    return 0;
}

TFreeMemoryFunction g_freeMemory = SystemFreeMemory;

} // namespace

std::uint64_t LargestFreeBlock() {
    return g_freeMemory();
}

TFreeMemoryFunction SetFreeMemoryFunction(TFreeMemoryFunction function) {
    const TFreeMemoryFunction previous = g_freeMemory;
    // Null puts the system's answer back, so the pointer can be called without a check.
    g_freeMemory = function ? function : SystemFreeMemory;
    return previous;
}

} // namespace ktutor
