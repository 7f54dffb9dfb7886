// How long lexigrid-words takes to import 100,000 candidate words into an empty dictionary,
// reported as "ratio_to_parse_and_rewrite": the best import's time over the best parse plus the
// best atomic rewrite of the file it leaves, all measured in the same run, so that a busy
// machine slows both sides alike.

#include "BenchHome.h"
#include "CWordDictionary.h"
#include "CWordsTool.h"
#include "DictionaryGenerator.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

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
    if (setting.Import() != CWordsTool::DONE) {
        state.SkipWithError("the import failed");
        return;
    }
    const std::string bytes = setting.Home().DictionaryBytes();
    const double parse = ParseSeconds(bytes);
    const double rewrite = RewriteSeconds(setting.Home().DictionaryPath().string(), bytes);

    double best = 1e30;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(setting.Home().DictionaryPath());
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
