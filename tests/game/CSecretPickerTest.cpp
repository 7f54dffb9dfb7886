/*
 * Checks how CSecretPicker draws a secret word, first from a dictionary file in a temporary home
 * and then from its built-in list. The dictionary tests write a file with known counts and
 * self-describing words, fix the drawn number with ScopedDraw or the time with ScopedClock, and
 * compare the picked word with the one worked out by hand. Both overrides last as long as their
 * scoped object lives, so they must be created before the pick. The built-in tests need no file
 * and compare draws with s_builtInWords itself.
 */
#include "CSecretPicker.h"

#include "CWordDictionary.h"
#include "FileBytes.h"
#include "TempXdg.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

class SecretPickerTest : public ::testing::Test {
protected:
    // Stores counts[g] words in group g; the text of a word names its group and slot ("g2s7").
    void GivenCounts(const std::vector<int>& counts, int missingSlotOfGroup1 = 0)
    {
        // The counts and the words gather in separate strings because their loops are interleaved
        // while the file needs one section after the other. The vector must hold at least
        // GROUP_COUNT entries, as the index is not checked. A zero or negative count is still
        // written, but no words follow it.
        std::string number = "[Number]\n";
        std::string words = "[Word]\n";
        for (int group = 0; group < CWordDictionary::GROUP_COUNT; ++group) {
            const std::string key = CWordDictionary::GroupKeyAt(group).str();
            number += key + "=" + std::to_string(counts[static_cast<std::size_t>(group)]) + "\n";
            for (int slot = 1; slot <= counts[static_cast<std::size_t>(group)]; ++slot) {
                // The slot is left out while the count still includes it, which makes a gap below
                // the count. Slots start at 1, so the default of 0 leaves no gap.
                if (group == 1 && slot == missingSlotOfGroup1)
                    continue;
                words += key + std::to_string(slot) + "=" + Label(group, slot) + "\n";
            }
        }
        WriteBytes(m_home.DictionaryPath(), number + words);
    }
    static std::string Label(int group, int slot) { return "g" + std::to_string(group) + "s" + std::to_string(slot); }
    static CString DrawWith(int value, int level)
    {
        // The fixed draw ends with this function, so calls in a loop do not affect one another. A
        // refused pick is reported without stopping the test, since a function that returns a
        // value cannot use the ASSERT macros.
        const CSecretPicker::ScopedDraw draw([value] { return value; });
        CString word = "untouched";
        EXPECT_TRUE(CSecretPicker::PickFromDictionary(level, word));
        return word;
    }

    TempXdg m_home;
};

// At level 2 the pool is groups 0 to 2, which makes 5 + 6 + 7 = 18 words. Different sizes make a
// mix-up of two groups visible.
const std::vector<int> kCounts567 = {5, 6, 7, 5, 5, 5, 5, 5, 5};

} // namespace

TEST_F(SecretPickerTest, TheDrawnValueChoosesGroupAndSlotInOrder)
{
    GivenCounts(kCounts567);
    // The rows sit on the group borders. 4 is the last of the five words of group 0, 5 starts
    // group 1, 10 - 5 = 5 gives its sixth slot, and 11 starts group 2.
    const struct {
        int r;
        const char* word;
    } cases[] = {
        {0, "g0s1"}, {4, "g0s5"}, {5, "g1s1"}, {10, "g1s6"}, {11, "g2s1"}, {17, "g2s7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DrawWith(c.r, 2), c.word) << "r = " << c.r;
        // Adding whole pools of 18 must not change the word, since the value is taken modulo the
        // pool size.
        EXPECT_EQ(DrawWith(c.r + 18 * 1000, 2), c.word) << "value = " << c.r + 18 * 1000;
    }
    // The remainder 7 passes the five words of group 0 and leaves 2, which is the third slot of
    // group 1.
    EXPECT_EQ(DrawWith(32767, 2), "g1s3"); // 32767 mod 18 = 7
}

TEST_F(SecretPickerTest, EveryPositionOfThePoolCanBeDrawnAndNoOther)
{
    GivenCounts(kCounts567);
    std::set<std::string> drawn;
    // 200 values go round the pool of 18 eleven times, so each position comes up, and a word from
    // outside the pool would show as an extra entry in the set.
    for (int value = 0; value < 200; ++value)
        drawn.insert(DrawWith(value, 2).str());
    std::set<std::string> pool;
    for (int group = 0; group <= 2; ++group) {
        for (int slot = 1; slot <= kCounts567[static_cast<std::size_t>(group)]; ++slot)
            pool.insert(Label(group, slot));
    }
    EXPECT_EQ(drawn, pool);
}

TEST_F(SecretPickerTest, LevelZeroDrawsOnlyThreeLetterGroupWords)
{
    GivenCounts({8, 9, 9, 9, 9, 9, 9, 9, 9});
    // Two characters are enough to tell the groups apart, because their numbers have one digit.
    for (int value = 0; value < 100; ++value)
        EXPECT_EQ(DrawWith(value, 0).Left(2), "g0") << value;
}

TEST_F(SecretPickerTest, AThinGroupOutsideTheLevelStillSendsTheDrawToTheBuiltInList)
{
    // Level 0 needs group 0 alone, yet a count below 5 in the last group refuses the whole
    // dictionary. The counts of exactly 5 in the other tests are accepted.
    for (const int thin : {4, 0, -5}) {
        GivenCounts({100, 100, 100, 100, 100, 100, 100, 100, thin});
        CString word = "untouched";
        // The value 3 would point at an existing word of group 0, so the refusal cannot come from
        // the draw. The output word must stay untouched on refusal.
        const CSecretPicker::ScopedDraw draw([] { return 3; });
        EXPECT_FALSE(CSecretPicker::PickFromDictionary(0, word)) << thin;
        EXPECT_EQ(word, "untouched");
    }
}

TEST_F(SecretPickerTest, WithoutADictionaryTheBuiltInListIsUsed)
{
    CString word = "untouched";
    EXPECT_FALSE(CSecretPicker::PickFromDictionary(8, word));
    EXPECT_EQ(word, "untouched");
}

TEST_F(SecretPickerTest, ASlotMissingBelowTheCountYieldsWrong)
{
    GivenCounts({5, 10, 5, 5, 5, 5, 5, 5, 5}, 7);
    // Value 11 passes the 5 words of group 0 and leaves 6, the missing slot 7. The pick still
    // succeeds, with the text "wrong". Value 10 finds its neighbour, slot 6.
    EXPECT_EQ(DrawWith(5 + 6, 1), "wrong");
    EXPECT_EQ(DrawWith(5 + 5, 1), "g1s6");
}

TEST_F(SecretPickerTest, AChangeToTheFileDuringTheDrawDoesNotMixItsVersions)
{
    GivenCounts(kCounts567);
    // The file changes between the counts and the word: a bigger first group, words renamed.
    const CSecretPicker::ScopedDraw draw([this] {
        WriteBytes(m_home.DictionaryPath(), "[Number]\nWord3=50\n[Word]\nWord35=changed\nWord310=changed\n");
        return 10;
    });
    CString word;
    ASSERT_TRUE(CSecretPicker::PickFromDictionary(2, word));
    EXPECT_EQ(word, "g1s6") << "the word the counts read before the change point at";
    // The changed file has a count for one group alone, so this pick is refused. It also proves
    // that the callback really replaced the file.
    ASSERT_FALSE(CSecretPicker::PickFromDictionary(2, word)) << "the next draw reads the changed file";
}

TEST_F(SecretPickerTest, TwoDrawsInTheSameSecondYieldTheSameWord)
{
    GivenCounts({50, 50, 50, 50, 50, 50, 50, 50, 50});
    std::set<std::string> words;
    for (std::time_t second = 1700000000; second < 1700000040; ++second) {
        // With the clock held, two picks see the same second and must agree.
        const CSecretPicker::ScopedClock clock([second] { return second; });
        CString first, again;
        ASSERT_TRUE(CSecretPicker::PickFromDictionary(8, first));
        ASSERT_TRUE(CSecretPicker::PickFromDictionary(8, again));
        EXPECT_EQ(first, again);
        EXPECT_EQ(CSecretPicker::PickBuiltIn(8), CSecretPicker::PickBuiltIn(8));
        words.insert(first.str());
    }
    // 40 seconds must give more than 20 different words out of 450, so that a generator stuck on a
    // few words fails.
    EXPECT_GT(words.size(), std::size_t(20));
}

TEST(SecretPickerBuiltIn, TheBuiltInListHoldsTheNinetyWordsInOrder)
{
    // There are ten words to a row, one row per level. "memory" stands twice in the seventh row,
    // at indexes 61 and 63. The space at the end matches the one the loop below adds after the
    // last word.
    const char* expected =
        "cry pen dry her run fly ban pan sin bay "
        "four five time game void play chip show year dump "
        "test pull tool boon week that well deer kill bass "
        "eight sixer table fable story cheap swamp drain phone rhyme "
        "seven three state digit which event staff usual skill excel "
        "string thread device handle insert visual square answer action campus "
        "system memory inside memory cannot become extend vacuum better reveal "
        "include bracket specify complex another outline problem graphic consume exploit "
        "example deviate however because element already service prepare recruit through ";
    std::string listed;
    for (const char* word : CSecretPicker::s_builtInWords)
        listed += std::string(word) + " ";
    EXPECT_EQ(listed, expected);
}

TEST(SecretPickerBuiltIn, ALevelDrawsFromItsFirstTenWordsPerLevel)
{
    for (const int level : {0, 3, 8}) {
        // The draws are counted, not just collected, because at level 8 the pool holds "memory"
        // twice and a set would hide that.
        std::map<std::string, int> drawn;
        for (int value = 0; value < 10 * (level + 1); ++value) {
            const CSecretPicker::ScopedDraw draw([value] { return value; });
            ++drawn[CSecretPicker::PickBuiltIn(level).str()];
        }
        std::map<std::string, int> pool;
        for (int index = 0; index < 10 * (level + 1); ++index)
            ++pool[CSecretPicker::s_builtInWords[index]];
        EXPECT_EQ(drawn, pool) << "level " << level;
    }
    const CSecretPicker::ScopedDraw draw([] { return 32767; });
    // Both remainders are 7, since 32767 = 3276 * 10 + 7 = 364 * 90 + 7, so both levels give the
    // eighth word.
    EXPECT_STREQ(CSecretPicker::PickBuiltIn(0), CSecretPicker::s_builtInWords[32767 % 10]);
    EXPECT_STREQ(CSecretPicker::PickBuiltIn(8), CSecretPicker::s_builtInWords[32767 % 90]);
}

TEST(SecretPickerBuiltIn, MemoryIsTwiceAsLikelyAsAnyOtherWordFromLevelSixOn)
{
    for (const int level : {6, 7, 8}) {
        std::map<std::string, int> drawn;
        const int poolSize = 10 * (level + 1);
        // The values run through the pool 100 times, so a word listed once is drawn 100 times and
        // "memory" 200 times. Level 6 is the first whose pool reaches the seventh row.
        for (int value = 0; value < poolSize * 100; ++value) {
            const CSecretPicker::ScopedDraw draw([value] { return value; });
            ++drawn[CSecretPicker::PickBuiltIn(level).str()];
        }
        EXPECT_EQ(drawn["memory"], 200) << level;
        EXPECT_EQ(drawn["device"], 100) << level;
        EXPECT_EQ(static_cast<int>(drawn.size()), poolSize - 1) << level;
    }
}

TEST(SecretPickerBuiltIn, TheRealGeneratorYieldsValuesOfTheWholeRange)
{
    std::set<std::string> words;
    for (std::time_t second = 0; second < 2000; ++second) {
        const CSecretPicker::ScopedClock clock([second] { return second + 1600000000; });
        words.insert(CSecretPicker::PickBuiltIn(8).str());
    }
    // The 90 entries hold 89 different words because of the repeated "memory".
    EXPECT_EQ(words.size(), std::size_t(89));
}
