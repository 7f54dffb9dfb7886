#include "CWordDictionary.h"

#include "CProfileFile.h"
#include "FileBytes.h"
#include "TempXdg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr const char* kDct = "Lexigrid.dct";

class WordDictionaryTest : public ::testing::Test {
protected:
    void Given(const std::string& bytes) { WriteBytes(m_home.DictionaryPath(), bytes); }
    std::string Bytes() const { return ReadBytes(m_home.DictionaryPath()); }
    static CString Stored(const char* section, const char* key)
    {
        return CProfileFile::GetString(section, key, "(missing)", 20, kDct);
    }
    void AddAll(std::initializer_list<const char*> words)
    {
        for (const char* word : words)
            m_dictionary.AddWord(word);
    }

    TempXdg m_home;
    CWordDictionary m_dictionary;
};

} // namespace

TEST(WordDictionaryKeys, AWordsGroupFollowsItsLengthAndRepeatedLetters)
{
    const struct {
        const char* word;
        const char* key;
    } cases[] = {
        {"Bob", "WORD3"}, {"Eve", "WORD3"}, {"cat", "WORD3"}, {"Anna", "WORD41"}, {"tree", "WORD41"},
        {"Tram", "WORD40"}, {"Area", "WORD41"}, {"table", "WORD50"}, {"seven", "WORD51"}, {"string", "WORD60"},
        {"system", "WORD61"}, {"include", "WORD70"}, {"example", "WORD71"}, {"", "WORD00"}, {"ab", "WORD20"},
        {"abcdefgh", "WORD80"}, {"\xe9\xc9xy", "WORD40"}, {"a-b-", "WORD41"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CWordDictionary::GroupKeyOf(c.word), c.key) << c.word;
}

TEST(WordDictionaryKeys, GroupKeysByIndexAreSpelledAsTheReadersSpellThem)
{
    const char* expected[] = {"Word3", "Word40", "Word41", "Word50", "Word51", "Word60", "Word61", "Word70", "Word71"};
    for (int index = 0; index < CWordDictionary::GROUP_COUNT; ++index)
        EXPECT_EQ(CWordDictionary::GroupKeyAt(index), expected[index]);
}

TEST_F(WordDictionaryTest, AMissingFileIsAnEmptyDictionary)
{
    EXPECT_EQ(m_dictionary.GetCount("Word3"), 0);
    EXPECT_EQ(m_dictionary.GetWord("Word3", 1, "wrong"), "wrong");
    EXPECT_EQ(m_dictionary.FindSlot("cat"), 0);
    EXPECT_FALSE(m_dictionary.DeleteWord("cat"));
    EXPECT_TRUE(m_dictionary.ListWords().empty());
    EXPECT_FALSE(std::filesystem::exists(m_home.DictionaryPath()));
}

TEST_F(WordDictionaryTest, AddingAndDeletingLeavesTheEntriesOfTheExample)
{
    AddAll({"Tram", "tree", "cat", "Bob"});
    EXPECT_TRUE(m_dictionary.DeleteWord("cat"));

    EXPECT_EQ(Stored("Number", "WORD40"), "1");
    EXPECT_EQ(Stored("Number", "WORD41"), "1");
    EXPECT_EQ(Stored("Number", "WORD3"), "1");
    EXPECT_EQ(Stored("Word", "WORD401"), "Tram");
    EXPECT_EQ(Stored("Word", "WORD411"), "tree");
    EXPECT_EQ(Stored("Word", "WORD31"), "Bob");
    EXPECT_EQ(Stored("Word", "WORD32"), "");
    EXPECT_EQ(Bytes(), "[Word]\nWORD401=Tram\nWORD411=tree\nWORD31=Bob\nWORD32=\n"
                       "[Number]\nWORD40=1\nWORD41=1\nWORD3=1\n");
    EXPECT_EQ(m_dictionary.ListWords(), (std::vector<CString> {"Bob", "Tram", "tree"}));
}

TEST_F(WordDictionaryTest, WordsAreMatchedWithTheirCase)
{
    m_dictionary.AddWord("cat");
    EXPECT_EQ(m_dictionary.FindSlot("cat"), 1);
    EXPECT_EQ(m_dictionary.FindSlot("Cat"), 0);
    EXPECT_FALSE(m_dictionary.DeleteWord("Cat"));
    m_dictionary.AddWord("Cat");
    EXPECT_EQ(m_dictionary.FindSlot("Cat"), 2);
    EXPECT_EQ(m_dictionary.GetCount("Word3"), 2);
    EXPECT_EQ(m_dictionary.ListWords(), (std::vector<CString> {"cat", "Cat"}));
}

TEST_F(WordDictionaryTest, DeletingAWordMovesTheLaterWordsDown)
{
    AddAll({"table", "fable", "story", "cheap", "swamp"});
    EXPECT_TRUE(m_dictionary.DeleteWord("story"));
    EXPECT_EQ(Stored("Word", "Word501"), "table");
    EXPECT_EQ(Stored("Word", "Word502"), "fable");
    EXPECT_EQ(Stored("Word", "Word503"), "cheap");
    EXPECT_EQ(Stored("Word", "Word504"), "swamp");
    EXPECT_EQ(Stored("Word", "Word505"), "");
    EXPECT_EQ(m_dictionary.GetCount("Word50"), 4);
}

TEST_F(WordDictionaryTest, OnlyTheFirstOfTwoEqualWordsIsDeleted)
{
    AddAll({"cat", "dog", "cat"});
    EXPECT_TRUE(m_dictionary.DeleteWord("cat"));
    EXPECT_EQ(m_dictionary.ListWords(), (std::vector<CString> {"dog", "cat"}));
}

TEST_F(WordDictionaryTest, DeletingTheOnlyWordLeavesAnEmptySlotAndCountZero)
{
    m_dictionary.AddWord("Tram");
    EXPECT_TRUE(m_dictionary.DeleteWord("Tram"));
    EXPECT_EQ(Stored("Word", "Word401"), "");
    EXPECT_EQ(Stored("Number", "Word40"), "0");
    EXPECT_EQ(m_dictionary.FindSlot("Tram"), 0);
    m_dictionary.AddWord("Ship");
    EXPECT_EQ(Stored("Word", "Word401"), "Ship");
    EXPECT_EQ(m_dictionary.GetCount("Word40"), 1);
}

TEST_F(WordDictionaryTest, DeletingWhatIsNotStoredWritesNothing)
{
    AddAll({"cat", "Tram"});
    const std::string before = Bytes();
    for (const char* word : {"", "dog", "CAT", "tram", "Tra"})
        EXPECT_FALSE(m_dictionary.DeleteWord(word)) << word;
    EXPECT_EQ(Bytes(), before);
}

TEST_F(WordDictionaryTest, AWordFiledUnderAnotherGroupIsListedButCannotBeDeleted)
{
    Given("[Number]\nWord3=1\nWord40=1\n[Word]\nWord31=Tram\nWord401=Ship\n");
    EXPECT_EQ(m_dictionary.ListWords(), (std::vector<CString> {"Tram", "Ship"}));
    EXPECT_EQ(m_dictionary.FindSlot("Tram"), 0);
    EXPECT_FALSE(m_dictionary.DeleteWord("Tram"));
}

TEST_F(WordDictionaryTest, ListingLeavesOutMissingEmptyAndShortTexts)
{
    Given("[Number]\nWord3=6\nWord40=-2\nWord50=1\n[Word]\nWord31=cat\nWord32=\nWord33=ab\nWord35=dog\n"
          "Word401=Tram\nWord501=averyveryverylongword\n");
    EXPECT_EQ(m_dictionary.ListWords(), (std::vector<CString> {"cat", "dog", "averyveryverylongwo"}));
    EXPECT_EQ(m_dictionary.GetWord("Word50", 1, "*"), "averyveryverylongwo");
    EXPECT_EQ(m_dictionary.GetWord("Word3", 4, "wrong"), "wrong");
}

TEST_F(WordDictionaryTest, AddingToAGroupWithANegativeCountStartsAtSlotOne)
{
    Given("[Number]\nWORD40=-3\n");
    m_dictionary.AddWord("Tram");
    EXPECT_EQ(Stored("Word", "Word401"), "Tram");
    EXPECT_EQ(m_dictionary.GetCount("Word40"), 1);
}

TEST_F(WordDictionaryTest, AChangeThroughOneInstanceIsSeenByAnother)
{
    const CWordDictionary other;
    m_dictionary.AddWord("Tram");
    EXPECT_EQ(other.FindSlot("Tram"), 1);
    EXPECT_EQ(other.GetCount("Word40"), 1);
}
