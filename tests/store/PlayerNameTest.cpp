// Names in any script through the score table: what reaches the file and what is read back.
#include "CHighScoreTable.h"
#include "FileBytes.h"
#include "PlayerName.h"
#include "TempXdg.h"
#include "Utf8Text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// "Łukasz" and "Łukasz李" as typed.
const std::string kLukasz = "\xC5\x81ukasz";
// Seven characters in ten bytes: the first letter takes two bytes and the last one three. Tests
// that tell characters from bytes depend on this difference.
const std::string kLukaszLi = kLukasz + "\xE6\x9D\x8E";

class PlayerNameTest : public ::testing::Test {
protected:
    void Given(const std::string& bytes) { WriteBytes(m_home.SettingsPath(), bytes); }
    std::string FileBytes() const { return ReadBytes(m_home.SettingsPath()); }
    // Reads the file into a new table each time, so a test sees what was stored and not what an
    // earlier table still has in memory.
    static CHighScoreTable Loaded()
    {
        CHighScoreTable table;
        table.Load();
        return table;
    }
    // Insert writes the file itself; there is no separate save. A failed ASSERT returns from this
    // helper but not from the test that called it.
    static void InsertFirst(const std::string& name)
    {
        CHighScoreTable table;
        table.Load();
        ASSERT_TRUE(table.Insert(name.c_str(), 50.0f));
    }

    TempXdg m_home;
};

} // namespace

TEST_F(PlayerNameTest, ANameThatLatin1CanHoldIsStoredInLatin1AsBeforeByteForByte)
{
    InsertFirst("Zo\xC3\xAB"); // Zoë, typed
    const std::string typed = FileBytes();
    // Three characters and five spaces make eight. The typed two-byte letter has become the single
    // byte EB, and the value is quoted where it ends in spaces.
    EXPECT_NE(typed.find("1n=\"Zo\xEB     \"\n"), std::string::npos) << typed;
    // Without this the first entry would still be in the table, and the two files could not be
    // equal.
    std::filesystem::remove(m_home.SettingsPath());
    InsertFirst("Zo\xEB"); // the same name in the single bytes an older caller gave
    EXPECT_EQ(FileBytes(), typed);
    EXPECT_EQ(Loaded().m_entries[0].strName, "Zo\xEB     ");
    EXPECT_EQ(NameText(Loaded().m_entries[0].strName), "Zo\xC3\xAB     ");
}

TEST_F(PlayerNameTest, AnyOtherNameIsStoredAsUtf8AndReadBackAsTyped)
{
    InsertFirst(kLukaszLi);
    EXPECT_NE(FileBytes().find("1n=\"" + kLukaszLi + " \"\n"), std::string::npos) << FileBytes();
    EXPECT_EQ(Loaded().m_entries[0].strName, kLukaszLi + " ");
    EXPECT_EQ(NameText(Loaded().m_entries[0].strName), kLukaszLi + " ");
}

TEST_F(PlayerNameTest, ThePaddingCountsCharactersNotBytes)
{
    // Six characters in seven bytes get two spaces; counting bytes would add just one.
    InsertFirst(kLukasz);
    EXPECT_EQ(Loaded().m_entries[0].strName, kLukasz + "  ");
    EXPECT_EQ(Utf8Length(NameText(Loaded().m_entries[0].strName).str()), 8);
}

TEST_F(PlayerNameTest, EightCharactersOfFourBytesEachAreStoredAndReadWhole)
{
    // Eight characters make 32 bytes, so a limit of eight or nine bytes anywhere on the way would
    // cut the name.
    std::string astral;
    for (int i = 0; i < 8; ++i)
        astral += "\xF0\x9D\x94\xB8";
    InsertFirst(astral);
    EXPECT_NE(FileBytes().find("1n=" + astral + "\n"), std::string::npos) << "no padding after eight characters";
    EXPECT_EQ(Loaded().m_entries[0].strName, astral);
}

TEST_F(PlayerNameTest, ANameOfFourByteCharactersIsPaddedToEightCharacters)
{
    // The three characters already take twelve bytes, yet five spaces must follow. Padding by
    // bytes would add none.
    const std::string emoji = "\xF0\x9F\x98\x80\xF0\x9F\x98\x81\xF0\x9F\x98\x82";
    InsertFirst(emoji);
    EXPECT_NE(FileBytes().find("1n=\"" + emoji + "     \"\n"), std::string::npos) << FileBytes();
    EXPECT_EQ(Loaded().m_entries[0].strName, emoji + "     ");
    EXPECT_EQ(Utf8Length(NameText(Loaded().m_entries[0].strName).str()), 8);
}

// The second name's literal is split because a hex escape takes in every hex digit after it, and
// the d and e would become part of it.
TEST_F(PlayerNameTest, AnOldLatin1FileWithBytesAbove127ReadsAsBefore)
{
    // Jörgensen, Müller-Lüdenscheidt and Åsa, as an older version or a Windows copy wrote them.
    Given("[High]\n1=30.\n2=20.\n3=10.\n1n=J\xF6rgensen\n2n=M\xFCller-L\xFC" "denscheidt\n3n=\xC5sa\n");
    const CHighScoreTable table = Loaded();
    EXPECT_EQ(table.m_entries[0].strName, "J\xF6rgensen");
    EXPECT_EQ(table.m_entries[1].strName, "M\xFCller-L\xFC") << "the first 9 bytes, as before";
    // Reading does not pad: a short name comes back with the three characters it has in the file.
    EXPECT_EQ(table.m_entries[2].strName, "\xC5sa");
    EXPECT_EQ(NameText(table.m_entries[0].strName), "J\xC3\xB6rgensen");
}

TEST_F(PlayerNameTest, AStoredUtf8NameIsCutAtNineCharactersAsALatin1OneAtNineBytes)
{
    // Written by hand: ten characters, and a key too long for its read, which ends inside a character.
    Given("[High]\n1n=" + kLukaszLi + kLukaszLi.substr(0, 4) + "\n2n=\xC5\x81" + std::string(29, 'a') + "\xE6\x9D\x8E\n");
    const CHighScoreTable table = Loaded();
    // The file has seven characters and three more; the ninth is the u, so the k is dropped.
    EXPECT_EQ(table.m_entries[0].strName, kLukaszLi + "\xC5\x81u");
    // The broken character at the end of the read must not make the whole name count as Latin-1.
    // Cut at nine bytes it would keep seven a's; cut at nine characters it keeps eight.
    EXPECT_EQ(table.m_entries[1].strName, "\xC5\x81" + std::string(8, 'a'));
}

TEST_F(PlayerNameTest, RowsThatMoveDownKeepTheirBytes)
{
    // The new time of 40 goes in above 30, so the first two rows become the second and third.
    // Their names must be written back neither padded nor cut to eight characters, nor changed
    // from one encoding to the other.
    Given("[High]\n1=30.\n2=20.\n3=10.\n1n=J\xF6rgensen\n2n=" + kLukaszLi + "\n3n=Cy\n");
    CHighScoreTable table = Loaded();
    ASSERT_TRUE(table.Insert("Ann", 40.0f));
    const CHighScoreTable stored = Loaded();
    EXPECT_EQ(stored.m_entries[1].strName, "J\xF6rgensen");
    EXPECT_EQ(stored.m_entries[2].strName, kLukaszLi);
}

TEST_F(PlayerNameTest, Latin1CharactersWhoseBytesWouldReadAsUtf8AreStoredAsUtf8)
{
    // In Latin-1 this name would be the bytes C3 A9, which read back as one other letter. Storing
    // the four UTF-8 bytes avoids that, and six spaces fill the two characters up to eight.
    const std::string typed = "\xC3\x83\xC2\xA9"; // "Ã©": in Latin-1 the bytes of "é" in UTF-8
    InsertFirst(typed);
    EXPECT_EQ(NameText(Loaded().m_entries[0].strName), typed + "      ");
}

// Random names of up to eight characters, from ASCII to characters beyond the first plane,
// stored and read back: each comes back as typed, padded to eight characters.
TEST_F(PlayerNameTest, RandomNamesInAnyScriptComeBackAsTyped)
{
    // The last two entries can fall side by side and then form the ambiguous pair of the test
    // above.
    const std::vector<std::string> characters = {"a", "Z", " ", "\xC3\xA9", "\xC3\xBF", "\xC2\xA0", "\xC5\x81",
                                                 "\xE6\x9D\x8E", "\xD0\x96", "\xF0\x9F\x98\x80", "\xC3\x83",
                                                 "\xC2\xA9"};
    // A fixed seed, so a failing name comes up again when the test is repeated with the same
    // standard library.
    std::mt19937 random(8);
    std::uniform_int_distribution<std::size_t> pick(0, characters.size() - 1);
    std::uniform_int_distribution<int> length(0, 8);
    for (int round = 0; round < 60; ++round) {
        // Each round inserts the same score, so an entry left from the round before would compete
        // for the first row.
        std::filesystem::remove(m_home.SettingsPath());
        std::string name;
        const int count = length(random);
        for (int i = 0; i < count; ++i)
            name += characters[pick(random)];
        InsertFirst(name);
        // Uses the number of characters picked, since the size of the name counts bytes. An empty
        // name becomes eight spaces.
        const std::string padded = name + std::string(static_cast<std::size_t>(8 - count), ' ');
        const CString read = Loaded().m_entries[0].strName;
        EXPECT_EQ(NameText(read), padded) << name;
        // These are the lead bytes of the listed characters outside Latin-1, whose own letters
        // above ASCII start with C2 or C3 in UTF-8. Other names may be stored in one byte per
        // character, so for them just the converted text is compared.
        if (name.find_first_of("\xC5\xE6\xD0\xF0") != std::string::npos) {
            EXPECT_EQ(read, padded) << "a name beyond Latin-1 is stored as typed: " << name;
        }
    }
}
