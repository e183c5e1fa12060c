#include "BareFloor.h"

#include <benchmark/benchmark.h>

#include <cmath>

void BareTrigSamples(int xFrom, int xTo, double* values) {
    const auto count = static_cast<long>(xTo) - xFrom;
    for (long i = 0; i < count; ++i) {
        values[i] = std::sin(static_cast<double>(xFrom + i));
    }
    benchmark::ClobberMemory();
    for (long i = 0; i < count; ++i) {
        values[i] = std::cos(static_cast<double>(xFrom + i));
    }
    benchmark::ClobberMemory();
    for (long i = 0; i < count; ++i) {
        values[i] = std::tan(static_cast<double>(xFrom + i));
    }
    benchmark::ClobberMemory();
}
