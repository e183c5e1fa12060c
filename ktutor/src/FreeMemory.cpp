/*
 * Reports the available memory through a function pointer that starts at the system's own figure;
 * a replacement holds for the whole process until the next one is set.
 */
#include "FreeMemory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace ktutor {

namespace {

std::uint64_t SystemFreeMemory() {
    if (std::FILE* meminfo = std::fopen("/proc/meminfo", "r")) {
        char line[256];
        std::uint64_t kib = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, meminfo)) {
            constexpr const char* kKey = "MemAvailable:";
            if (std::strncmp(line, kKey, std::strlen(kKey)) != 0)
                continue;
            char* end = nullptr;
            kib = std::strtoull(line + std::strlen(kKey), &end, 10);
            // Without digits strtoull leaves end at its start, so the line does not count and the
            // page figures are used.
            found = end != line + std::strlen(kKey);
        }
        std::fclose(meminfo);
        if (found)
            return kib * 1024;
    }
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
        return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
    // With no figure at all, DecideBufSize sees every non-empty file as too big.
    return 0;
}

TFreeMemoryFunction g_freeMemory = SystemFreeMemory;

} // namespace

std::uint64_t LargestFreeBlock() {
    return g_freeMemory();
}

TFreeMemoryFunction SetFreeMemoryFunction(TFreeMemoryFunction function) {
    const TFreeMemoryFunction previous = g_freeMemory;
    // Null brings the system's answer back.
    g_freeMemory = function ? function : SystemFreeMemory;
    return previous;
}

} // namespace ktutor
