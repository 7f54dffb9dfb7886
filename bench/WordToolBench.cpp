// How long lexigrid-words takes to import 100,000 candidate words into an empty dictionary,
// reported as "ratio_to_parse_and_rewrite": the median over the runs of one import's time over
// the best parse plus the best atomic rewrite of the file it left, measured right after it.

#include "BenchHome.h"
#include "CWordDictionary.h"
#include "CWordsTool.h"
#include "DictionaryGenerator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A private home and a word list of generated words, one a line.
class ImportSetting {
public:
    explicit ImportSetting(int words)
    {
        const DictionaryGenerator generator(words, 3, 0.2);
        std::ofstream list(ListPath(), std::ios::binary);
        for (int group = 0; group < CWordDictionary::GROUP_COUNT; ++group) {
            for (const std::string& word : generator.WordsOf(group))
                list << word << '\n';
        }
    }

    std::filesystem::path ListPath() const { return m_home.Root() / "words.txt"; }
    const BenchHome& Home() const { return m_home; }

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
    BenchHome m_home;
};

void BM_ImportIntoAnEmptyDictionary(benchmark::State& state)
{
    const ImportSetting setting(static_cast<int>(state.range(0)));
    const std::string path = setting.Home().DictionaryPath().string();
    std::vector<double> ratios;
    double importSeconds = 0, baselineSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(path);
        state.ResumeTiming();
        const auto start = Clock::now();
        const int status = setting.Import();
        const double import = std::chrono::duration<double>(Clock::now() - start).count();
        state.PauseTiming();
        if (status != CWordsTool::DONE) {
            state.SkipWithError("the import failed");
            break;
        }
        // The baseline right after each import, so that both see the machine equally busy.
        const std::string bytes = setting.Home().DictionaryBytes();
        const double baseline = ParseSeconds(bytes) + RewriteSeconds(path, bytes);
        ratios.push_back(import / baseline);
        importSeconds += import;
        baselineSeconds += baseline;
        state.ResumeTiming();
    }
    if (ratios.empty())
        return;
    std::sort(ratios.begin(), ratios.end());
    const double runs = static_cast<double>(ratios.size());
    state.counters["ratio_to_parse_and_rewrite"] = ratios[ratios.size() / 2];
    state.counters["import_ms"] = importSeconds / runs * 1e3;
    state.counters["baseline_ms"] = baselineSeconds / runs * 1e3;
    state.counters["words"] = static_cast<double>(CWordDictionary().ListWords().size());
}

} // namespace

BENCHMARK(BM_ImportIntoAnEmptyDictionary)->Arg(100000)->Iterations(5)->Unit(benchmark::kMillisecond);
