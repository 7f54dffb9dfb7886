/*
 * Checks the word dictionary both through its calls and through the exact bytes of the file behind
 * it. A test either writes a file by hand or fills one with AddWord, then lists, finds or deletes
 * words and compares keys, counts and bytes. The file holds a count per group under [Number] and
 * the words under [Word], where a key is the group key followed by a slot number from 1, so WORD40
 * with slot 1 is WORD401. Much of the code covers files whose counts and keys disagree, since
 * someone may have edited them by hand.
 */
#include "CWordDictionary.h"

#include "CAtomicFileWriter.h"
#include "CProfileFile.h"
#include "FileBytes.h"
#include "FiledWords.h"
#include "RowName.h"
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
    // Replaces the whole file, so a test can call this again midway to start over with other
    // contents.
    void Given(const std::string& bytes) { WriteBytes(m_home.DictionaryPath(), bytes); }
    std::string Bytes() const { return ReadBytes(m_home.DictionaryPath()); }
    static CString Stored(const char* section, const char* key)
    {
        // The default tells a key that is absent from one whose value is empty: an emptied slot
        // reads as "", a key that was never written as "(missing)".
        return CProfileFile::GetString(section, key, "(missing)", 20, kDct);
    }
    void AddAll(std::initializer_list<const char*> words)
    {
        for (const char* word : words)
            m_dictionary.AddWord(word);
    }

    // Declared before the dictionary, so the temporary home exists first and is destroyed last.
    TempXdg m_home;
    CWordDictionary m_dictionary;
};

} // namespace

TEST(WordDictionaryKeys, AWordsGroupFollowsItsLengthAndRepeatedLetters)
{
    // The key is the length, then 1 if a letter repeats and 0 if not; length 3 has no such digit,
    // so Bob and cat share WORD3. Case is ignored, which puts Area in WORD41. The bytes E9 and C9
    // count as different, while the two dashes of "a-b-" count as a repeat. Lengths outside 3 to 7
    // still give a key, down to WORD00 for the empty text.
    const struct {
        const char* word;
        const char* key;
    } cases[] = {
        {"Bob", "WORD3"}, {"Eve", "WORD3"}, {"cat", "WORD3"}, {"Anna", "WORD41"}, {"tree", "WORD41"},
        {"Tram", "WORD40"}, {"Area", "WORD41"}, {"table", "WORD50"}, {"seven", "WORD51"}, {"string", "WORD60"},
        {"system", "WORD61"}, {"include", "WORD70"}, {"example", "WORD71"}, {"", "WORD00"}, {"ab", "WORD20"},
        {"abcdefgh", "WORD80"}, {"\xe9\xc9xy", "WORD40"}, {"a-b-", "WORD41"},
        // Only letters are alike in both cases, not the bytes a case bit apart from them.
        {"@`[{", "WORD40"}, {"zoZ", "WORD3"}, {"mazeZ", "WORD51"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CWordRule::GroupKeyOf(c.word), c.key) << c.word;
}

TEST(WordDictionaryKeys, GroupKeysByIndexAreSpelledAsTheReadersSpellThem)
{
    // These are in mixed case while GroupKeyOf gives capitals. Both reach the same entry because
    // keys in the file are looked up without regard to case.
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
    // Reads and a failed delete must not create the file as a side effect.
    EXPECT_FALSE(std::filesystem::exists(m_home.DictionaryPath()));
}

TEST_F(WordDictionaryTest, AddingAndDeletingLeavesTheEntriesOfTheExample)
{
    // Bob lands in slot 2 of WORD3 behind cat. Deleting cat moves Bob to slot 1, empties slot 2
    // and lowers the count from 2 to 1.
    AddAll({"Tram", "tree", "cat", "Bob"});
    EXPECT_TRUE(m_dictionary.DeleteWord("cat"));

    EXPECT_EQ(Stored("Number", "WORD40"), "1");
    EXPECT_EQ(Stored("Number", "WORD41"), "1");
    EXPECT_EQ(Stored("Number", "WORD3"), "1");
    EXPECT_EQ(Stored("Word", "WORD401"), "Tram");
    EXPECT_EQ(Stored("Word", "WORD411"), "tree");
    EXPECT_EQ(Stored("Word", "WORD31"), "Bob");
    // The vacated key stays in the file with an empty value; it is not removed.
    EXPECT_EQ(Stored("Word", "WORD32"), "");
    EXPECT_EQ(Bytes(), "[Word]\nWORD401=Tram\nWORD411=tree\nWORD31=Bob\nWORD32=\n"
                       "[Number]\nWORD40=1\nWORD41=1\nWORD3=1\n");
    // The listing goes by group index, not by the order of adding: Word3, then Word40, then
    // Word41.
    EXPECT_EQ(m_dictionary.ListWords(), (std::vector<CString> {"Bob", "Tram", "tree"}));
}

TEST_F(WordDictionaryTest, WordsAreMatchedWithTheirCase)
{
    m_dictionary.AddWord("cat");
    EXPECT_EQ(m_dictionary.FindSlot("cat"), 1);
    // Both spellings belong to WORD3, because grouping ignores case, but the comparison within a
    // group is exact.
    EXPECT_EQ(m_dictionary.FindSlot("Cat"), 0);
    EXPECT_FALSE(m_dictionary.DeleteWord("Cat"));
    m_dictionary.AddWord("Cat");
    EXPECT_EQ(m_dictionary.FindSlot("Cat"), 2);
    EXPECT_EQ(m_dictionary.GetCount("Word3"), 2);
    EXPECT_EQ(m_dictionary.ListWords(), (std::vector<CString> {"cat", "Cat"}));
}

TEST_F(WordDictionaryTest, DeletingAWordMovesTheLaterWordsDown)
{
    // The five words have no repeated letter, so they fill slots 1 to 5 of WORD50. With story gone
    // from slot 3, cheap moves from 4 to 3 and swamp from 5 to 4, and slot 5 is emptied.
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
    // AddWord does not look for duplicates, so cat takes slots 1 and 3. The delete clears slot 1
    // and moves the rest down, which leaves dog before the second cat.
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
    // With the count at 0 the next word goes back into slot 1, over the emptied entry.
    m_dictionary.AddWord("Ship");
    EXPECT_EQ(Stored("Word", "Word401"), "Ship");
    EXPECT_EQ(m_dictionary.GetCount("Word40"), 1);
}

TEST_F(WordDictionaryTest, DeletingWhatIsNotStoredWritesNothing)
{
    AddAll({"cat", "Tram"});
    const std::string before = Bytes();
    // The words miss in different ways: an empty text, a word of the right group that is not
    // stored, two that differ just in case, and a beginning of Tram that falls into another group.
    for (const char* word : {"", "dog", "CAT", "tram", "Tra"})
        EXPECT_FALSE(m_dictionary.DeleteWord(word)) << word;
    EXPECT_EQ(Bytes(), before);
}

TEST_F(WordDictionaryTest, AWordFiledUnderAnotherGroupIsListedButCannotBeDeleted)
{
    // Tram belongs to WORD40 but is stored under Word3. A search looks in the word's own group,
    // which holds just Ship, while the listing takes what each group's slots hold.
    Given("[Number]\nWord3=1\nWord40=1\n[Word]\nWord31=Tram\nWord401=Ship\n");
    EXPECT_EQ(m_dictionary.ListWords(), (std::vector<CString> {"Tram", "Ship"}));
    EXPECT_EQ(m_dictionary.FindSlot("Tram"), 0);
    EXPECT_FALSE(m_dictionary.DeleteWord("Tram"));
}

TEST_F(WordDictionaryTest, ListingLeavesOutMissingEmptyAndShortTexts)
{
    Given("[Number]\nWord3=6\nWord40=-2\nWord50=1\n[Word]\nWord31=cat\nWord32=\nWord33=ab\nWord35=dog\n"
          "Word401=Tram\nWord501=averyveryverylongword\n");
    // Of the six slots counted for Word3, slot 2 is empty, slot 3 has two letters, and slots 4 and
    // 6 have no key. Tram is left out because its group's count is negative. The long word has 21
    // letters and is read as its first 19.
    EXPECT_EQ(m_dictionary.ListWords(), (std::vector<CString> {"cat", "dog", "averyveryverylongwo"}));
    EXPECT_EQ(m_dictionary.GetWord("Word50", 1, "*"), "averyveryverylongwo");
    EXPECT_EQ(m_dictionary.GetWord("Word3", 4, "wrong"), "wrong");
}

TEST_F(WordDictionaryTest, AddingToAGroupWithANegativeCountStartsAtSlotOne)
{
    Given("[Number]\nWORD40=-3\n");
    m_dictionary.AddWord("Tram");
    // A negative count is taken as 0, so the slot is 1 and not -2.
    EXPECT_EQ(Stored("Word", "Word401"), "Tram");
    EXPECT_EQ(m_dictionary.GetCount("Word40"), 1);
}

TEST_F(WordDictionaryTest, AChangeThroughOneInstanceIsSeenByAnother)
{
    // Created before the word is added, so it would miss the word if an instance held on to what
    // the file said at its construction.
    const CWordDictionary other;
    m_dictionary.AddWord("Tram");
    EXPECT_EQ(other.FindSlot("Tram"), 1);
    EXPECT_EQ(other.GetCount("Word40"), 1);
}

namespace {

// A dictionary whose counts were edited by hand, and what the dictionary makes of it: the words
// listed, the slot found for one word, and where a new word "dog" goes (or that it is refused).
struct HandEditedCount {
    const char* name;
    std::string file;
    std::vector<CString> listed;
    const char* sought;
    // 0 when the word is not found, which includes a word kept in a slot above the count.
    int slotFound;
    const char* dogKey;    // the key that "dog" is filed under; nullptr when it is refused
    const char* countAfter; // the count of "Word3" after adding "dog"
    std::vector<CString> listedAfter;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of the struct. A
// failing row then prints its name in place of its fields.
void PrintTo(const HandEditedCount& row, std::ostream* out)
{
    *out << row.name;
}

// Takes the temporary home and the helpers from the plain fixture and adds GetParam for the rows
// below.
class HandEditedCountTest : public WordDictionaryTest, public ::testing::WithParamInterface<HandEditedCount> {};

} // namespace

TEST_P(HandEditedCountTest, ListFindAndAddAgreeWithTheKeysPresentAndNeverOverwriteAWord)
{
    const HandEditedCount& row = GetParam();
    Given(row.file);
    // Listing and finding come before the add, because adding may raise the count and bring words
    // into view that were above it.
    EXPECT_EQ(m_dictionary.ListWords(), row.listed);
    EXPECT_EQ(m_dictionary.FindSlot(row.sought), row.slotFound);

    const CWriteStatus written = m_dictionary.AddWord("dog");
    if (!row.dogKey) {
        EXPECT_FALSE(written);
        EXPECT_EQ(written.path, m_home.DictionaryPath().string());
        EXPECT_EQ(written.reason, "The word group of \"dog\" is full");
        // A refusal must leave the file byte for byte as it was, count included.
        EXPECT_EQ(Bytes(), row.file);
    } else {
        EXPECT_TRUE(written) << written.reason;
        EXPECT_EQ(Stored("Word", row.dogKey), "dog");
    }
    EXPECT_EQ(Stored("Number", "Word3"), row.countAfter);
    EXPECT_EQ(m_dictionary.ListWords(), row.listedAfter);
}

// A new word goes one above the larger of the count and the highest slot that holds a word. With
// count 1 and emu in slot 2, dog gets slot 3 and the count becomes 3, so emu is listed again. An
// emptied slot does not hold a word and can be reused. If the larger number is 2147483647, the top
// of a 32-bit int, no slot is left and the word is refused.
INSTANTIATE_TEST_SUITE_P(
    Files, HandEditedCountTest,
    ::testing::Values(
        HandEditedCount {"CountAtTheTopOfTheIntRange", "[Number]\nWORD3=2147483647\n[Word]\nWORD31=cat\n", {"cat"},
                         "cat", 1, nullptr, "2147483647", {"cat"}},
        HandEditedCount {"CountOneBelowTheTop", "[Number]\nWORD3=2147483646\n[Word]\nWORD31=cat\n", {"cat"}, "cat",
                         1, "WORD32147483647", "2147483647", {"cat", "dog"}},
        HandEditedCount {"WordAtTheTopSlot", "[Number]\nWORD3=2\n[Word]\nWORD31=cat\nWORD32147483647=emu\n", {"cat"},
                         "emu", 0, nullptr, "2", {"cat"}},
        HandEditedCount {"CountRaisedAboveTheKeys", "[Number]\nWORD3=2\n[Word]\nWORD32=cat\n", {"cat"}, "cat", 2,
                         "WORD33", "3", {"cat", "dog"}},
        HandEditedCount {"HugeCountWithAFewKeys", "[Number]\nWORD3=2000000000\n[Word]\nWORD31=cat\nWORD3123456=emu\n",
                         {"cat", "emu"}, "emu", 123456, "WORD32000000001", "2000000001", {"cat", "emu", "dog"}},
        HandEditedCount {"NegativeCount", "[Number]\nWORD3=-5\n[Word]\nWORD31=cat\n", {}, "cat", 0, "WORD32", "2",
                         {"cat", "dog"}},
        HandEditedCount {"CountLoweredBelowTheKeys", "[Number]\nWORD3=1\n[Word]\nWORD31=cat\nWORD32=emu\nWORD33=\n",
                         {"cat"}, "emu", 0, "WORD33", "3", {"cat", "emu", "dog"}},
        HandEditedCount {"KeysInFileOrderAndAnyCase", "[Number]\nWord3=3\n[Word]\nword33=emu\nWORD31=cat\n",
                         {"cat", "emu"}, "emu", 3, "WORD34", "4", {"cat", "emu", "dog"}},
        HandEditedCount {"OtherCharactersAmongTheDigitsNameNoSlot",
                         "[Number]\nWORD3=20000000\n[Word]\nWORD31=cat\nWORD3123:56=emu\nWORD312/456=emu\n"
                         "WORD31234567a=emu\nWORD3:=emu\nWORD312345678=yak\nWORD31234567 8=emu\n",
                         {"cat", "yak"}, "emu", 0, "WORD320000001", "20000001", {"cat", "yak", "dog"}},
        HandEditedCount {"LeadingZerosNameNoSlot", "[Number]\nWORD3=2\n[Word]\nWORD301=cat\nWORD32=emu\n", {"emu"},
                         "cat", 0, "WORD33", "3", {"emu", "dog"}},
        HandEditedCount {"RepeatedKeyReadsAsItsFirst",
                         "[Number]\nWORD3=2\n[Word]\nWORD31=cat\nword31=emu\nWORD32=owl\n", {"cat", "owl"}, "emu",
                         0, "WORD33", "3", {"cat", "owl", "dog"}},
        HandEditedCount {"EmptiedSlotAboveTheCountIsReused", "[Number]\nWORD3=1\n[Word]\nWORD31=cat\nWORD32=\n",
                         {"cat"}, "cat", 1, "WORD32", "2", {"cat", "dog"}}),
    RowName());

TEST_F(WordDictionaryTest, DeletingUnderARaisedCountMovesThePresentWordsDownAndWritesNoFiller)
{
    // The slots are 1, 2 and 4 under a count of a million. Each later word moves down by one, so
    // emu goes to 1 and owl to 3, and the gap moves from slot 3 to slot 2. WORD33 is a new key and
    // is written at the end; the counted slots without a word get no key.
    Given("[Number]\nWORD3=1000000\n[Word]\nWORD31=cat\nWORD32=emu\nWORD34=owl\n");
    EXPECT_TRUE(m_dictionary.DeleteWord("cat"));
    EXPECT_EQ(Bytes(), "[Number]\nWORD3=999999\n[Word]\nWORD31=emu\nWORD32=\nWORD34=\nWORD33=owl\n");
    EXPECT_EQ(m_dictionary.ListWords(), (std::vector<CString> {"emu", "owl"}));
    EXPECT_EQ(m_dictionary.FindSlot("owl"), 3);
}

TEST_F(WordDictionaryTest, DeletingUnderALoweredCountLeavesTheWordsAboveItWhereTheyAre)
{
    Given("[Number]\nWORD3=2\n[Word]\nWORD31=cat\nWORD32=emu\nWORD33=owl\n");
    // Slot 3 lies above the count of 2, so owl is not found and cannot be deleted.
    EXPECT_FALSE(m_dictionary.DeleteWord("owl"));
    EXPECT_TRUE(m_dictionary.DeleteWord("cat"));
    // The count drops to 1 and slot 2 is emptied, but owl keeps slot 3 because the move stops at
    // the old count.
    EXPECT_EQ(Bytes(), "[Number]\nWORD3=1\n[Word]\nWORD31=emu\nWORD32=\nWORD33=owl\n");
}

// A group whose row of keys another group's word breaks, as words added later leave it.
TEST_F(WordDictionaryTest, DeletingFromAGroupInterleavedWithAnotherMovesItsWordsDown)
{
    Given("[Number]\nWORD3=3\nWORD40=1\n[Word]\nWORD31=cat\nWORD401=Tram\nWORD32=emu\nWORD33=owl\n");
    EXPECT_TRUE(m_dictionary.DeleteWord("cat"));
    // Values move between the existing lines of WORD3 while the lines keep their places, so
    // WORD401 still stands between them.
    EXPECT_EQ(Bytes(), "[Number]\nWORD3=2\nWORD40=1\n[Word]\nWORD31=emu\nWORD401=Tram\nWORD32=owl\nWORD33=\n");
    // Deletes a word that has just been moved, to show that it is found at its new slot 2.
    EXPECT_TRUE(m_dictionary.DeleteWord("owl"));
    EXPECT_EQ(m_dictionary.ListWords(), (std::vector<CString> {"emu", "Tram"}));
}

// The same gap, read slot by slot since the count is no larger than the keys present.
TEST_F(WordDictionaryTest, DeletingAcrossAGapInTheSlotsMovesThePresentWordsDown)
{
    Given("[Number]\nWORD3=4\nWORD40=2\n[Word]\nWORD31=cat\nWORD32=emu\nWORD34=owl\nWORD401=Tram\nWORD402=Ship\n");
    EXPECT_TRUE(m_dictionary.DeleteWord("emu"));
    // Slot 3 had no key, so slot 2 becomes empty. Owl moves from 4 to 3, a new key added at the
    // end of the section, and slot 4 is emptied.
    EXPECT_EQ(Bytes(), "[Number]\nWORD3=3\nWORD40=2\n[Word]\nWORD31=cat\nWORD32=\nWORD34=\nWORD401=Tram\nWORD402=Ship\nWORD33=owl\n");
    EXPECT_EQ(m_dictionary.ListWords(), (std::vector<CString> {"cat", "owl", "Tram", "Ship"}));
    EXPECT_FALSE(m_dictionary.DeleteWord("emu"));
}

TEST_F(WordDictionaryTest, AddingManyWordsFilesEachNewOneOnceInOneWrite)
{
    AddAll({"cat", "Tram"});
    // Mixes new words with cat and Tram, which are stored already, a second dog within the batch,
    // and Cat, which counts as new because its case differs.
    const std::vector<CString> words = {"dog", "cat", "Cat", "dog", "tree", "Tram", "planet", "abcdefgh"};
    std::vector<bool> added;
    const CWriteStatus written = m_dictionary.AddWords(words, &added);
    EXPECT_TRUE(written) << written.reason;
    EXPECT_EQ(FiledWords(words, added), (std::vector<CString> {"dog", "Cat", "tree", "planet", "abcdefgh"}));
    // The eight-letter word is missing here because WORD80 is not among the groups that are
    // listed; the next check finds it in the file.
    EXPECT_EQ(m_dictionary.ListWords(), (std::vector<CString> {"cat", "dog", "Cat", "Tram", "tree", "planet"}));
    EXPECT_EQ(Stored("Word", "WORD801"), "abcdefgh") << "filed as AddWord would";
    EXPECT_EQ(Stored("Number", "WORD80"), "1");
}

TEST_F(WordDictionaryTest, AddingManyWordsSkipsTheWordsKeptAboveAHandLoweredCount)
{
    // A batch also compares with words above the count: emu in slot 2 is not added again, although
    // a search for it would fail. Owl goes to slot 3, and the raised count takes in emu as well.
    Given("[Number]\nWORD3=1\n[Word]\nWORD31=cat\nWORD32=emu\n");
    std::vector<bool> added;
    EXPECT_TRUE(m_dictionary.AddWords({"emu", "owl"}, &added));
    EXPECT_EQ(added, (std::vector<bool> {false, true}));
    EXPECT_EQ(m_dictionary.ListWords(), (std::vector<CString> {"cat", "emu", "owl"}));
}

TEST_F(WordDictionaryTest, AddingManyWordsToAFullGroupFilesTheOthersAndSaysWhichWasRefused)
{
    // One slot is left in the group. Cat takes 2147483647, dog is refused, and Tram is filed in
    // its own group. The status is false although two words were stored, so the flags are what
    // tells which ones.
    Given("[Number]\nWORD3=2147483646\n");
    std::vector<bool> added;
    const CWriteStatus written = m_dictionary.AddWords({"cat", "dog", "Tram"}, &added);
    EXPECT_FALSE(written);
    EXPECT_EQ(written.reason, "The word group of \"dog\" is full");
    EXPECT_EQ(added, (std::vector<bool> {true, false, true}));
    EXPECT_EQ(m_dictionary.GetWord("Word3", 2147483647, "*"), "cat");
    EXPECT_EQ(m_dictionary.FindSlot("Tram"), 1);
}

TEST_F(WordDictionaryTest, AddingManyWordsOnAFullDiskFilesNoneAndSaysWhy)
{
    AddAll({"cat"});
    const std::string before = Bytes();
    // Makes the rename step fail until the end of the test, so the new contents never take the
    // place of the old file.
    const CAtomicFileWriter::ScopedFault fault(
        [](CAtomicFileWriter::Step step) { return step == CAtomicFileWriter::Step::Rename; });
    // Starts with a true flag and the wrong length, to show that a failed batch still sets one
    // false flag per word.
    std::vector<bool> added {true};
    const CWriteStatus written = m_dictionary.AddWords({"dog", "Tram"}, &added);
    EXPECT_FALSE(written);
    EXPECT_EQ(written.path, m_home.DictionaryPath().string());
    EXPECT_EQ(written.reason, "No space left on device");
    EXPECT_EQ(added, (std::vector<bool> {false, false}));
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(m_dictionary.FindSlot("dog"), 0);
}

TEST_F(WordDictionaryTest, ListingAFileWithItsKeysInAnyOrderGivesGroupsInIndexOrderAndSlotsAscending)
{
    // Groups interleaved as words added later leave them, and one group's slots shuffled by hand.
    Given("[Number]\nWORD3=3\nWORD40=2\nWORD50=2\n[Word]\nWORD501=plums\nWORD402=Ship\nWORD33=owl\n"
          "WORD401=Tram\nWORD31=cat\nWORD502=zebra\nWORD32=emu\n");
    EXPECT_EQ(m_dictionary.ListWords(), (std::vector<CString> {"cat", "emu", "owl", "Tram", "Ship", "plums", "zebra"}));
    // Here each group's slots ascend but the groups stand in the wrong order, a case the shuffled
    // file above does not isolate.
    Given("[Number]\nWORD3=2\nWORD40=1\n[Word]\nWORD401=Tram\nWORD31=cat\nWORD32=emu\n");
    EXPECT_EQ(m_dictionary.ListWords(), (std::vector<CString> {"cat", "emu", "Tram"}));
}
