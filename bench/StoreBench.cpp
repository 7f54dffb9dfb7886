// How the dictionary's operations compare with parsing or rewriting its file once, on dictionaries
// of 1,000 to 1,000,000 words and on 60 MiB of empty lines. Each reports "ratio_to_parse" or
// "ratio_to_rewrite" (its best time over the best of several parses or rewrites of the same file in
// the same run: the best on both sides, since a busy machine only ever adds time, to either) and
// "peak_per_file_byte": the most heap it held at once beyond what was held before it, over the
// file's size. A cold ListWords also reports "ratio_to_python": its best time over the best of a
// plain Python read + split + dict of the same file, when python3 is there. The time column is
// the mean of the runs, as the library gives it.

#include "BenchHome.h"
#include "CAtomicFileWriter.h"
#include "CProfileCache.h"
#include "CProfileDocument.h"
#include "CProfileLocation.h"
#include "CProfileSnapshot.h"
#include "CWordDictionary.h"
#include "DictionaryGenerator.h"
#include "HeapCounter.h"
#include "TrustedFileTimes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBigGroup = 3; // "Word50"
constexpr double kBigShare = 0.2;
// The argument that stands for a dictionary file of 60 MiB of empty lines instead of words.
constexpr int kEmptyLines = 0;
constexpr std::size_t kEmptyLinesBytes = std::size_t(60) << 20;

// The generated dictionaries, made once per size for the whole run.
DictionaryGenerator& GeneratorOf(int words)
{
    static std::map<int, std::unique_ptr<DictionaryGenerator>> generators;
    auto& generator = generators[words];
    if (!generator)
        generator = std::make_unique<DictionaryGenerator>(words, kBigGroup, kBigShare);
    return *generator;
}

std::string FileTextOf(int words)
{
    return words == kEmptyLines ? std::string(kEmptyLinesBytes, '\n') : GeneratorOf(words).FileText();
}

// A private XDG data folder holding the dictionary file, for one benchmark.
class BenchDictionary {
public:
    explicit BenchDictionary(int words) { std::ofstream(Path(), std::ios::binary) << FileTextOf(words); }

    std::filesystem::path Path() const { return m_home.DictionaryPath(); }
    std::string Bytes() const { return m_home.DictionaryBytes(); }
    double Size() const { return static_cast<double>(std::filesystem::file_size(Path())); }

    // The next read finds nothing cached, as in a fresh process: the cache drops a file it sees missing.
    void ForgetCached() const
    {
        const std::string path = Path().string();
        std::rename(path.c_str(), (path + ".away").c_str());
        CProfileSnapshot snapshot(CProfileLocation::DICTIONARY_FILE);
        std::rename((path + ".away").c_str(), path.c_str());
    }

private:
    BenchHome m_home;
};

// The best of the parses of the file's bytes, already in memory: five before the runs, and one
// between each two of them, so that the baseline meets the machine as the runs do (this VM's speed
// drifts within minutes).
class ParseBaseline {
public:
    explicit ParseBaseline(const BenchDictionary& dictionary)
        : m_bytes(std::make_shared<const std::string>(dictionary.Bytes())), m_best(Parses(5))
    {
    }

    void Between() { m_best = std::min(m_best, Parses(1)); }
    double Best() const { return m_best; }

private:
    double Parses(int repeats) const { return ParseSeconds(m_bytes, repeats); }

    std::shared_ptr<const std::string> m_bytes;
    double m_best;
};

// One rewrite of the file: its text written to a temporary file, flushed and renamed into place.
double RewriteSeconds(const BenchDictionary& dictionary, int repeats = 3)
{
    return ::RewriteSeconds(dictionary.Path().string(), dictionary.Bytes(), repeats);
}

// A rewrite between the runs of a writing benchmark, so that its baseline meets the machine as
// the runs do (this VM's speed drifts within minutes): the best of them and of those before.
// The file is read once more afterwards, untimed, so that the next run does not compare it.
void RewriteBetweenRuns(const BenchDictionary& dictionary, double& best)
{
    best = std::min(best, RewriteSeconds(dictionary, 1));
    const CProfileSnapshot reread(CProfileLocation::DICTIONARY_FILE);
    benchmark::DoNotOptimize(reread.KeyCount("Word"));
}

// The read that the next change starts with, timed with the change so that any work a write
// leaves to it counts; after this process's own write it is one stat.
void ReadAsTheNextChangeDoes()
{
    const CProfileSnapshot next = CProfileSnapshot::BeforeWriting(CProfileLocation::DICTIONARY_FILE);
    benchmark::DoNotOptimize(next.KeyCount("Word"));
}

// A plain Python read + split + dict of the file, timed inside the interpreter; 0 without python3.
double PythonSeconds(const BenchDictionary& dictionary)
{
    const std::string command = "python3 -c \"import sys, time\n"
                                "t = time.perf_counter()\n"
                                "text = open(sys.argv[1]).read()\n"
                                "d = dict(line.split('=', 1) for line in text.split('\\n') if '=' in line)\n"
                                "print(time.perf_counter() - t)\" "
        + dictionary.Path().string() + " 2>/dev/null";
    double best = 0;
    for (int i = 0; i < 3; ++i) {
        FILE* python = popen(command.c_str(), "r");
        if (!python)
            return 0;
        double seconds = 0;
        const bool read = std::fscanf(python, "%lf", &seconds) == 1;
        if (pclose(python) != 0 || !read)
            return 0;
        best = best == 0 ? seconds : std::min(best, seconds);
    }
    return best;
}

// Times one run of body for the benchmark's manual clock and notes the heap it took at its peak.
class Measure {
public:
    explicit Measure(benchmark::State& state) : m_state(state) {}

    template <typename Body>
    void Run(Body body)
    {
        const std::size_t before = HeapCounter::Current();
        HeapCounter::Reset();
        const auto start = Clock::now();
        body();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        m_peak = std::max(m_peak, HeapCounter::Peak() - before);
        m_best = std::min(m_best, seconds);
        m_state.SetIterationTime(seconds);
    }

    void Report(const char* name, double baseline, double fileBytes)
    {
        m_state.counters[name] = m_best / baseline;
        m_state.counters["baseline_ms"] = baseline * 1e3;
        m_state.counters["peak_per_file_byte"] = static_cast<double>(m_peak) / fileBytes;
        m_state.counters["file_MiB"] = fileBytes / (1 << 20);
    }
    double Best() const { return m_best; }

private:
    benchmark::State& m_state;
    double m_best = 1e30;
    std::size_t m_peak = 0;
};

void BM_ListWordsCold(benchmark::State& state)
{
    const int words = static_cast<int>(state.range(0));
    BenchDictionary dictionary(words);
    ParseBaseline parse(dictionary);
    const double python = words == kEmptyLines ? 0 : PythonSeconds(dictionary);
    const CWordDictionary dictionaryFile;
    Measure measure(state);
    for (auto _ : state) {
        parse.Between();
        dictionary.ForgetCached();
        measure.Run([&] { benchmark::DoNotOptimize(dictionaryFile.ListWords()); });
    }
    measure.Report("ratio_to_parse", parse.Best(), dictionary.Size());
    if (python > 0)
        state.counters["ratio_to_python"] = measure.Best() / python;
}

// The store's own part of a cold read: the file read and parsed, nothing listed.
void BM_ReadCold(benchmark::State& state)
{
    BenchDictionary dictionary(static_cast<int>(state.range(0)));
    ParseBaseline parse(dictionary);
    Measure measure(state);
    for (auto _ : state) {
        parse.Between();
        dictionary.ForgetCached();
        measure.Run([&] {
            const CProfileSnapshot snapshot(CProfileLocation::DICTIONARY_FILE);
            benchmark::DoNotOptimize(snapshot.KeyCount("Word"));
        });
    }
    measure.Report("ratio_to_parse", parse.Best(), dictionary.Size());
}

void BM_ListWordsWarm(benchmark::State& state)
{
    BenchDictionary dictionary(static_cast<int>(state.range(0)));
    ParseBaseline parse(dictionary);
    const CWordDictionary dictionaryFile;
    benchmark::DoNotOptimize(dictionaryFile.ListWords());
    // A file changed within the last two seconds is compared by content on every read.
    const TrustedFileTimes trusted;
    Measure measure(state);
    for (auto _ : state) {
        parse.Between();
        measure.Run([&] { benchmark::DoNotOptimize(dictionaryFile.ListWords()); });
    }
    measure.Report("ratio_to_parse", parse.Best(), dictionary.Size());
}

// Every key of section "Word" visited once in file order, the file cached: the walk that a
// listing of the whole dictionary makes.
void BM_ForEachWordKeyWarm(benchmark::State& state)
{
    BenchDictionary dictionary(static_cast<int>(state.range(0)));
    ParseBaseline parse(dictionary);
    CProfileSnapshot(CProfileLocation::DICTIONARY_FILE).KeyCount("Word");
    // A file changed within the last two seconds is compared by content on every read.
    const TrustedFileTimes trusted;
    Measure measure(state);
    for (auto _ : state) {
        parse.Between();
        measure.Run([&] {
            std::string failure;
            const auto document = CProfileCache::Load(CProfileLocation::PathOf(CProfileLocation::DICTIONARY_FILE), failure);
            std::size_t letters = 0;
            document->ForEachKey("Word", [&](std::string_view, std::string_view value) { letters += value.size(); });
            benchmark::DoNotOptimize(letters);
        });
    }
    measure.Report("ratio_to_parse", parse.Best(), dictionary.Size());
}

void BM_FindSlot(benchmark::State& state)
{
    const int words = static_cast<int>(state.range(0));
    BenchDictionary dictionary(words);
    ParseBaseline parse(dictionary);
    // The last word of the biggest group: the longest walk.
    const std::string word = GeneratorOf(words).WordsOf(kBigGroup).back();
    const CWordDictionary dictionaryFile;
    Measure measure(state);
    for (auto _ : state) {
        parse.Between();
        measure.Run([&] { benchmark::DoNotOptimize(dictionaryFile.FindSlot(word.c_str())); });
    }
    measure.Report("ratio_to_parse", parse.Best(), dictionary.Size());
}

void BM_AddWord(benchmark::State& state)
{
    const int words = static_cast<int>(state.range(0));
    BenchDictionary dictionary(words);
    double rewrite = RewriteSeconds(dictionary);
    DictionaryGenerator fresh(0, kBigGroup, 0);
    CWordDictionary dictionaryFile;
    Measure measure(state);
    for (auto _ : state) {
        RewriteBetweenRuns(dictionary, rewrite);
        // Words of another seed may already be stored; AddWord files them again all the same.
        const std::string word = words == kEmptyLines ? fresh.FreshWord(kBigGroup) : GeneratorOf(words).FreshWord(kBigGroup);
        measure.Run([&] {
            dictionaryFile.AddWord(word.c_str());
            ReadAsTheNextChangeDoes();
        });
    }
    measure.Report("ratio_to_rewrite", rewrite, dictionary.Size());
}

// Deletes the first word of the biggest group (a fifth of the dictionary: 200,000 of 1,000,000
// words), so every later word moves down a slot; the word is added back, untimed, at the end.
void BM_DeleteFirstWordOfBigGroup(benchmark::State& state)
{
    BenchDictionary dictionary(static_cast<int>(state.range(0)));
    double rewrite = RewriteSeconds(dictionary);
    CWordDictionary dictionaryFile;
    const CString groupKey = CWordDictionary::GroupKeyAt(kBigGroup);
    Measure measure(state);
    for (auto _ : state) {
        RewriteBetweenRuns(dictionary, rewrite);
        const CString first = dictionaryFile.GetWord(groupKey, 1, "*");
        measure.Run([&] {
            benchmark::DoNotOptimize(dictionaryFile.DeleteWord(first));
            ReadAsTheNextChangeDoes();
        });
        dictionaryFile.AddWord(first);
    }
    state.counters["group_size"] = dictionaryFile.GetCount(groupKey);
    measure.Report("ratio_to_rewrite", rewrite, dictionary.Size());
}

// 1,000 to 100,000 words as often as the library likes; 1,000,000 words and 60 MiB of empty
// lines (argument 0) a few times only.
void Sizes(benchmark::internal::Benchmark* bench)
{
    bench->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime();
}
void LargeSizes(benchmark::internal::Benchmark* bench)
{
    bench->Arg(1000000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
}
void EmptyLines(benchmark::internal::Benchmark* bench)
{
    bench->Arg(kEmptyLines)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
}

} // namespace

BENCHMARK(BM_ListWordsCold)->Apply(Sizes);
BENCHMARK(BM_ListWordsCold)->Apply(LargeSizes);
BENCHMARK(BM_ListWordsCold)->Apply(EmptyLines);
BENCHMARK(BM_ReadCold)->Apply(Sizes);
BENCHMARK(BM_ReadCold)->Apply(LargeSizes);
BENCHMARK(BM_ReadCold)->Apply(EmptyLines);
BENCHMARK(BM_ListWordsWarm)->Apply(Sizes);
BENCHMARK(BM_ListWordsWarm)->Apply(LargeSizes);
BENCHMARK(BM_ForEachWordKeyWarm)->Apply(Sizes);
BENCHMARK(BM_ForEachWordKeyWarm)->Apply(LargeSizes);
BENCHMARK(BM_FindSlot)->Apply(Sizes);
BENCHMARK(BM_FindSlot)->Apply(LargeSizes);
BENCHMARK(BM_AddWord)->Apply(Sizes);
BENCHMARK(BM_AddWord)->Apply(LargeSizes);
BENCHMARK(BM_AddWord)->Apply(EmptyLines);
BENCHMARK(BM_DeleteFirstWordOfBigGroup)->Apply(Sizes);
BENCHMARK(BM_DeleteFirstWordOfBigGroup)->Apply(LargeSizes);
