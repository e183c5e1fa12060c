#include "FreeMemory.h"

#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace ktutor {

namespace {

std::uint64_t SystemFreeMemory()
{
    std::ifstream meminfo("/proc/meminfo");
    std::string line;
    while (std::getline(meminfo, line)) {
        if (line.rfind("MemAvailable:", 0) != 0)
            continue;
        std::istringstream fields(line.substr(13));
        std::uint64_t kib = 0;
        if (fields >> kib)
            return kib * 1024;
    }
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
        return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
    return 0;
}

TFreeMemoryFunction g_freeMemory = SystemFreeMemory;

} // namespace

std::uint64_t LargestFreeBlock()
{
    return g_freeMemory();
}

TFreeMemoryFunction SetFreeMemoryFunction(TFreeMemoryFunction function)
{
    const TFreeMemoryFunction previous = g_freeMemory;
    g_freeMemory = function ? function : SystemFreeMemory;
    return previous;
}

} // namespace ktutor
