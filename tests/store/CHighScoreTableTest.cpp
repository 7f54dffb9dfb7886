/*
 * Checks how a table of three scores ranks, stores and reads back its rows, and how the level
 * setting is kept in the same settings file. A test usually writes the file's bytes, loads a table
 * from them, changes it, and then looks at the stored texts or at a second table loaded afresh,
 * which shows what really reached the file. Each score is held both as text and as a number, and
 * the two are checked separately because the text keeps the form it was read in. The last tests
 * make the writes fail and check that table and file still hold the old rows.
 */
#include "CHighScoreTable.h"

#include "CProfileFile.h"
#include "FailingRenames.h"
#include "FileBytes.h"
#include "LevelSetting.h"
#include "RowName.h"
#include "TempXdg.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kIni = "Lexigrid.ini";

class HighScoreTableTest : public ::testing::Test {
protected:
    void Given(const std::string& bytes) { WriteBytes(m_home.SettingsPath(), bytes); }
    // The limit of 100 is far above the nine characters the table reads, so the whole stored text
    // is seen. The default tells an absent key from an empty value.
    static CString Stored(const char* key) { return CProfileFile::GetString("High", key, "(missing)", 100, kIni); }
    CHighScoreTable Loaded() const
    {
        CHighScoreTable table;
        table.Load();
        return table;
    }
    // Rows count from 0 here but from 1 in the messages, as the keys in the file do.
    static void ExpectRow(const CHighScoreTable& table, int row, const char* name, const char* score, float value)
    {
        EXPECT_EQ(table.m_entries[row].strName, name) << "row " << row + 1;
        EXPECT_EQ(table.m_entries[row].strScore, score) << "row " << row + 1;
        EXPECT_FLOAT_EQ(table.m_entries[row].fScore, value) << "row " << row + 1;
    }

    TempXdg m_home;
};

// Key "1" holds the best score and "1n" its name. A whole number is written with a bare point,
// "30.".
const char* const kThreeRows = "[High]\n1=30.\n2=20.\n3=10.\n1n=Ann\n2n=Bob\n3n=Cy\n";
// The same scores as a hand-edited file might hold them, not as the table writes them.
const char* const kThreeRowsAsTyped = "[High]\n1=30\n2=20.0\n3=10.\n1n=Ann\n2n=Bob\n3n=Cy\n";

} // namespace

TEST_F(HighScoreTableTest, WithoutASettingsFileTheTableHoldsTheDefaultRows)
{
    const CHighScoreTable table = Loaded();
    for (int row = 0; row < 3; ++row)
        ExpectRow(table, row, "Idiot", "-100", -100.0f);
}

TEST_F(HighScoreTableTest, AFirstScoreOnAFreshFileFillsTheTableAsExpected)
{
    CHighScoreTable table = Loaded();
    ASSERT_TRUE(table.Qualifies(12.5f));
    // 12.5 beats all three defaults and takes row one; two defaults move down and the third drops
    // out. The moved scores are written anew as "-100.", while their names stay unpadded. The new
    // name is filled up to eight characters.
    table.Insert("Ann", 12.5f);
    EXPECT_EQ(Stored("1"), "12.5");
    EXPECT_EQ(Stored("2"), "-100.");
    EXPECT_EQ(Stored("3"), "-100.");
    EXPECT_EQ(Stored("1n"), "Ann     ");
    EXPECT_EQ(Stored("2n"), "Idiot");
    EXPECT_EQ(Stored("3n"), "Idiot");
    const CHighScoreTable again = Loaded();
    ExpectRow(again, 0, "Ann     ", "12.5", 12.5f);
    ExpectRow(again, 1, "Idiot", "-100.", -100.0f);
}

// A score has to be greater than the one in row three; an equal one is not enough.
TEST_F(HighScoreTableTest, OnAFreshFileMinusOneHundredDoesNotQualifyButMinusNinetyNineAndAHalfDoes)
{
    const CHighScoreTable table = Loaded();
    EXPECT_FALSE(table.Qualifies(-100.0f));
    EXPECT_TRUE(table.Qualifies(-99.5f));
}

namespace {

using RowPrinting::operator<<;

struct ExpectedRow {
    const char* name;
    const char* score;
    float value;
};

// One score put into a given file, with the rows expected from it.
struct Insertion {
    const char* name;
    const char* given;
    const char* player;
    float score;
    ExpectedRow rows[3]; // the table read back afterwards, best first
};

class HighScoreInsertTest : public HighScoreTableTest, public ::testing::WithParamInterface<Insertion> {};

} // namespace

// A row that moves down has its score written anew; a row that stays is written back as read.
TEST_P(HighScoreInsertTest, PlacesTheScoreAndWritesTheRowsAsExpected)
{
    const Insertion& insertion = GetParam();
    Given(insertion.given);
    CHighScoreTable table = Loaded();
    // Insert is called only for a score that qualifies, so the test stops here if this one does
    // not.
    ASSERT_TRUE(table.Qualifies(insertion.score));
    table.Insert(insertion.player, insertion.score);
    // Loading again makes the rows below come from the file, not from the table Insert worked on.
    const CHighScoreTable after = Loaded();
    for (int row = 0; row < 3; ++row) {
        const ExpectedRow& expected = insertion.rows[row];
        ExpectRow(after, row, expected.name, expected.score, expected.value);
    }
}

// A tie ranks behind the older score: 30 against 30, 20 and 10 becomes row two, Bob moves to row
// three and Cy drops out. The hand-typed file shows which rows were rewritten: Ann's "30" turns
// into "30." when Eve pushes her down, but stays "30" when Fay takes row three.
INSTANTIATE_TEST_SUITE_P(
    Scores, HighScoreInsertTest,
    ::testing::Values(
        Insertion{"EqualToRowOneBecomesRowTwo", kThreeRows, "Dee", 30.0f,
                  {{"Ann", "30.", 30.0f}, {"Dee     ", "30.", 30.0f}, {"Bob", "20.", 20.0f}}},
        Insertion{"BestPushesTheOthersDownWithTheirScoresWrittenAnew", kThreeRowsAsTyped, "Eve", 31.5f,
                  {{"Eve     ", "31.5", 31.5f}, {"Ann", "30.", 30.0f}, {"Bob", "20.", 20.0f}}},
        Insertion{"AboveOnlyRowThreeChangesOnlyRowThree", kThreeRowsAsTyped, "Fay", 15.0f,
                  {{"Ann", "30", 30.0f}, {"Bob", "20.0", 20.0f}, {"Fay     ", "15.", 15.0f}}}),
    RowName());

TEST_F(HighScoreTableTest, AScoreEqualToRowThreeDoesNotQualify)
{
    Given(kThreeRowsAsTyped);
    const CHighScoreTable table = Loaded();
    EXPECT_FALSE(table.Qualifies(10.0f));
    EXPECT_TRUE(table.Qualifies(10.5f));
}

TEST_F(HighScoreTableTest, AnEmptyNameIsStoredAsEightBlanks)
{
    CHighScoreTable table = Loaded();
    table.Insert("", 5.0f);
    EXPECT_EQ(Stored("1n"), "        ");
    // The blanks must survive the way through the file, or the name would come back empty.
    ExpectRow(Loaded(), 0, "        ", "5.", 5.0f);
}

TEST_F(HighScoreTableTest, ResetWritesTheDefaultsWithoutAPoint)
{
    Given(kThreeRows);
    CHighScoreTable table = Loaded();
    table.Reset();
    for (int row = 0; row < 3; ++row)
        ExpectRow(table, row, "Idiot", "-100", -100.0f);
    // Reset stores "-100", while a default moved down by Insert becomes "-100."; the number is the
    // same, the text is not.
    EXPECT_EQ(Stored("1"), "-100");
    EXPECT_EQ(Stored("3n"), "Idiot");
    const CHighScoreTable again = Loaded();
    for (int row = 0; row < 3; ++row)
        ExpectRow(again, row, "Idiot", "-100", -100.0f);
}

// Both texts are ten characters long and lose their last one. The number is taken from the cut
// text, hence 123.45678.
TEST_F(HighScoreTableTest, StoredTextsAreReadCutToNineCharacters)
{
    Given("[High]\n1=123.456789\n1n=Maximilian\n");
    ExpectRow(Loaded(), 0, "Maximilia", "123.45678", 123.45678f);
}

// The text is kept although its value is 0. Rows one and two are still at -100, so the refusal of
// 0 shows that row three alone decides, and that loading does not sort the rows.
TEST_F(HighScoreTableTest, AScoreTextThatIsNoNumberCountsAsZero)
{
    Given("[High]\n3=many\n");
    const CHighScoreTable table = Loaded();
    ExpectRow(table, 2, "Idiot", "many", 0.0f);
    EXPECT_FALSE(table.Qualifies(0.0f));
    EXPECT_TRUE(table.Qualifies(0.5f));
}

TEST_F(HighScoreTableTest, TheLevelIsStoredAsWrittenAndReadInAnyCase)
{
    EXPECT_EQ(LoadLevel(), 0);
    EXPECT_EQ(SaveLevel(9), 9);
    EXPECT_EQ(CProfileFile::GetString("Level", "Level", "", 10, kIni), "9");
    EXPECT_EQ(LoadLevel(), 9);
    for (const int outOfRange : {12, -1, 10}) {
        // Storing 9 first makes sure that the 0 read below comes from this save and not from the
        // pass before.
        SaveLevel(9);
        // Levels run from 0 to 9; anything outside is stored and returned as 0.
        EXPECT_EQ(SaveLevel(outOfRange), 0) << outOfRange;
        EXPECT_EQ(LoadLevel(), 0) << outOfRange;
    }
    EXPECT_EQ(SaveLevel(5), 5);
    EXPECT_EQ(ReadBytes(m_home.SettingsPath()), "[Level]\nlevel=5\n");
}

// Only saving checks the range. A caller of LoadLevel can get 42 from an edited file, and gets 0
// for a text that is no number.
TEST_F(HighScoreTableTest, AStoredLevelIsGivenUnchecked)
{
    Given("[Level]\nLevel=42\n");
    EXPECT_EQ(LoadLevel(), 42);
    Given("[Level]\nLevel=hard\n");
    EXPECT_EQ(LoadLevel(), 0);
}

namespace {

// Every rename fails, as on a full disk: nothing reaches the settings file.
using FailingSettingsTest = WithFailingRenames<HighScoreTableTest>;

} // namespace

TEST_F(FailingSettingsTest, AScoreThatCouldNotBeStoredIsNotInTheTableAfterwards)
{
    Given(kThreeRows);
    CHighScoreTable table = Loaded();
    // 25 would have become row two, between Ann and Bob. After the failed write the table in
    // memory has to agree with the file again.
    ExpectFullDisk(table.Insert("Dee", 25.0f));
    for (const CHighScoreTable& rows : {table, Loaded()}) {
        ExpectRow(rows, 0, "Ann", "30.", 30.0f);
        ExpectRow(rows, 1, "Bob", "20.", 20.0f);
        ExpectRow(rows, 2, "Cy", "10.", 10.0f);
    }
}

TEST_F(FailingSettingsTest, AResetThatCouldNotBeStoredKeepsTheRowsOfTheFile)
{
    Given(kThreeRows);
    CHighScoreTable table = Loaded();
    ExpectFullDisk(table.Reset());
    ExpectRow(table, 0, "Ann", "30.", 30.0f);
    ExpectRow(table, 2, "Cy", "10.", 10.0f);
    EXPECT_EQ(ReadBytes(m_home.SettingsPath()), kThreeRows);
}

TEST_F(FailingSettingsTest, ALevelThatCouldNotBeStoredIsGivenBackAndTheFileKeepsTheOldOne)
{
    Given("[Level]\nlevel=3\n");
    CWriteStatus written;
    // The return value is the level after the range check, stored or not: 7 stays 7, and 12 below
    // becomes 0. Only the status tells that the write failed.
    EXPECT_EQ(SaveLevel(7, &written), 7);
    ExpectFullDisk(written);
    EXPECT_EQ(LoadLevel(), 3);
    EXPECT_EQ(SaveLevel(12, &written), 0);
    ExpectFullDisk(written);
}
