// How long lexigrid-words takes to import 100,000 candidate words into an empty dictionary,
// reported as "ratio_to_parse_and_rewrite": the best import's time over the best parse plus the
// best atomic rewrite of the file it leaves, all measured in the same run, so that a busy
// machine slows both sides alike.

#include "CAtomicFileWriter.h"
#include "CProfileDocument.h"
#include "CWordDictionary.h"
#include "CWordsTool.h"
#include "DictionaryGenerator.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// A private XDG data folder and a word list of generated words, one a line.
class ImportSetting {
public:
    explicit ImportSetting(int words)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "lexigrid-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        m_root = pattern;
        setenv("XDG_DATA_HOME", m_root.c_str(), 1);
        setenv("XDG_CONFIG_HOME", m_root.c_str(), 1);
        const DictionaryGenerator generator(words, 3, 0.2);
        std::ofstream list(ListPath(), std::ios::binary);
        for (int group = 0; group < CWordDictionary::GROUP_COUNT; ++group) {
            for (const std::string& word : generator.WordsOf(group))
                list << word << '\n';
        }
    }
    ~ImportSetting() { std::filesystem::remove_all(m_root); }

    std::filesystem::path ListPath() const { return m_root / "words.txt"; }
    std::filesystem::path DictionaryPath() const { return m_root / "lexigrid" / "Lexigrid.dct"; }

    int Import() const
    {
        std::ostringstream out, err;
        const int input = open("/dev/null", O_RDONLY);
        CWordsTool::Console console {out, err, input, false};
        const int status = CWordsTool(console).Run({"import", ListPath().string()});
        close(input);
        return status;
    }

private:
    std::filesystem::path m_root;
};

std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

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

void BM_ImportIntoAnEmptyDictionary(benchmark::State& state)
{
    const ImportSetting setting(static_cast<int>(state.range(0)));
    if (setting.Import() != CWordsTool::DONE) {
        state.SkipWithError("the import failed");
        return;
    }
    const std::string path = setting.DictionaryPath().string();
    const std::string bytes = ReadFileBytes(path);
    const double parse = BestSeconds(7, [&] {
        CProfileDocument document(bytes);
        benchmark::DoNotOptimize(&document);
    });
    const double rewrite = BestSeconds(7, [&] { CAtomicFileWriter::Replace(path, bytes); });

    double best = 1e30;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(setting.DictionaryPath());
        state.ResumeTiming();
        const auto start = Clock::now();
        benchmark::DoNotOptimize(setting.Import());
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["ratio_to_parse_and_rewrite"] = best / (parse + rewrite);
    state.counters["import_ms"] = best * 1e3;
    state.counters["baseline_ms"] = (parse + rewrite) * 1e3;
    state.counters["words"] = CWordDictionary().ListWords().size();
}

} // namespace

BENCHMARK(BM_ImportIntoAnEmptyDictionary)->Arg(100000)->Iterations(5)->Unit(benchmark::kMillisecond);
