// import: which lines of a word list become words, in which group, and what the player is told.

#include "CAtomicFileWriter.h"
#include "CProfileCache.h"
#include "CSecretPicker.h"
#include "ReadLimitFiles.h"
#include "WordsToolFixture.h"

#include <algorithm>
#include <sys/stat.h>

namespace {

using Groups = std::vector<std::vector<std::string>>;

// One word list holding every kind of line, with the lines' fates. The list is written with LF
// line ends, except where a line carries its own CR, and without a line end after the last line.
const struct {
    const char* line;
    const char* fate; // the group key it is filed under, or why it is skipped
} kFixture[] = {
    {"cat", "Word3"},
    {"tree\r", "Word41"},          // a CRLF line
    {"plum", "Word40"},
    {"Tram", "capital"},           // names are spelt with a capital
    {"Bob", "capital"},
    {"don't", "other"},            // apostrophe
    {"caf\xc3\xa9", "other"},      // an accent, in UTF-8
    {"r2d2", "other"},             // digits
    {"no way", "other"},           // a blank inside
    {"ab", "short"},
    {"abcdefgh", "long"},
    {"cat", "repeated"},           // again in the same list
    {"dog", "stored"},             // in the dictionary before the import
    {"", "blank"},
    {"  seven  ", "Word51"},       // blanks around a word are not part of it
    {"string", "Word60"},
    {"system", "Word61"},
    {"include", "Word70"},
    {"example", "Word71"},
    {"zebra", "Word50"},           // the last line, without a line end
};

std::string FixtureText()
{
    std::string text;
    for (const auto& row : kFixture)
        (text += row.line) += '\n';
    text.pop_back();
    return text;
}

// The groups the fixture must leave behind, from its table, after "dog" stored beforehand.
Groups ExpectedGroups()
{
    Groups groups(CWordDictionary::GROUP_COUNT);
    groups[0].push_back("dog");
    for (const auto& row : kFixture) {
        for (int group = 0; group < CWordDictionary::GROUP_COUNT; ++group) {
            if (CWordDictionary::GroupKeyAt(group) == row.fate) {
                CString word(row.line);
                word.TrimLeft();
                word.TrimRight();
                groups[static_cast<std::size_t>(group)].push_back(word.str());
            }
        }
    }
    return groups;
}

class ImportTest : public WordsToolTest {
protected:
    void SetUp() override { CWordDictionary().AddWord("dog"); }
};

} // namespace

TEST_F(ImportTest, EveryLineOfTheFixtureMeetsItsFate)
{
    const ToolRun run = Run({"import", WordList("words.txt", FixtureText()).string()});

    EXPECT_EQ(run.status, CWordsTool::DONE);
    EXPECT_EQ(AllGroups(), ExpectedGroups());
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "Added 9 words:\n"
              "  Word3         1\n"
              "  Word40        1\n"
              "  Word41        1\n"
              "  Word50        1\n"
              "  Word51        1\n"
              "  Word60        1\n"
              "  Word61        1\n"
              "  Word70        1\n"
              "  Word71        1\n"
              "Skipped 10:\n"
              "        2  with a capital letter (names; --keep-capitals keeps them)\n"
              "        4  with other characters than the letters A to Z\n"
              "        1  too short: a word has 3 to 7 letters\n"
              "        1  too long: a word has 3 to 7 letters\n"
              "        1  repeated in the input\n"
              "        1  already in the dictionary\n");
}

TEST_F(ImportTest, KeepCapitalsFilesNamesAsTheyAreSpelt)
{
    const ToolRun run = Run({"--keep-capitals", "import", WordList("words.txt", FixtureText()).string()});

    EXPECT_EQ(run.status, CWordsTool::DONE);
    EXPECT_EQ(Group("Word3"), (std::vector<std::string> {"dog", "cat", "Bob"}));
    EXPECT_EQ(Group("Word40"), (std::vector<std::string> {"plum", "Tram"}));
}

// A name's capital and the same small letter are one letter twice, in the summary as in the groups.
TEST_F(ImportTest, TheSummaryCountsANamesRepeatedLetterInEitherCase)
{
    const std::string names = "Anna\nOtis\nabcdA\nabcde\nEmile\n";
    const ToolRun run = Run({"--keep-capitals", "import", WordList("names.txt", names).string()});

    EXPECT_EQ(Group("Word40"), (std::vector<std::string> {"Otis"}));
    EXPECT_EQ(Group("Word41"), (std::vector<std::string> {"Anna"}));
    EXPECT_EQ(Group("Word50"), (std::vector<std::string> {"abcde"}));
    EXPECT_EQ(Group("Word51"), (std::vector<std::string> {"abcdA", "Emile"}));
    EXPECT_NE(run.out.find("  Word40        1\n  Word41        1\n  Word50        1\n  Word51        2\n"),
              std::string::npos)
        << run.out;
}

TEST_F(ImportTest, ImportedWordsAreFoundAsTheAddWordDialogFilesThem)
{
    Run({"import", WordList("words.txt", FixtureText()).string()});

    // The writer's key spelling: a key per word under its group in capitals, then the count.
    const std::string bytes = DictionaryBytes();
    EXPECT_NE(bytes.find("WORD32=cat\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("WORD411=tree\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("WORD3=2\n"), std::string::npos) << bytes;
    EXPECT_NE(CWordDictionary().FindSlot("zebra"), 0);
}

TEST_F(ImportTest, ASecondImportAddsNothingAndLeavesTheFileByteForByte)
{
    const std::string list = WordList("words.txt", FixtureText()).string();
    Run({"import", list});
    const std::string before = DictionaryBytes();

    const ToolRun again = Run({"import", list});

    EXPECT_EQ(again.status, CWordsTool::NOTHING);
    EXPECT_EQ(DictionaryBytes(), before);
    EXPECT_NE(again.out.find("Added 0 words:"), std::string::npos) << again.out;
    EXPECT_NE(again.out.find("       10  already in the dictionary"), std::string::npos) << again.out;
}

TEST_F(ImportTest, ADryRunCountsTheSameWordsAndWritesNothing)
{
    const std::string list = WordList("words.txt", FixtureText()).string();
    const std::string before = DictionaryBytes();

    const ToolRun dry = Run({"--dry-run", "import", list});

    EXPECT_EQ(dry.status, CWordsTool::DONE);
    EXPECT_EQ(DictionaryBytes(), before);
    EXPECT_EQ(dry.out.rfind("Would add 9 words (dry run: nothing written):\n", 0), 0u) << dry.out;
    const ToolRun real = Run({"import", list});
    EXPECT_EQ(dry.out.substr(dry.out.find('\n')), real.out.substr(real.out.find('\n')));
}

// A list far longer than one read of it: every word is taken once, in the order first met, and
// a repeat is told as one however far apart in the list the two lines stand.
TEST_F(ImportTest, ALongListKeepsTheFirstOfEveryWordInOrder)
{
    constexpr int kDistinct = 20000;
    const auto nth = [](int n) { // distinct small-letter words of 3 or 4 letters, one of them "dog"
        std::string word;
        for (int digit = n; digit > 0 || word.size() < 3; digit /= 26)
            word += static_cast<char>('a' + digit % 26);
        return word;
    };
    std::string list;
    std::vector<std::string> threeLetters {"dog"};
    for (int n = 0; n < kDistinct; ++n) {
        (list += nth(n)) += '\n';
        if (nth(n).size() == 3 && nth(n) != "dog")
            threeLetters.push_back(nth(n));
    }
    for (int n = kDistinct - 1; n >= 0; --n)
        (list += nth(n)) += '\n';

    const ToolRun run = Run({"import", WordList("long.txt", list).string()});

    EXPECT_EQ(run.status, CWordsTool::DONE);
    EXPECT_EQ(run.out.rfind("Added 19999 words:\n", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("Skipped 20001:\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  20000  repeated in the input\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("      1  already in the dictionary\n"), std::string::npos) << run.out;
    EXPECT_EQ(Group("Word3"), threeLetters);
}

// A line longer than any word is judged by its start, wherever it stands in the blocks of the
// reading, and the words after it are read as ever.
TEST_F(ImportTest, ALineLongerThanAnyWordIsJudgedByItsStart)
{
    const std::string list = std::string(200000, 'a') + "\ncat\n" + std::string(10, 'b') + "-" + std::string(70, 'b')
        + "\n" + std::string(100, 'c') + "1\n" + std::string(70000, 'd') + "-\nemu";

    const ToolRun run = Run({"import", WordList("long-lines.txt", list).string()});

    EXPECT_EQ(run.status, CWordsTool::DONE);
    EXPECT_EQ(Group("Word3"), (std::vector<std::string> {"dog", "cat", "emu"}));
    EXPECT_NE(run.out.find("Skipped 4:\n"
                           "        1  with other characters than the letters A to Z\n"
                           "        3  too long: a word has 3 to 7 letters\n"),
              std::string::npos)
        << run.out;
}

TEST_F(ImportTest, StandardInputAndSeveralFilesAreOneImport)
{
    const std::filesystem::path first = WordList("first.txt", "cat\nplum\n");
    const std::filesystem::path piped = WordList("piped.txt", "plum\nzebra\n");

    const ToolRun run = Run({"--quiet", "import", first.string(), "-"}, piped);

    EXPECT_EQ(run.status, CWordsTool::DONE);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Group("Word3"), (std::vector<std::string> {"dog", "cat"}));
    EXPECT_EQ(Group("Word40"), (std::vector<std::string> {"plum"}));
    EXPECT_EQ(Group("Word50"), (std::vector<std::string> {"zebra"}));
}

TEST_F(ImportTest, ExportThenImportIntoAnEmptyDictionaryGivesTheSameGroups)
{
    Run({"--keep-capitals", "import", WordList("words.txt", FixtureText()).string()});
    const Groups stored = AllGroups();
    const std::filesystem::path exported = m_home.Root() / "export.txt";
    ASSERT_EQ(Run({"export", exported.string()}).status, CWordsTool::DONE);
    const ToolRun toStandardOutput = Run({"export"});
    EXPECT_EQ(toStandardOutput.out, ReadBytes(exported));

    std::filesystem::remove(m_home.DictionaryPath());
    const ToolRun again = Run({"--keep-capitals", "import", exported.string()});

    EXPECT_EQ(again.status, CWordsTool::DONE);
    EXPECT_EQ(AllGroups(), stored);
}

TEST_F(ImportTest, TheGameListsAndDrawsTheImportedWords)
{
    // Six words for each group, so that every group is well stocked.
    const std::vector<std::string> words = {
        "ant", "bee", "cow", "elk", "fox", "gnu",
        "lamb", "mule", "wolf", "crab", "dove", "hare",
        "bull", "deer", "kiwi", "gull", "loon", "dodo",
        "tiger", "zebra", "camel", "horse", "rhino", "lemur",
        "llama", "otter", "sheep", "hippo", "koala", "puppy",
        "badger", "turkey", "monkey", "walrus", "falcon", "donkey",
        "rabbit", "parrot", "turtle", "beetle", "cattle", "kitten",
        "panther", "dolphin", "leopard", "ostrich", "pelican", "lobster",
        "giraffe", "gorilla", "cheetah", "peacock", "sparrow", "buffalo",
    };
    std::string text;
    for (const std::string& word : words)
        text += word + "\n";
    std::filesystem::remove(m_home.DictionaryPath());
    ASSERT_EQ(Run({"import", WordList("animals.txt", text).string()}).status, CWordsTool::DONE);

    std::vector<std::string> listed;
    for (const CString& word : CWordDictionary().ListWords())
        listed.push_back(word.str());
    std::vector<std::string> sortedWords = words;
    std::sort(sortedWords.begin(), sortedWords.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, sortedWords);

    for (int value : {0, 17, 53}) {
        CSecretPicker::ScopedDraw draw([value] { return value; });
        CString secret;
        ASSERT_TRUE(CSecretPicker::PickFromDictionary(8, secret));
        EXPECT_NE(std::find(words.begin(), words.end(), secret.str()), words.end()) << secret.c_str();
    }
    EXPECT_NE(Run({"stats"}).out.find("    8  the dictionary\n"), std::string::npos);
}

TEST_F(ImportTest, ListsThatCannotBeReadAreNamedWithTheReasonAndChangeNothing)
{
    const std::string good = WordList("good.txt", "plum\n").string();
    const char program[] = "cat\ndog\0\x7f" "ELF\n";
    const std::string binary = WordList("binary.dat", std::string(program, sizeof program - 1)).string();
    const std::string folder = m_home.Root().string();
    const std::string missing = (m_home.Root() / "missing.txt").string();
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {"missing file", {"import", missing}, missing + ": No such file or directory"},
        {"folder", {"import", folder}, folder + ": Is a directory"},
        {"binary file", {"import", binary}, binary + ": binary file, not a word list"},
        {"a good list before a bad one", {"import", good, missing}, missing + ": No such file or directory"},
        {"no system word list", {"import"},
         (m_home.Root() / "no-system-list").string()
             + ": No such file or directory; install the package wamerican or name a word list"},
    };
    const std::string before = DictionaryBytes();
    for (const auto& c : cases) {
        const ToolRun run = Run(c.args);
        EXPECT_EQ(run.status, CWordsTool::FAILED) << c.name;
        EXPECT_EQ(run.err, "lexigrid-words: " + c.message + "\n") << c.name;
        EXPECT_EQ(run.out, "") << c.name;
        EXPECT_EQ(DictionaryBytes(), before) << c.name;
    }
}

TEST_F(ImportTest, AnUnreadableListIsNamedWithTheReason)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    const std::filesystem::path list = WordList("locked.txt", "plum\n");
    chmod(list.c_str(), 0);

    const ToolRun run = Run({"import", list.string()});

    EXPECT_EQ(run.status, CWordsTool::FAILED);
    EXPECT_EQ(run.err, "lexigrid-words: " + list.string() + ": Permission denied\n");
    EXPECT_EQ(Group("Word40"), std::vector<std::string> {});
}

TEST_F(ImportTest, AFailedWriteIsNamedWithTheReasonAndLeavesTheOldFileWhole)
{
    const std::string before = DictionaryBytes();
    CAtomicFileWriter::ScopedFault full([](CAtomicFileWriter::Step step) { return step == CAtomicFileWriter::Step::Write; });

    const ToolRun run = Run({"import", WordList("words.txt", FixtureText()).string()});

    EXPECT_EQ(run.status, CWordsTool::FAILED);
    EXPECT_EQ(run.err, "lexigrid-words: " + m_home.DictionaryPath().string()
                           + ": cannot write the dictionary: No space left on device\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(DictionaryBytes(), before);
}

// A repeat is the same text byte for byte: the same letters in another case or order are words
// of their own.
TEST_F(ImportTest, ARepeatIsTheSameTextByteForByte)
{
    const std::string list = "cat\nCat\ntac\nact\ncat\nCAT\nact\nabcdefg\nabcdef\nabcdefg\n";
    const ToolRun run = Run({"--keep-capitals", "import", WordList("words.txt", list).string()});

    EXPECT_EQ(Group("Word3"), (std::vector<std::string> {"dog", "cat", "Cat", "tac", "act", "CAT"}));
    EXPECT_EQ(Group("Word70"), (std::vector<std::string> {"abcdefg"}));
    EXPECT_EQ(Group("Word60"), (std::vector<std::string> {"abcdef"}));
    EXPECT_NE(run.out.find("        3  repeated in the input\n"), std::string::npos) << run.out;
}

// A dictionary past the read limit would read as part of itself from then on: the import is
// refused before anything is written, and says why.
TEST_F(ImportTest, AnImportThatWouldPassTheReadLimitIsRefusedAndWritesNothing)
{
    // Ten bytes short of the limit: any word's line is more.
    const std::string nearlyFull = ShortOfTheReadLimit(DictionaryBytes(), 10);
    ASSERT_EQ(nearlyFull.size(), CProfileCache::MAX_FILE_BYTES - 10);
    WriteBytes(m_home.DictionaryPath(), nearlyFull);

    const ToolRun run = Run({"import", WordList("words.txt", FixtureText()).string()});

    EXPECT_EQ(run.status, CWordsTool::FAILED);
    EXPECT_EQ(run.err, "lexigrid-words: " + m_home.DictionaryPath().string()
                           + ": cannot write the dictionary: The file would be larger than 64 MiB\n");
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(DictionaryBytes() == nearlyFull);
}
