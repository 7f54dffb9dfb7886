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
#include "SeededChoices.h"

#include "FailingRenames.h"
#include "TempXdg.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr int kRuns = 2000;
constexpr int kShards = 8;
constexpr int kMostSteps = 12;

long long FromEnvironment(const char* name, long long fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::atoll(value) : fallback;
}

// The report of the run of one seed, or nothing when the store and the model agree all along.
std::string RunSeed(std::uint64_t seed)
{
    const TempXdg home(TempXdg::InMemoryBase());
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

// A store whose writes all fail, as on a full disk, no longer agrees with the model: the run
// stops at the first step that should have written, and names the file that differs.
TEST(RandomStoreCheckCanFail, AStoreThatCannotWriteIsReportedAtTheFirstStepThatWrites)
{
    const TempXdg home(TempXdg::InMemoryBase());
    SeededChoices choices(1);
    RandomStoreRun run(choices, home.SettingsPath(), home.DictionaryPath());
    const FailingRenames failing;
    EXPECT_FALSE(run.Run(kMostSteps));
    EXPECT_GE(run.FailedStep(), 1);
    EXPECT_NE(run.Report().find("Lexigrid.dct differs from the model"), std::string::npos) << run.Report();
}
