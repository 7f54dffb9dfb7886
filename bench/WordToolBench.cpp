// The word tool's import as the player runs it: the lexigrid-words program started afresh for each
// import. BM_ImportSystemWordList fills an empty dictionary from the system word list;
// "ratio_to_parse_and_rewrite" is the best import (wall clock from start to exit) over the best
// parse plus the best atomic rewrite of the file it leaves, measured in this process in the same
// run, before the imports and between each two of them, so that the baseline meets the machine as
// the imports do: the best on both sides, since a busy machine only ever adds time. "import_ms" is
// the median import. BM_ImportAgain imports a list of generated words a second time, when all of
// them are stored: "peak_per_dictionary_byte" is the program's peak resident memory over the
// dictionary file's size.

#include "BenchHome.h"
#include "CWordDictionary.h"
#include "DictionaryGenerator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// What an import reads when it is given no list.
constexpr const char* kSystemWordList = "/usr/share/dict/words";
// What measures a program's peak memory (Debian's package time).
constexpr const char* kTimeProgram = "/usr/bin/time";

// A private home and the word list an import reads.
class ImportSetting {
public:
    explicit ImportSetting(std::filesystem::path list) : m_list(std::move(list)) {}
    // A list of this many generated words, one a line.
    explicit ImportSetting(int words) : m_list(m_home.Root() / "words.txt")
    {
        const DictionaryGenerator generator(words, 3, 0.2);
        std::ofstream list(m_list, std::ios::binary);
        for (int group = 0; group < CWordDictionary::GROUP_COUNT; ++group) {
            for (const std::string& word : generator.WordsOf(group))
                list << word << '\n';
        }
    }

    const BenchHome& Home() const { return m_home; }

    // Runs the program on the list, its output thrown away; true when it exited with the status
    // expected (0: it added words). peakKiB, when given, gets the program's peak resident memory,
    // as /usr/bin/time reports it: a child of this process would count this process's pages too.
    bool Import(int expectedStatus = 0, long* peakKiB = nullptr) const
    {
        const std::string program = LEXIGRID_WORDS_PROGRAM;
        const std::string list = m_list.string();
        const std::string peakFile = (m_home.Root() / "peak.txt").string();
        std::vector<std::string> args = {program, "import", list};
        if (peakKiB)
            args.insert(args.begin(), {kTimeProgram, "-f", "%M", "-o", peakFile});
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
        pid_t child = 0;
        const bool started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        const bool ended = started && waitpid(child, &status, 0) == child;
        if (peakKiB && !ReadPeak(peakFile, *peakKiB))
            return false;
        return ended && WIFEXITED(status) && WEXITSTATUS(status) == expectedStatus;
    }

private:
    // The figure is the file's last word: a line that tells the exit status may come before it.
    static bool ReadPeak(const std::string& file, long& peakKiB)
    {
        std::ifstream in(file);
        std::string word;
        std::string last;
        while (in >> word)
            last = word;
        peakKiB = std::atol(last.c_str());
        return peakKiB > 0;
    }

    BenchHome m_home;
    std::filesystem::path m_list;
};

void BM_ImportSystemWordList(benchmark::State& state)
{
    if (!std::filesystem::exists(kSystemWordList)) {
        state.SkipWithError("no system word list");
        return;
    }
    const ImportSetting setting(kSystemWordList);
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
    state.counters["ratio_to_parse_and_rewrite"] = imports.front() / baseline;
    state.counters["import_ms"] = imports[imports.size() / 2] * 1e3;
    state.counters["baseline_ms"] = baseline * 1e3;
    state.counters["words"] = static_cast<double>(CWordDictionary().ListWords().size());
}

void BM_ImportAgain(benchmark::State& state)
{
    if (!std::filesystem::exists(kTimeProgram)) {
        state.SkipWithError("no /usr/bin/time");
        return;
    }
    const ImportSetting setting(static_cast<int>(state.range(0)));
    if (!setting.Import()) {
        state.SkipWithError("the first import failed");
        return;
    }
    long peakKiB = 0;
    for (auto _ : state) {
        long peak = 0;
        if (!setting.Import(1, &peak)) {
            state.SkipWithError("the second import did not find every word stored");
            return;
        }
        peakKiB = std::max(peakKiB, peak);
    }
    const double dictionaryBytes = static_cast<double>(std::filesystem::file_size(setting.Home().DictionaryPath()));
    state.counters["peak_per_dictionary_byte"] = static_cast<double>(peakKiB) * 1024 / dictionaryBytes;
    state.counters["peak_MiB"] = static_cast<double>(peakKiB) / 1024;
    state.counters["dictionary_MiB"] = dictionaryBytes / (1 << 20);
}

} // namespace

BENCHMARK(BM_ImportSystemWordList)->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportAgain)->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond);
