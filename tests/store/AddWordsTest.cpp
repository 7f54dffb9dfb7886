// CWordDictionary::AddWords: a batch of words filed as AddWord files them, in one write.

#include "CAtomicFileWriter.h"
#include "CWordDictionary.h"
#include "FileBytes.h"
#include "FiledWords.h"
#include "TempXdg.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Turns a braced list of literals into the CString vector the batch calls take; an empty list
// gives an empty vector.
std::vector<CString> Words(std::initializer_list<const char*> words)
{
    return std::vector<CString>(words.begin(), words.end());
}

// GoogleTest builds a new fixture for each test, so each one starts without a dictionary file.
// m_home stands before m_dictionary, which means it is built first and destroyed last, and the
// dictionary never outlives its home.
class AddWordsTest : public ::testing::Test {
protected:
    // Reads the file itself, not through the dictionary, so comparisons see exactly what was
    // written.
    std::string Bytes() const { return ReadBytes(m_home.DictionaryPath()); }

    TempXdg m_home;
    CWordDictionary m_dictionary;
};

} // namespace

TEST_F(AddWordsTest, LeavesTheFileAddWordLeavesWordByWord)
{
    const auto words = Words({"Tram", "tree", "cat", "Bob", "zebra", "include", "example", "Anna"});
    // With "dog" already filed, the other three-letter words have to be appended behind an
    // existing entry, in both runs.
    m_dictionary.AddWord("dog");
    for (const CString& word : words)
        m_dictionary.AddWord(word);
    const std::string oneByOne = Bytes();
    // Without this removal the batch would find all its words stored and add none.
    std::filesystem::remove(m_home.DictionaryPath());
    m_dictionary.AddWord("dog");

    std::vector<bool> added;
    const CWriteStatus result = m_dictionary.AddWords(words, &added);

    EXPECT_TRUE(result);
    // On success the path stays empty; a failed write puts the dictionary's path there.
    EXPECT_EQ(result.path, "");
    EXPECT_EQ(Bytes(), oneByOne);
    EXPECT_EQ(FiledWords(words, added), words);
}

TEST_F(AddWordsTest, SkipsWordsStoredAndRepeatsWithinTheBatch)
{
    m_dictionary.AddWord("cat");
    m_dictionary.AddWord("plum");

    // Case makes a different word, so "Cat" is new beside the stored "cat". The later "Cat" and
    // "tree" repeat words of this batch, and the last "cat" is still the stored one.
    const auto words = Words({"cat", "Cat", "plum", "tree", "Cat", "tree", "cat"});
    std::vector<bool> added;
    ASSERT_TRUE(m_dictionary.AddWords(words, &added));

    EXPECT_EQ(added, (std::vector<bool> {false, true, false, true, false, false, false}));
    EXPECT_EQ(FiledWords(words, added), Words({"Cat", "tree"}));
    EXPECT_EQ(m_dictionary.GetCount("Word3"), 2);
    // Slots count from 1: "cat" holds the first and "Cat" goes behind it. Of the four-letter
    // words, "plum" counts in Word40 and "tree", with its double e, in Word41.
    EXPECT_EQ(m_dictionary.GetWord("Word3", 2, "*"), "Cat");
    EXPECT_EQ(m_dictionary.GetCount("Word40"), 1);
    EXPECT_EQ(m_dictionary.GetCount("Word41"), 1);
}

TEST_F(AddWordsTest, AWordFiledByHandInAnotherGroupIsNotStoredForItsOwn)
{
    // FindSlot looks in the word's own group only, and so does the batch.
    WriteBytes(m_home.DictionaryPath(), "[Number]\nWORD50=1\n[Word]\nWORD501=plum\n");

    std::vector<bool> added;
    ASSERT_TRUE(m_dictionary.AddWords(Words({"plum"}), &added));

    EXPECT_EQ(added, std::vector<bool> {true});
    // Four different letters make Word40 the group of "plum". That group is empty, so the word
    // gets slot 1 there, whatever WORD501 holds.
    EXPECT_EQ(m_dictionary.GetWord("Word40", 1, "*"), "plum");
}

TEST_F(AddWordsTest, TheWholeBatchIsOneRename)
{
    int renames = 0;
    // The callback is asked before each step of a write, and true would make that step fail. This
    // one returns false throughout, so it only counts and the write goes through.
    CAtomicFileWriter::ScopedFault count([&](CAtomicFileWriter::Step step) {
        renames += step == CAtomicFileWriter::Step::Rename;
        return false;
    });

    ASSERT_TRUE(m_dictionary.AddWords(Words({"ant", "bee", "cow", "plum", "tree", "zebra"})));

    EXPECT_EQ(renames, 1);
    EXPECT_EQ(m_dictionary.ListWords().size(), 6u);
}

TEST_F(AddWordsTest, ABatchOfNothingNewWritesNothing)
{
    EXPECT_TRUE(m_dictionary.AddWords({}));
    EXPECT_FALSE(std::filesystem::exists(m_home.DictionaryPath()));

    m_dictionary.AddWord("cat");
    // A rewrite within one tick of the file system's clock could leave this time unchanged, so the
    // steps are counted as well.
    const auto before = std::filesystem::last_write_time(m_home.DictionaryPath());
    int writes = 0;
    CAtomicFileWriter::ScopedFault count([&](CAtomicFileWriter::Step) { return ++writes, false; });
    // The stale entry shows that AddWords replaces what the vector held: one true goes in, two
    // false come out.
    std::vector<bool> added = {true};
    EXPECT_TRUE(m_dictionary.AddWords(Words({"cat", "cat"}), &added));
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(added, (std::vector<bool> {false, false}));
    EXPECT_EQ(std::filesystem::last_write_time(m_home.DictionaryPath()), before);
}

TEST_F(AddWordsTest, AFailedWriteSaysWhichFileAndWhyAndKeepsTheOldOne)
{
    m_dictionary.AddWord("cat");
    const std::string before = Bytes();
    for (const auto step : {CAtomicFileWriter::Step::CreateTemporary, CAtomicFileWriter::Step::Write,
                            CAtomicFileWriter::Step::SyncFile, CAtomicFileWriter::Step::Rename}) {
        // The fault lives for one pass of the loop, so exactly one step fails at a time and the
        // next pass starts without it.
        CAtomicFileWriter::ScopedFault full([step](CAtomicFileWriter::Step at) { return at == step; });
        std::vector<bool> added = {true};

        const CWriteStatus result = m_dictionary.AddWords(Words({"plum", "tree"}), &added);

        EXPECT_FALSE(result);
        EXPECT_EQ(result.path, m_home.DictionaryPath().string());
        EXPECT_EQ(result.reason, "No space left on device");
        // Both words are new, yet neither is flagged: the flags tell what reached the file, not
        // what was missing from it.
        EXPECT_EQ(added, (std::vector<bool> {false, false}));
        EXPECT_EQ(Bytes(), before);
    }
}

// A batch that the caller keeps as it likes is filed as AddWords files it, and a dry run of it
// tells the same fate of each word and writes nothing.
TEST_F(AddWordsTest, ABatchAndItsDryRunTellTheFateOfEachWord)
{
    using Fate = CWordDictionary::Fate;
    // One batch against one starting file; fates holds one entry for each word, in the order of
    // words.
    struct BatchCase {
        const char* what;
        std::string file;
        std::vector<CString> words;
        std::vector<Fate> fates;
    };
    // A word met again in the batch is Repeated even when its first meeting was Stored, as "owl"
    // shows in the second case. In the last case the count is one below the largest 32-bit int:
    // "cat" takes the final slot, "dog" finds the group full, and "Tram" is still filed because it
    // belongs to another group.
    const BatchCase cases[] = {
        {"an empty dictionary", "", Words({"cat", "Cat", "tree", "cat", "zebra", "example"}),
         {Fate::Filed, Fate::Filed, Fate::Filed, Fate::Repeated, Fate::Filed, Fate::Filed}},
        {"words stored in some groups", "[Number]\nWORD3=2\nWORD41=1\n[Word]\nWORD31=cat\nWORD32=owl\nWORD411=tree\n",
         Words({"owl", "emu", "tree", "plum", "owl", "zebra"}),
         {Fate::Stored, Fate::Filed, Fate::Stored, Fate::Filed, Fate::Repeated, Fate::Filed}},
        {"a text kept above a hand-lowered count", "[Number]\nWORD3=1\n[Word]\nWORD31=cat\nWORD32=emu\n",
         Words({"emu", "owl"}), {Fate::Stored, Fate::Filed}},
        {"a word filed by hand in another group", "[Number]\nWORD50=1\n[Word]\nWORD501=plum\n", Words({"plum"}),
         {Fate::Filed}},
        {"a full group", "[Number]\nWORD3=2147483646\n", Words({"cat", "dog", "cat", "Tram"}),
         {Fate::Filed, Fate::GroupFull, Fate::Repeated, Fate::Filed}},
    };
    for (const BatchCase& c : cases) {
        WriteBytes(m_home.DictionaryPath(), c.file);
        std::vector<bool> expected;
        // AddWords runs first to give the reference bytes and flags. The starting file is then put
        // back, so that the dry run and AddBatch meet the same state.
        m_dictionary.AddWords(c.words, &expected);
        const std::string bytes = Bytes();
        WriteBytes(m_home.DictionaryPath(), c.file);

        // The dry run has to come before AddBatch, which changes the file; the byte check after it
        // shows that nothing was written.
        EXPECT_EQ(m_dictionary.FatesOf(c.words.size(), TextsOf(c.words)), c.fates) << c.what;
        EXPECT_EQ(Bytes(), c.file) << c.what;
        std::vector<Fate> fates;
        m_dictionary.AddBatch(c.words.size(), TextsOf(c.words), &fates);

        EXPECT_EQ(Bytes(), bytes) << c.what;
        EXPECT_EQ(fates, c.fates) << c.what;
        // AddWords has one flag where AddBatch has several fates: Stored, Repeated and GroupFull
        // all come out as false.
        for (std::size_t at = 0; at < c.words.size(); ++at)
            EXPECT_EQ(expected.at(at), c.fates[at] == Fate::Filed) << c.what << " " << at;
    }
}

// A batch larger than one run of writes files every word in order, the counts once at the end.
TEST_F(AddWordsTest, ABatchOfThousandsFilesEveryWordInOrder)
{
    std::vector<CString> words;
    for (char a = 'a'; a <= 'z'; ++a) {
        for (char b = 'a'; b <= 'z'; ++b) {
            // Steps of five give a, f, k, p, u and z, so the batch has 26 * 26 * 6 = 4056 words.
            // The last step takes c from 122 to 127, which still fits a signed char, and the loop
            // ends.
            for (char c = 'a'; c <= 'z'; c += 5)
                words.push_back(CString(std::string {'q', a, b, c}));
        }
    }
    m_dictionary.AddWord("cat");
    std::vector<CWordDictionary::Fate> fates;
    ASSERT_TRUE(m_dictionary.AddBatch(words.size(), TextsOf(words), &fates));

    EXPECT_EQ(fates, std::vector<CWordDictionary::Fate>(words.size(), CWordDictionary::Fate::Filed));
    // ListWords goes group by group: three letters first, then four different letters, then four
    // with a repeat. "qabf" is therefore listed before "qaaa", although "qaaa" came earlier in the
    // batch. Within a group the batch's order holds.
    std::vector<CString> expected = {"cat"};
    std::vector<CString> repeating;
    for (const CString& word : words)
        (CWordRule::HasRepeatedLetter(word.str()) ? repeating : expected).push_back(word);
    expected.insert(expected.end(), repeating.begin(), repeating.end());
    EXPECT_EQ(m_dictionary.ListWords(), expected);
    EXPECT_EQ(m_dictionary.GetCount("Word40") + m_dictionary.GetCount("Word41"), static_cast<int>(words.size()));
}
