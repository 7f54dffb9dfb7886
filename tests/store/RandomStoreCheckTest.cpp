// The random store check: thousands of seeded runs of the store against its plain model
// (RandomStoreRun), each in a fresh XDG home.
//
// A failure prints the run's seed, the step after which the store and the model first disagree,
// what differed, and the run up to there. To run one seed again:
//
//     LEXIGRID_STORE_SEED=1234 build/test/tests/store/store_tests --gtest_filter='RandomStoreCheck*'
//
// LEXIGRID_STORE_RUNS sets how many seeds the shards take together (from seed 1 on, 2000 unless
// set); more runs find rarer faults, and the fuzz target (make fuzz) runs longer still.
#include "RandomStoreRun.h"

#include "TempXdg.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

constexpr int kRuns = 2000;
constexpr int kShards = 8;
constexpr int kMostSteps = 12;

// A generator of its own, so that a seed gives the same run on every machine and library.
class SeededChoices final : public Choices {
public:
    explicit SeededChoices(std::uint64_t seed) : m_state(seed) {}

    std::uint32_t Below(std::uint32_t below) override { return static_cast<std::uint32_t>(Next() % below); }

private:
    // splitmix64
    std::uint64_t Next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    std::uint64_t m_state;
};

long long FromEnvironment(const char* name, long long fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::atoll(value) : fallback;
}

// Every write syncs the file and its folder: in memory, where the system keeps a folder there, a
// run costs microseconds rather than a disk's milliseconds.
std::filesystem::path ScratchBase()
{
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error) && access("/dev/shm", W_OK | X_OK) == 0)
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

// The report of the run of one seed, or nothing when the store and the model agree all along.
std::string RunSeed(std::uint64_t seed)
{
    const TempXdg home(ScratchBase());
    SeededChoices choices(seed);
    RandomStoreRun run(choices, home.SettingsPath(), home.DictionaryPath());
    if (run.Run(1 + static_cast<int>(choices.Below(kMostSteps))))
        return std::string();
    return "seed " + std::to_string(seed) + ", step " + std::to_string(run.FailedStep()) + " (rerun with LEXIGRID_STORE_SEED="
        + std::to_string(seed) + ")\n" + run.Report();
}

} // namespace

// The seeds are shared out among shards, which ctest runs side by side.
class RandomStoreCheck : public ::testing::TestWithParam<int> {};

TEST_P(RandomStoreCheck, EveryRunOfWritesKeepsTheStoreAndThePlainModelAlike)
{
    if (FromEnvironment("LEXIGRID_STORE_SEED", 0) > 0)
        GTEST_SKIP() << "LEXIGRID_STORE_SEED runs one seed, in RandomStoreCheckOneSeed";
    const long long runs = FromEnvironment("LEXIGRID_STORE_RUNS", kRuns);
    for (long long seed = 1 + GetParam(); seed <= runs; seed += kShards) {
        const std::string failure = RunSeed(static_cast<std::uint64_t>(seed));
        ASSERT_TRUE(failure.empty()) << failure;
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, RandomStoreCheck, ::testing::Range(0, kShards));

TEST(RandomStoreCheckOneSeed, TheSeedOfTheEnvironmentRunsAlike)
{
    const long long seed = FromEnvironment("LEXIGRID_STORE_SEED", 0);
    if (seed <= 0)
        GTEST_SKIP() << "set LEXIGRID_STORE_SEED to run one seed";
    const std::string failure = RunSeed(static_cast<std::uint64_t>(seed));
    EXPECT_TRUE(failure.empty()) << failure;
}
