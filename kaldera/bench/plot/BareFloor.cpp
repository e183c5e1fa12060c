#include "BareFloor.h"

#include "VectorState.h"

#include <benchmark/benchmark.h>

#include <cmath>

void BareTrigSamples(int xFrom, int xTo, double* values) {
    // From the clean vector state a paint samples its curves in (VectorState.h): else the floor
    // would pay what an earlier benchmark's text drawing left behind.
    ClearUpperVectorHalves();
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
