// How long an import of 100,000 candidate words into an empty dictionary takes, as the player
// runs it: the lexigrid-words program started afresh for each import, its wall-clock time from
// start to exit. "ratio_to_parse_and_rewrite" is the best import over the best parse plus the
// best atomic rewrite of the file it leaves, measured in this process in the same run, before the
// imports and between each two of them, so that the baseline meets the machine as the imports do
// (this VM's speed drifts within minutes): the best on both sides, since a busy machine only ever
// adds time. "import_ms" is the median import.

#include "BenchHome.h"
#include "CWordDictionary.h"
#include "DictionaryGenerator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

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

    // Runs the program on the list, its output thrown away; true when it added words.
    bool Import() const
    {
        const std::string list = ListPath().string();
        char* const argv[] = {const_cast<char*>(LEXIGRID_WORDS_PROGRAM), const_cast<char*>("import"),
                              const_cast<char*>(list.c_str()), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
        pid_t child = 0;
        const bool started = posix_spawn(&child, LEXIGRID_WORDS_PROGRAM, &actions, nullptr, argv, environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        return started && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    BenchHome m_home;
};

void BM_ImportIntoAnEmptyDictionary(benchmark::State& state)
{
    const ImportSetting setting(static_cast<int>(state.range(0)));
    const std::string path = setting.Home().DictionaryPath().string();
    if (!setting.Import()) {
        state.SkipWithError("the import failed");
        return;
    }
    const auto bytes = std::make_shared<const std::string>(setting.Home().DictionaryBytes());
    double parse = ParseSeconds(bytes);
    double rewrite = RewriteSeconds(path, *bytes);
    std::vector<double> imports;
    for (auto _ : state) {
        state.PauseTiming();
        parse = std::min(parse, ParseSeconds(bytes, 1));
        rewrite = std::min(rewrite, RewriteSeconds(path, *bytes, 1));
        std::filesystem::remove(path);
        state.ResumeTiming();
        const auto start = Clock::now();
        const bool imported = setting.Import();
        imports.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        if (!imported) {
            state.SkipWithError("the import failed");
            return;
        }
    }
    const double baseline = parse + rewrite;
    std::sort(imports.begin(), imports.end());
    const double median = imports[imports.size() / 2];
    state.counters["ratio_to_parse_and_rewrite"] = imports.front() / baseline;
    state.counters["import_ms"] = median * 1e3;
    state.counters["baseline_ms"] = baseline * 1e3;
    state.counters["words"] = static_cast<double>(CWordDictionary().ListWords().size());
}

} // namespace

BENCHMARK(BM_ImportIntoAnEmptyDictionary)->Arg(100000)->Iterations(9)->Unit(benchmark::kMillisecond);
