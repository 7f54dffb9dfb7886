/*
 * Checks the per-level game figures that are kept in the settings file as one line of thirteen
 * numbers for each level. Tests put raw bytes in the file, run Load, Update or Reset, and then
 * compare three views: the table in memory, the stored text and the whole file. Update takes a
 * function that changes one level's figures, and both it and Reset start from the file as it
 * stands, so they need no Load before them. The last tests make renames fail and expect memory to
 * keep agreeing with the file.
 */
#include "CStatisticsTable.h"

#include "CProfileFile.h"
#include "FailingRenames.h"
#include "FileBytes.h"
#include "StatisticsPrinting.h"
#include "TempXdg.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kIni = "Lexigrid.ini";

class StatisticsTableTest : public ::testing::Test {
protected:
    void Given(const std::string& bytes) { WriteBytes(m_home.SettingsPath(), bytes); }
    // Thirteen numbers of up to ten digits with twelve commas take 142 characters, so a size of
    // 300 does not cut them.
    static CString Stored(const char* key) { return CProfileFile::GetString("Statistics", key, "(missing)", 300, kIni); }
    static CStatisticsTable Loaded()
    {
        CStatisticsTable table;
        table.Load();
        return table;
    }
    // Turns an expected value into figures for comparison. It uses EXPECT because GoogleTest's
    // ASSERT macros cannot be used in a function that returns a value.
    static LEVELSTATISTICS Figures(const char* value)
    {
        LEVELSTATISTICS figures;
        EXPECT_TRUE(CStatisticsTable::ParseValue(value, figures)) << value;
        return figures;
    }
    // A win with the first guess, as the rules would count it, without the rules.
    static void FirstGuessWin(LEVELSTATISTICS& figures)
    {
        ++figures.played;
        ++figures.won;
        ++figures.streak;
        // The old best is not compared, which holds for the inputs used here because their streak
        // and best are equal beforehand.
        figures.best = figures.streak;
        ++figures.wins[0];
    }

    TempXdg m_home;
};

} // namespace

TEST_F(StatisticsTableTest, WithoutASettingsFileEveryLevelIsZeros)
{
    const CStatisticsTable table = Loaded();
    for (const LEVELSTATISTICS& level : table.m_levels)
        EXPECT_EQ(level, LEVELSTATISTICS());
}

TEST_F(StatisticsTableTest, AnUpdateWritesTheLevelsKeyAsThirteenNumbersAndNothingElse)
{
    Given("[Level]\nlevel=9\n[High]\n1n=Ann\n");
    CStatisticsTable table;
    ASSERT_TRUE(table.Update(9, FirstGuessWin));
    // The order is played, won, streak, best, then nine win counts, the first of them for a win
    // with one guess.
    EXPECT_EQ(Stored("Level9"), "1,1,1,1,1,0,0,0,0,0,0,0,0");
    EXPECT_EQ(Stored("Level8"), "(missing)");
    EXPECT_EQ(table.m_levels[9], Figures("1,1,1,1,1,0,0,0,0,0,0,0,0"));
    EXPECT_EQ(ReadBytes(m_home.SettingsPath()),
              "[Level]\nlevel=9\n[High]\n1n=Ann\n[Statistics]\nLevel9=1,1,1,1,1,0,0,0,0,0,0,0,0\n");
    EXPECT_EQ(Loaded().m_levels[9], table.m_levels[9]);
}

TEST_F(StatisticsTableTest, EachLevelHasItsOwnKey)
{
    // The section and key names are in mixed case on purpose, since they match without regard to
    // it.
    Given("[statistics]\nlevel0=5,3,0,2,1,1,1,0,0,0,0,0,0\nLEVEL4=4,4,4,4,0,2,0,0,0,0,0,1,1\n");
    const CStatisticsTable table = Loaded();
    EXPECT_EQ(table.m_levels[0], Figures("5,3,0,2,1,1,1,0,0,0,0,0,0"));
    EXPECT_EQ(table.m_levels[4], Figures("4,4,4,4,0,2,0,0,0,0,0,1,1"));
    for (int level : {1, 2, 3, 5, 6, 7, 8, 9})
        EXPECT_EQ(table.m_levels[level], LEVELSTATISTICS()) << level;
}

TEST_F(StatisticsTableTest, AValueThatIsNotThirteenWholeNumbersReadsAsZeros)
{
    // A value is taken whole or not at all: twelve numbers, fourteen, an empty field, a sign, a
    // fraction, other separators, trailing text or a number beyond int makes the whole level
    // zeros.
    for (const char* value : {"", "1,1,1,1,1,0,0,0,0,0,0,0", "1,1,1,1,1,0,0,0,0,0,0,0,0,0", "1,1,1,1,1,0,0,0,0,0,0,0,",
                              ",1,1,1,1,0,0,0,0,0,0,0,0", "1,1,1,1,1,0,0,0,0,0,0,0,x", "-1,0,0,0,0,0,0,0,0,0,0,0,0",
                              "+1,0,0,0,0,0,0,0,0,0,0,0,0", "1.5,0,0,0,0,0,0,0,0,0,0,0,0", "1;1;1;1;1;0;0;0;0;0;0;0;0",
                              "99999999999,0,0,0,0,0,0,0,0,0,0,0,0", "1,1,1,1,1,0,0,0,0,0,0,0,0 and more",
                              "1,,1,1,1,0,0,0,0,0,0,0,0"}) {
        Given(std::string("[Statistics]\nLevel3=") + value + "\n");
        EXPECT_EQ(Loaded().m_levels[3], LEVELSTATISTICS()) << value;
    }
}

TEST_F(StatisticsTableTest, NumbersAsAHandMightTypeThemRead)
{
    // Spaces after commas are accepted, and leading zeros do not make a number octal or invalid.
    Given("[Statistics]\nLevel2=2, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0\nLevel5=2147483647,0,0,0,0,0,0,0,0,0,0,0,007\n");
    const CStatisticsTable table = Loaded();
    EXPECT_EQ(table.m_levels[2], Figures("2,1,0,1,1,0,0,0,0,0,0,0,0"));
    EXPECT_EQ(table.m_levels[5].played, 2147483647);
    // Four figures come before the wins, so the thirteenth number, at index 12, is wins[8].
    EXPECT_EQ(table.m_levels[5].wins[8], 7);
}

TEST_F(StatisticsTableTest, AnUpdateStartsFromTheFileAsItIsNotAsItWasLoaded)
{
    CStatisticsTable table;
    table.Load();
    // Written after Load, so the table in memory still holds zeros while the file has three games.
    Given("[Statistics]\nLevel9=3,2,2,2,0,1,1,0,0,0,0,0,0\nLevel1=1,0,0,0,0,0,0,0,0,0,0,0,0\n");
    ASSERT_TRUE(table.Update(9, FirstGuessWin));
    // Counted from the file's 3,2,2,2,0: played becomes 4, won and streak 3, best follows the
    // streak to 3, and first-guess wins become 1. Counting from the loaded zeros would have lost
    // the earlier games.
    EXPECT_EQ(Stored("Level9"), "4,3,3,3,1,1,1,0,0,0,0,0,0");
    EXPECT_EQ(Stored("Level1"), "1,0,0,0,0,0,0,0,0,0,0,0,0");
    // The update also brings the other levels in memory up to date with the file.
    EXPECT_EQ(table.m_levels[1], Figures("1,0,0,0,0,0,0,0,0,0,0,0,0"));
}

TEST_F(StatisticsTableTest, ABadValueIsReplacedByTheFirstGameCounted)
{
    Given("[Statistics]\nLevel9=lots\n");
    CStatisticsTable table;
    ASSERT_TRUE(table.Update(9, FirstGuessWin));
    EXPECT_EQ(Stored("Level9"), "1,1,1,1,1,0,0,0,0,0,0,0,0");
}

TEST_F(StatisticsTableTest, ALevelOutOfRangeChangesNothing)
{
    CStatisticsTable table;
    // These are the nearest values outside 0 to 9. The result is still true because no write
    // failed; the call just has nothing to do.
    for (int level : {-1, 10})
        EXPECT_TRUE(table.Update(level, FirstGuessWin)) << level;
    EXPECT_FALSE(std::filesystem::exists(m_home.SettingsPath()));
}

TEST_F(StatisticsTableTest, AResetClearsTheLevelShownOrEveryLevel)
{
    const std::string three = "[Statistics]\nLevel0=1,0,0,0,0,0,0,0,0,0,0,0,0\nLevel4=2,2,2,2,0,2,0,0,0,0,0,0,0\n"
                              "Level9=1,1,1,1,1,0,0,0,0,0,0,0,0\n";
    Given(three);
    CStatisticsTable table;
    ASSERT_TRUE(table.Reset(4));
    // A reset stores zeros and keeps the key in place.
    EXPECT_EQ(Stored("Level4"), "0,0,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(Stored("Level0"), "1,0,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(table.m_levels[4], LEVELSTATISTICS());
    // The table was never loaded, so this shows that a reset reads the remaining levels from the
    // file.
    EXPECT_EQ(table.m_levels[9], Figures("1,1,1,1,1,0,0,0,0,0,0,0,0"));

    Given(three);
    ASSERT_TRUE(table.Reset(CStatisticsTable::ALL_LEVELS));
    for (int level = 0; level < STATISTICS_LEVELS; ++level) {
        EXPECT_EQ(table.m_levels[level], LEVELSTATISTICS()) << level;
        // A fresh table is loaded each time to show that the zeros reached the file and not just
        // memory.
        EXPECT_EQ(Loaded().m_levels[level], LEVELSTATISTICS()) << level;
    }
}

TEST(StatisticsValue, FormatAndParseGoRoundTheThirteenNumbersInTheirOrder)
{
    LEVELSTATISTICS figures;
    figures.played = 12;
    figures.won = 10;
    figures.streak = 3;
    figures.best = 7;
    // Each of the nine wins gets its own number, so two swapped positions would show in the text.
    for (int guesses = 0; guesses < STATISTICS_GUESSES; ++guesses)
        figures.wins[guesses] = guesses + 1;
    const std::string value = CStatisticsTable::FormatValue(figures);
    EXPECT_EQ(value, "12,10,3,7,1,2,3,4,5,6,7,8,9");
    LEVELSTATISTICS parsed;
    ASSERT_TRUE(CStatisticsTable::ParseValue(value.c_str(), parsed));
    EXPECT_EQ(parsed, figures);
}

namespace {

// Every rename fails, as on a full disk: nothing reaches the settings file.
using FailingStatisticsTest = WithFailingRenames<StatisticsTableTest>;

} // namespace

TEST_F(FailingStatisticsTest, AGameThatCouldNotBeCountedIsReportedAndNotInTheFiguresAfterwards)
{
    const std::string before = "[Statistics]\nLevel9=1,0,0,0,0,0,0,0,0,0,0,0,0\n";
    Given(before);
    CStatisticsTable table;
    ExpectFullDisk(table.Update(9, FirstGuessWin));
    // The game was added before the write failed, so the table has to return to the file's one
    // game played instead of showing two.
    EXPECT_EQ(table.m_levels[9], Figures("1,0,0,0,0,0,0,0,0,0,0,0,0"));
    EXPECT_EQ(ReadBytes(m_home.SettingsPath()), before);
}

TEST_F(FailingStatisticsTest, AResetThatCouldNotBeStoredKeepsTheFiguresOfTheFile)
{
    Given("[Statistics]\nLevel9=1,1,1,1,1,0,0,0,0,0,0,0,0\n");
    CStatisticsTable table;
    ExpectFullDisk(table.Reset(9));
    // The cleared figures must not stay in memory when the file still holds the old ones.
    EXPECT_EQ(table.m_levels[9], Figures("1,1,1,1,1,0,0,0,0,0,0,0,0"));
}
