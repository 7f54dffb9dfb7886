// How the dictionary's operations compare with parsing or rewriting its file once, on
// dictionaries of 1,000, 10,000 and 100,000 words. Each reports "ratio_to_parse" or
// "ratio_to_rewrite": its own time over the best of several parses or rewrites in the same run.

#include "CAtomicFileWriter.h"
#include "CProfileDocument.h"
#include "CWordDictionary.h"
#include "DictionaryGenerator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBigGroup = 3; // "Word50"

// A private XDG data folder holding the generated dictionary, for one benchmark.
class BenchDictionary {
public:
    BenchDictionary(int words, double bigShare) : m_generator(words, kBigGroup, bigShare)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "lexigrid-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        m_root = pattern;
        setenv("XDG_DATA_HOME", m_root.c_str(), 1);
        setenv("XDG_CONFIG_HOME", m_root.c_str(), 1);
        std::filesystem::create_directories(m_root / "lexigrid");
        std::ofstream(Path(), std::ios::binary) << m_generator.FileText();
    }
    ~BenchDictionary() { std::filesystem::remove_all(m_root); }

    std::filesystem::path Path() const { return m_root / "lexigrid" / "Lexigrid.dct"; }
    std::string Bytes() const
    {
        std::ifstream in(Path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    DictionaryGenerator& Generator() { return m_generator; }

private:
    DictionaryGenerator m_generator;
    std::filesystem::path m_root;
};

template <typename Body>
double BestSeconds(int repeats, Body body)
{
    double best = 1e30;
    for (int i = 0; i < repeats; ++i) {
        const auto start = Clock::now();
        body();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

// One parse of the file's bytes, already in memory.
double ParseSeconds(const BenchDictionary& dictionary)
{
    const std::string bytes = dictionary.Bytes();
    return BestSeconds(7, [&] {
        CProfileDocument document(bytes);
        benchmark::DoNotOptimize(&document);
    });
}

// One rewrite of the file: its text written to a temporary file, flushed and renamed into place.
double RewriteSeconds(const BenchDictionary& dictionary)
{
    const std::string bytes = dictionary.Bytes();
    const std::string path = dictionary.Path().string();
    return BestSeconds(7, [&] { CAtomicFileWriter::Replace(path, bytes); });
}

void Report(benchmark::State& state, const char* name, double total, double baseline)
{
    const double each = total / static_cast<double>(state.iterations());
    state.counters[name] = each / baseline;
    state.counters["baseline_ms"] = baseline * 1e3;
}

void BM_ListWords(benchmark::State& state)
{
    BenchDictionary dictionary(static_cast<int>(state.range(0)), 0.2);
    const double parse = ParseSeconds(dictionary);
    const CWordDictionary words;
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(words.ListWords());
        total += std::chrono::duration<double>(Clock::now() - start).count();
    }
    Report(state, "ratio_to_parse", total, parse);
}

void BM_FindSlot(benchmark::State& state)
{
    BenchDictionary dictionary(static_cast<int>(state.range(0)), 0.2);
    const double parse = ParseSeconds(dictionary);
    // The last word of the biggest group: the longest walk.
    const std::string word = dictionary.Generator().WordsOf(kBigGroup).back();
    const CWordDictionary words;
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(words.FindSlot(word.c_str()));
        total += std::chrono::duration<double>(Clock::now() - start).count();
    }
    Report(state, "ratio_to_parse", total, parse);
}

void BM_AddWord(benchmark::State& state)
{
    BenchDictionary dictionary(static_cast<int>(state.range(0)), 0.2);
    const double rewrite = RewriteSeconds(dictionary);
    CWordDictionary words;
    double total = 0;
    for (auto _ : state) {
        const std::string word = dictionary.Generator().FreshWord(kBigGroup);
        const auto start = Clock::now();
        words.AddWord(word.c_str());
        total += std::chrono::duration<double>(Clock::now() - start).count();
    }
    Report(state, "ratio_to_rewrite", total, rewrite);
}

// Deletes the first word of the biggest group (a fifth of the dictionary: 20,000 of 100,000
// words), so every later word moves down a slot; the word is added back, untimed, at the end.
void BM_DeleteFirstWordOfBigGroup(benchmark::State& state)
{
    BenchDictionary dictionary(static_cast<int>(state.range(0)), 0.2);
    const double rewrite = RewriteSeconds(dictionary);
    CWordDictionary words;
    const CString groupKey = CWordDictionary::GroupKeyAt(kBigGroup);
    double total = 0;
    for (auto _ : state) {
        const CString first = words.GetWord(groupKey, 1, "*");
        const auto start = Clock::now();
        benchmark::DoNotOptimize(words.DeleteWord(first));
        total += std::chrono::duration<double>(Clock::now() - start).count();
        words.AddWord(first);
    }
    state.counters["group_size"] = words.GetCount(groupKey);
    Report(state, "ratio_to_rewrite", total, rewrite);
}

} // namespace

BENCHMARK(BM_ListWords)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindSlot)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddWord)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteFirstWordOfBigGroup)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
