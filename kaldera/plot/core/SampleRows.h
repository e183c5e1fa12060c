#pragma once

#include "Overflow.h"

#include <algorithm>
#include <climits>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// What a run of a curve's samples comes to on the screen: the rows, the lowest and highest of
// them and whether any value overflowed.
struct CSampleRows {
    int low = INT_MAX;
    int high = INT_MIN;
    bool overflowed = false;
};

// rows[i] = -ClampToScreen(values[i]) for i < count (logical y grows downwards). A plot does
// this for every sample, so where the processor has a vector unit two values go at a time.
inline CSampleRows ScreenRows(const CValue* values, int count, int* rows) {
    CSampleRows run;
    int i = 0;
#if defined(__SSE2__)
    // A value's 16 bytes: the number, then the overflow flag in the low byte of the second
    // half (the bytes after it are not looked at).
    static_assert(sizeof(CValue) == 16 && offsetof(CValue, OverflowFlag) == 8);
    const __m128d limit = _mm_set1_pd(ScreenLimit);
    const __m128d minusLimit = _mm_set1_pd(-ScreenLimit);
    const __m128i flagByte = _mm_set1_epi64x(0xFF);
    __m128d least = limit;
    __m128d most = minusLimit;
    __m128i flags = _mm_setzero_si128();
    for (; i + 2 <= count; i += 2) {
        const __m128d a = _mm_loadu_pd(&values[i].value);
        const __m128d b = _mm_loadu_pd(&values[i + 1].value);
        const __m128d v = _mm_unpacklo_pd(a, b);
        const __m128i overflow = _mm_and_si128(_mm_castpd_si128(_mm_unpackhi_pd(a, b)), flagByte);
        flags = _mm_or_si128(flags, overflow);
        // All ones where the flag is clear, in both halves of each lane.
        const __m128i clear = _mm_shuffle_epi32(_mm_cmpeq_epi32(overflow, _mm_setzero_si128()),
                                                _MM_SHUFFLE(2, 2, 0, 0));
        // An overflowed value and NaN become 0; then the cut.
        const __m128d shown =
            _mm_and_pd(_mm_and_pd(v, _mm_cmpord_pd(v, v)), _mm_castsi128_pd(clear));
        const __m128d cut = _mm_min_pd(_mm_max_pd(shown, minusLimit), limit);
        least = _mm_min_pd(least, cut);
        most = _mm_max_pd(most, cut);
        const __m128i row = _mm_sub_epi32(_mm_setzero_si128(), _mm_cvttpd_epi32(cut));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(rows + i), row);
    }
    if (i > 0) {
        // The row falls as the value grows: the highest value gives the lowest row.
        const double mostCut =
            std::max(_mm_cvtsd_f64(most), _mm_cvtsd_f64(_mm_unpackhi_pd(most, most)));
        const double leastCut =
            std::min(_mm_cvtsd_f64(least), _mm_cvtsd_f64(_mm_unpackhi_pd(least, least)));
        run.low = -static_cast<int>(mostCut);
        run.high = -static_cast<int>(leastCut);
        run.overflowed = _mm_movemask_epi8(_mm_cmpeq_epi8(flags, _mm_setzero_si128())) != 0xFFFF;
    }
#endif
    for (; i < count; ++i) {
        const int row = -ClampToScreen(values[i]);
        rows[i] = row;
        run.low = std::min(run.low, row);
        run.high = std::max(run.high, row);
        run.overflowed = run.overflowed || values[i].OverflowFlag;
    }
    return run;
}
