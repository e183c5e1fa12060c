// The exact result of the largest matrices the tools take, from cell texts to fraction texts.
#include "ExactReduction.h"

#include <benchmark/benchmark.h>

namespace {

// Two-decimal entries near the fields' limits, so the fractions grow as large as they can.
std::vector<std::vector<std::string>> CellTexts(int rows, int columns) {
    std::vector<std::vector<std::string>> texts(static_cast<std::size_t>(rows));
    unsigned state = 12345;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            state = state * 1103515245u + 12345u;
            CFraction value(static_cast<long>((state >> 8) % 199999) - 99999, 100);
            value.canonicalize();
            texts[static_cast<std::size_t>(row)].push_back(HundredthsText(value));
        }
    }
    return texts;
}

void BM_ExactInverse5x5(benchmark::State& state) {
    const auto texts = CellTexts(5, 5);
    for (auto _ : state) {
        const auto matrix = ExactMatrixFromTexts(texts);
        const auto inverse = ExactInverse(*matrix);
        if (!inverse) {
            state.SkipWithError("the benchmark's matrix is singular");
            return;
        }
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
    const auto texts = CellTexts(5, 6);
    for (auto _ : state) {
        const CExactMatrix reduced = ExactRowReduction(*ExactMatrixFromTexts(texts));
        std::string shown;
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 6; ++column) {
                shown += FractionText(reduced.At(row, column));
            }
        }
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_ExactRowReduction5x6)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
