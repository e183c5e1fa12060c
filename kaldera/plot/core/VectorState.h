#pragma once

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

// Code built for wider vector units (the window system's text drawing, for one) may return
// with the upper halves of the vector registers still in use. Every plain vector instruction
// of ours that follows then waits on those halves, and a curve's sampling loop runs more than
// twice as slow. Clearing them takes one instruction, on processors that have them.
#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx"))) inline void ZeroUpperVectorHalves() {
    _mm256_zeroupper();
}

inline void ClearUpperVectorHalves() {
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx) {
        ZeroUpperVectorHalves();
    }
}
#else
inline void ClearUpperVectorHalves() {}
#endif
