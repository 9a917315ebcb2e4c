// Time per call of the core's conversions and calculations, from texts as the
// screens pass them.

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string_view>

#include "core/numeric_text.h"
#include "core/weight_balance.h"

namespace {

using namespace vantrel::core;

// Texts of the shapes the screens hold: echoes, carried results, start texts.
constexpr std::array<std::string_view, 8> kTexts = {"235", "  100", "0 ", "-30", "7.11", "-5.", "32767", "-128.57"};

// Results of the shapes the calculations give.
constexpr std::array<double, 8> kValues = {3496.0 / 492.0,   -5.0,          0.0, 750.0, 6.5, -90000.0 / 700.0,
                                           72000.0 / 1700.0, 4900.0 / 800.0};

void BM_TextToInteger(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextToInteger(kTexts[i]));
        i = (i + 1) % kTexts.size();
    }
}
BENCHMARK(BM_TextToInteger);

void BM_FormatCg(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatCg(kValues[i]));
        i = (i + 1) % kValues.size();
    }
}
BENCHMARK(BM_FormatCg);

void BM_EmptyCg(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(EmptyCg("235", "234", "23", "152"));
    }
}
BENCHMARK(BM_EmptyCg);

void BM_LoadedCg(benchmark::State& state)
{
    const std::array<std::string_view, 7> weights = {"492", "30", "150", "0", "170", "20", "8"};
    const std::array<std::string_view, 7> arms = {"7.11", "24", "-25", "0", "36", "60", "-30 "};
    for (auto _ : state) {
        benchmark::DoNotOptimize(LoadedCg(weights, arms));
    }
}
BENCHMARK(BM_LoadedCg);

} // namespace
