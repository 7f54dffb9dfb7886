// An import called off before its write, and what it says it has read.
#include "CWordImport.h"

#include "CWordDictionary.h"
#include "FileBytes.h"
#include "TempXdg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Starts from a dictionary that holds one word and keeps its bytes, so a test can tell an
// untouched file from a rewritten one.
class WordImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The temporary home is a member and exists before SetUp runs, so this word goes into the
        // test's own file.
        CWordDictionary().AddWord("plum");
        m_before = ReadBytes(m_home.DictionaryPath());
    }

    // The words of a list of several blocks of reading: distinct words of five letters, whose
    // lines of six bytes end a read of any power of two bytes inside a word.
    static std::vector<std::string> LongListWords()
    {
        // Gives 26 * 26 * 26 = 17576 words, or 105456 bytes with the line ends. The first 4096
        // bytes, for example, are 682 whole lines and four letters of the next word.
        std::vector<std::string> words;
        for (char a = 'a'; a <= 'z'; ++a)
            for (char b = 'a'; b <= 'z'; ++b)
                for (char c = 'a'; c <= 'z'; ++c)
                    words.push_back(std::string {a, b, c, 'x', 'y'});
        return words;
    }

    // Writes the list into the temporary home and returns its path, which is what CWordImport
    // takes.
    std::string LongList() const
    {
        std::string list;
        for (const std::string& word : LongListWords())
            list += word + "\n";
        const std::string path = (m_home.Root() / "long.txt").string();
        WriteBytes(path, list);
        return path;
    }

    TempXdg m_home;
    std::string m_before;
};

} // namespace

TEST_F(WordImportTest, CalledOffAtAnyProgressItWritesNothing)
{
    // The first import runs to its end to count the reports; the loop then needs one run per
    // report to stop at each of them.
    const std::string list = LongList();
    int reports = 0;
    CWordImport(std::vector<std::string> {list}, false).Import([&](std::uint64_t, std::uint64_t) {
        ++reports;
        return true;
    });
    // Asserted rather than expected, because with too few reports the loop would hardly test
    // anything and still pass.
    ASSERT_GT(reports, 2) << "a long list reports as it goes and once more at its end";
    ASSERT_NE(ReadBytes(m_home.DictionaryPath()), m_before) << "an import that goes on writes";
    // Called off at each report in turn, the last one among them, the file keeps its bytes.
    for (int stopAt = 1; stopAt <= reports; ++stopAt) {
        // Puts the old bytes back, since the full import above has already stored the words and
        // each run has to start from the same dictionary.
        WriteBytes(m_home.DictionaryPath(), m_before);
        int asked = 0;
        CWordImport import(std::vector<std::string> {list}, false);
        // Returning false calls the import off. With stopAt 3 the answers are true, true, false,
        // and a fourth call would raise asked to 4 and fail the check below.
        const CWordImport::Outcome outcome = import.Import([&](std::uint64_t, std::uint64_t) { return ++asked < stopAt; });
        EXPECT_EQ(outcome, CWordImport::Outcome::Cancelled) << stopAt;
        EXPECT_EQ(asked, stopAt) << "no report after the one that called it off";
        EXPECT_EQ(ReadBytes(m_home.DictionaryPath()), m_before) << stopAt;
    }
}

TEST_F(WordImportTest, AWordThatAReadEndsInsideIsTakenWhole)
{
    CWordImport import(std::vector<std::string> {LongList()}, false);
    ASSERT_EQ(import.Import(), CWordImport::Outcome::Done);
    // The dictionary must hold exactly the list and the fixture's plum. A word cut at the end of a
    // read would be missing or show up as a fragment.
    std::vector<std::string> expected = LongListWords();
    expected.push_back("plum");
    std::vector<std::string> stored;
    for (const CString& word : CWordDictionary().ListWords())
        stored.push_back(word.str());
    // Sorted on both sides, because the dictionary lists by group and slot and not in the order of
    // the list.
    std::sort(expected.begin(), expected.end());
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(stored, expected);
}

TEST_F(WordImportTest, ACountTellsWhatAnImportThenAdds)
{
    const std::string list = (m_home.Root() / "list.txt").string();
    // Two words are new, apple and cat. Plum is stored already, the second cat is a duplicate
    // within the list, ab is too short, and Pear is not taken either.
    WriteBytes(list, "plum\nPear\napple\ncat\ncat\nab\n");
    // The count has to run before the import, which would otherwise leave it nothing new to find.
    CWordImport count(std::vector<std::string> {list}, false);
    ASSERT_EQ(count.Count(), CWordImport::Outcome::Done);
    EXPECT_EQ(ReadBytes(m_home.DictionaryPath()), m_before);
    CWordImport import(std::vector<std::string> {list}, false);
    ASSERT_EQ(import.Import(), CWordImport::Outcome::Done);
    EXPECT_EQ(count.AddedTotal(), 2);
    for (int group = 0; group < CWordDictionary::GROUP_COUNT; ++group)
        EXPECT_EQ(import.Added(group), count.Added(group)) << group;
    EXPECT_EQ(CWordDictionary().ListWords(), (std::vector<CString> {"cat", "plum", "apple"}));
}

TEST_F(WordImportTest, AListThatCannotBeReadIsNamedWithTheReason)
{
    const std::string missing = (m_home.Root() / "missing.txt").string();
    // A list that cannot be opened ends the import with its path and the system's text for the
    // error, and the dictionary stays as it was.
    CWordImport import(std::vector<std::string> {missing}, false);
    EXPECT_EQ(import.Import(), CWordImport::Outcome::ReadFailed);
    EXPECT_EQ(import.FailedList(), missing);
    EXPECT_EQ(import.ReadError(), "No such file or directory");
    EXPECT_EQ(ReadBytes(m_home.DictionaryPath()), m_before);
}

// A group at the largest slot refuses its words; the others are filed, and the import and its
// dry run say so alike.
TEST_F(WordImportTest, AFullGroupIsCountedAsSkippedAndTheOtherWordsAreImported)
{
    // Replaces the fixture's file, so plum is no longer stored and can be added again. The count
    // leaves no slot for cat and dog.
    WriteBytes(m_home.DictionaryPath(), "[Number]\nWORD3=2147483647\n");
    const std::string list = (m_home.Root() / "list.txt").string();
    WriteBytes(list, "cat\nplum\ndog\n");
    CWordImport count(std::vector<std::string> {list}, false);
    ASSERT_EQ(count.Count(), CWordImport::Outcome::Done);
    CWordImport import(std::vector<std::string> {list}, false);
    // Refused words do not make the import fail: the outcome is Done, and the refusals show up in
    // the printed summary.
    ASSERT_EQ(import.Import(), CWordImport::Outcome::Done) << import.Written().reason;
    std::ostringstream counted;
    std::ostringstream imported;
    count.Print(counted, false);
    import.Print(imported, false);
    EXPECT_EQ(counted.str(), imported.str());
    EXPECT_NE(imported.str().find("Added 1 word:"), std::string::npos) << imported.str();
    EXPECT_NE(imported.str().find("Skipped 2:\n        2  in a word group that is full\n"), std::string::npos)
        << imported.str();
    EXPECT_EQ(CWordDictionary().ListWords(), (std::vector<CString> {"plum"}));
}
