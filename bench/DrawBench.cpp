// The secret-word draw at level 8 on dictionaries of 1,000 to 1,000,000 words: warm (the file's
// times old enough to trust, so the parsed copy serves) and just after a change (within the two
// seconds in which the file is compared by content), the latter also as a ratio to one read of
// the file's bytes ("ratio_to_read").

#include "DictionaryTiming.h"
#include "CSecretPicker.h"
#include "DictionaryGenerator.h"
#include "TrustedFileTimes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

// Most words in "Word70", so that a million distinct words fit: "Word3" holds only 17,576.
constexpr int kBigGroup = 7;
constexpr double kBigShare = 0.9;

void GivenDictionary(const BenchHome& home, int words)
{
    WriteDictionary(home, DictionaryGenerator(words, kBigGroup, kBigShare).FileText());
}

void Draw()
{
    CString word;
    if (!CSecretPicker::PickFromDictionary(8, word))
        std::abort();
    benchmark::DoNotOptimize(word);
}

void BM_DrawWarm(benchmark::State& state)
{
    const BenchHome home;
    GivenDictionary(home, static_cast<int>(state.range(0)));
    const TrustedFileTimes trusted;
    Draw();
    for (auto _ : state)
        Draw();
}

void BM_DrawJustAfterChange(benchmark::State& state)
{
    const BenchHome home;
    GivenDictionary(home, static_cast<int>(state.range(0)));
    const double read = ReadSeconds(home);
    Draw();
    double total = 0;
    for (auto _ : state) {
        TouchDictionary(home);
        const auto start = Clock::now();
        Draw();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["ratio_to_read"] = total / static_cast<double>(state.iterations()) / read;
    state.counters["read_ms"] = read * 1e3;
}

} // namespace

BENCHMARK(BM_DrawWarm)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawJustAfterChange)->RangeMultiplier(10)->Range(1000, 1000000)->UseManualTime()->Unit(benchmark::kMillisecond);
