// A new key goes into its own section, also when a later section was added in the same program:
// what reaches the disk is read back from its bytes alone, as the next program would read it.
#include "CHighScoreTable.h"
#include "CProfileDocument.h"
#include "CProfileFile.h"
#include "CWordDictionary.h"
#include "LevelSetting.h"

#include "FileBytes.h"
#include "RowName.h"
#include "TempXdg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using RowPrinting::operator<<;

constexpr const char* kIni = "Lexigrid.ini";

struct Key {
    const char* section;
    const char* key;
    std::optional<std::string> value; // nothing: the key must be missing
};

// The writes are kept as a function because the table is built before any test runs. Called from
// the test body, they find the fixture's temporary home in place.
struct PlacementCase {
    const char* name;
    bool dictionary; // else the settings file
    std::string given; // the file before the run; empty: no file
    std::function<void()> run;
    std::vector<Key> expected;
};

const PlacementCase kCases[] = {
    {"ThreeWritesToAnEmptyFile", false, "",
     [] {
         CProfileFile::WriteString("B", "b", "1", kIni);
         CProfileFile::WriteString("C", "c", "2", kIni);
         // Section C is the last one in the file by now, so a key simply added at the end would
         // land there. The row therefore also expects C to have no b2.
         CProfileFile::WriteString("B", "b2", "3", kIni);
     },
     {{"B", "b", "1"}, {"C", "c", "2"}, {"B", "b2", "3"}, {"C", "b2", std::nullopt}}},
    {"ABestScoreAfterTheLevelWasFirstSaved", false, "[High]\n1=30.\n1n=Ann\n",
     [] {
         // Saving the level adds a Level section behind High. Bob's 50 then moves Ann's 30 to row
         // 2, whose keys 2 and 2n are new and must join High instead of the section at the end.
         SaveLevel(4);
         CHighScoreTable table;
         table.Load();
         table.Insert("Bob", 50.0f);
     },
     {{"Level", "Level", "4"},
      {"High", "1", "50."},
      {"High", "2", "30."},
      {"High", "2n", "Ann"},
      {"Level", "2", std::nullopt},
      {"Level", "2n", std::nullopt}}},
    {"AWordOfANewGroupAfterTheWordsSectionWasMade", true, "[Number]\nWord3=0\n",
     [] {
         // The first word makes the Word section behind Number. "tree" has a letter twice and
         // opens the group Word41, so its count WORD41 is a new key for the earlier section, while
         // the word itself goes to slot 1 as WORD411.
         CWordDictionary dictionary;
         dictionary.AddWord("cat");
         dictionary.AddWord("dog");
         dictionary.AddWord("tree");
     },
     {{"Word", "WORD31", "cat"},
      {"Word", "WORD32", "dog"},
      {"Word", "WORD411", "tree"},
      {"Number", "WORD3", "2"},
      {"Number", "WORD41", "1"},
      {"Word", "WORD41", std::nullopt}}},
};

class KeyPlacementTest : public ::testing::TestWithParam<PlacementCase> {
protected:
    // Picks the file that the row is about. It is used both for writing the given text and for
    // reading the result, so the two cannot refer to different files.
    std::filesystem::path File() const
    {
        return GetParam().dictionary ? m_home.DictionaryPath() : m_home.SettingsPath();
    }

    TempXdg m_home;
};

} // namespace

TEST_P(KeyPlacementTest, TheNextProgramReadsEveryKeyWhereItWasWritten)
{
    if (!GetParam().given.empty())
        WriteBytes(File(), GetParam().given);
    GetParam().run();

    const std::string bytes = ReadBytes(File());
    // Parsing the bytes afresh keeps anything this process still holds in memory out of the
    // answer. A key filed under the wrong section would otherwise go unnoticed here.
    const CProfileDocument onDisk(bytes);
    for (const Key& key : GetParam().expected) {
        const auto found = onDisk.Find(key.section, key.key);
        if (key.value)
            EXPECT_EQ(found, std::optional<std::string_view>(*key.value)) << key.section << "/" << key.key << " in\n" << bytes;
        else
            EXPECT_EQ(found, std::nullopt) << key.section << "/" << key.key << " in\n" << bytes;
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, KeyPlacementTest, ::testing::ValuesIn(kCases), RowName());

TEST(KeyPlacement, ANewKeyOfAnEarlierSectionGoesAfterThatSectionsLastKey)
{
    TempXdg home;
    CProfileFile::WriteString("B", "b", "1", kIni);
    CProfileFile::WriteString("C", "c", "2", kIni);
    CProfileFile::WriteString("B", "b2", "3", kIni);
    // The whole text is compared, so this also fixes the order of the lines: b2 follows b and
    // stands before the header of C, and no blank line is put between the sections.
    EXPECT_EQ(ReadBytes(home.SettingsPath()), "[B]\nb=1\nb2=3\n[C]\nc=2\n");
}
