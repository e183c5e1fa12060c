// The exact result of the largest matrices the tools take, from cell texts to fraction texts.
#include "ExactReduction.h"
#include "LargeEntries.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ExactInverse5x5(benchmark::State& state) {
    const auto texts = LargeEntries(5, 5);
    for (auto _ : state) {
        // Reading the texts is inside the timed loop, so an iteration covers parsing, inversion
        // and formatting.
        const auto matrix = ExactMatrixFromTexts(texts);
        const auto inverse = ExactInverse(*matrix);
        // An empty result means that the matrix has no inverse; the run is then reported as an
        // error instead of a time.
        if (!inverse) {
            state.SkipWithError("the benchmark's matrix is singular");
            return;
        }
        // Joining all 25 fractions makes the text conversion of each cell part of the measured
        // work.
        std::string shown;
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 5; ++column) {
                shown += FractionText(inverse->At(row, column));
            }
        }
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_ExactInverse5x5)->Unit(benchmark::kMicrosecond);

void BM_ExactRowReduction5x6(benchmark::State& state) {
    const auto texts = LargeEntries(5, 6);
    for (auto _ : state) {
        const CExactMatrix reduced = ExactRowReduction(*ExactMatrixFromTexts(texts));
        std::string shown;
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 6; ++column) {
                shown += FractionText(reduced.At(row, column));
            }
        }
        // Marks the text as used, so that the compiler cannot drop the work that built it.
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_ExactRowReduction5x6)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
