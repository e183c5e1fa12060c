#pragma once

#include <cstdint>

namespace ktutor {

// The largest block of memory the program could have: what the system reports as available
// (MemAvailable of /proc/meminfo, or the free pages where that is missing).
std::uint64_t LargestFreeBlock();

// Tests put their own answer in place of the system's; returns the previous function.
using TFreeMemoryFunction = std::uint64_t (*)();
TFreeMemoryFunction SetFreeMemoryFunction(TFreeMemoryFunction function);

} // namespace ktutor
