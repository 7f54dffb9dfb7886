// list, add, remove, export, stats and the command line itself.

#include "CAtomicFileWriter.h"
#include "CProfileCache.h"
#include "ReadLimitFiles.h"
#include "RowName.h"
#include "WordsToolFixture.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/stat.h>

namespace {

// Gives the command tests a way to fill the dictionary without the tool, so that what a test
// starts from does not depend on the add command it may be checking.
class WordCommandsTest : public WordsToolTest {
protected:
    // Files the words in the order given, which fixes their slots and so the order that Group
    // returns. The status of each AddWord is dropped; a word that was not written shows up only in
    // the expectations that follow.
    static void Store(std::initializer_list<const char*> words)
    {
        CWordDictionary dictionary;
        for (const char* word : words)
            dictionary.AddWord(word);
    }
};

} // namespace

TEST_F(WordCommandsTest, ListSortsAsTheDeleteWordDialogWithoutRegardToCase)
{
    // The two pairs are stored in opposite case order: Apple before apple, but cat before Cat. A
    // sort that broke ties by byte value would put Cat first and fail on the second pair.
    Store({"zebra", "cat", "Apple", "apple", "Cat", "bob", "tree"});

    const ToolRun run = Run({"list"});

    EXPECT_EQ(run.status, CWordsTool::DONE);
    // Words that differ only in case keep the order in which they were added.
    EXPECT_EQ(run.out, "Apple\napple\nbob\ncat\nCat\ntree\nzebra\n");
}

TEST_F(WordCommandsTest, ListNamesAGroupByItsKeyOrByALength)
{
    // A four-letter word goes to Word40 when no letter repeats and to Word41 when one does: plum
    // and Tram to the first, tree to the second. Asking for "4" merges both groups into one sorted
    // list, with Tram between plum and tree although its capital has the lower byte value.
    Store({"cat", "plum", "tree", "zebra", "seven", "Tram"});
    const struct {
        const char* group;
        const char* out;
    } cases[] = {
        {"Word40", "plum\nTram\n"}, {"word41", "tree\n"}, {"WORD3", "cat\n"},
        {"4", "plum\nTram\ntree\n"}, {"5", "seven\nzebra\n"},
    };
    for (const auto& c : cases) {
        const ToolRun run = Run({"list", c.group});
        EXPECT_EQ(run.status, CWordsTool::DONE) << c.group;
        EXPECT_EQ(run.out, c.out) << c.group;
    }
}

TEST_F(WordCommandsTest, ListOfNothingAndOfAnUnknownGroup)
{
    Store({"cat"});

    // A group that exists but holds no words gives NOTHING and prints nothing, while a name that
    // fits no group is FAILED with a message. Scripts can tell the two apart by the status alone.
    const ToolRun empty = Run({"list", "Word71"});
    EXPECT_EQ(empty.status, CWordsTool::NOTHING);
    EXPECT_EQ(empty.out, "");

    for (const char* group : {"Word8", "8", "2", "Word", "cats"}) {
        const ToolRun unknown = Run({"list", group});
        EXPECT_EQ(unknown.status, CWordsTool::FAILED) << group;
        EXPECT_NE(unknown.err.find(std::string("no group '") + group + "'"), std::string::npos) << unknown.err;
    }
}

TEST_F(WordCommandsTest, AddFollowsTheAddWordDialogsRules)
{
    Store({"cat"});

    // One refused word is enough for NOTHING, though Bob, Cat and bob are filed. Repeats are
    // judged by exact text, so Cat is new beside cat; the last Bob is refused because of the first
    // one in the same command.
    const ToolRun run = Run({"add", "Bob", "ab", "ab1", "a b", "cat", "Cat", "abcdefgh", "bob", "Bob"});

    EXPECT_EQ(run.status, CWordsTool::NOTHING);
    EXPECT_EQ(run.err,
              "lexigrid-words: ab: too short: a word has 3 to 7 letters\n"
              "lexigrid-words: ab1: Please Enter Alphabets only.\n"
              "lexigrid-words: a b: Please Enter Alphabets only.\n"
              "lexigrid-words: cat: This word is already present in the dictionary.\n"
              "lexigrid-words: abcdefgh: too long: a word has 3 to 7 letters\n"
              "lexigrid-words: Bob: This word is already present in the dictionary.\n");
    EXPECT_EQ(Group("Word3"), (std::vector<std::string> {"cat", "Bob", "Cat", "bob"}));
}

// A group at the largest slot refuses its words; the others are filed, and the write went well.
TEST_F(WordCommandsTest, AddToAFullGroupRefusesItsWordsAndFilesTheOthers)
{
    // 2147483647 is the largest 32-bit signed integer, so the group has no next slot number. The
    // count is written straight into the file, as no test could add that many words. Only Word40
    // is read back below: Group walks every slot up to the count and could take that many rounds
    // for Word3.
    WriteBytes(m_home.DictionaryPath(), "[Number]\nWORD3=2147483647\n");

    const ToolRun run = Run({"add", "dog", "tram", "eel"});

    EXPECT_EQ(run.status, CWordsTool::NOTHING);
    EXPECT_EQ(run.err,
              "lexigrid-words: dog: Its word group is full.\n"
              "lexigrid-words: eel: Its word group is full.\n");
    EXPECT_EQ(Group("Word40"), std::vector<std::string> {"tram"});
}

TEST_F(WordCommandsTest, AddOfAcceptableWordsSucceedsInOneWrite)
{
    int renames = 0;
    // The callback serves as a probe here: returning false lets every step go ahead, and only the
    // renames are counted. One rename for three words in three different groups shows that they
    // reach the file together, not one write per word.
    CAtomicFileWriter::ScopedFault count([&](CAtomicFileWriter::Step step) {
        renames += step == CAtomicFileWriter::Step::Rename;
        return false;
    });

    const ToolRun run = Run({"add", "plum", "Anna", "include"});

    EXPECT_EQ(run.status, CWordsTool::DONE);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(renames, 1);
    EXPECT_EQ(Group("Word40"), std::vector<std::string> {"plum"});
    EXPECT_EQ(Group("Word41"), std::vector<std::string> {"Anna"});
    EXPECT_EQ(Group("Word70"), std::vector<std::string> {"include"});
}

TEST_F(WordCommandsTest, RemoveTakesOnlyTheExactText)
{
    Store({"cat", "Cat", "dog", "plum"});

    // Cat and plum go, while DOG and fox are reported in argument order. A refused word does not
    // stop those after it, and plum was alone in its group, which is left empty.
    const ToolRun run = Run({"remove", "Cat", "DOG", "plum", "fox"});

    EXPECT_EQ(run.status, CWordsTool::NOTHING);
    EXPECT_EQ(run.err,
              "lexigrid-words: DOG: not in the dictionary\n"
              "lexigrid-words: fox: not in the dictionary\n");
    EXPECT_EQ(Group("Word3"), (std::vector<std::string> {"cat", "dog"}));
    EXPECT_EQ(Group("Word40"), std::vector<std::string> {});
    // With every word found the status is DONE, in contrast to the mixed run above.
    EXPECT_EQ(Run({"remove", "cat"}).status, CWordsTool::DONE);
}

TEST_F(WordCommandsTest, AFailedWriteOfAddOrRemoveNamesTheFileAndKeepsIt)
{
    Store({"cat"});
    const std::string before = DictionaryBytes();
    // Set only after Store, whose own write would otherwise fail too. It stays in force to the end
    // of the test, so both the add and the remove meet the failing rename.
    CAtomicFileWriter::ScopedFault full([](CAtomicFileWriter::Step step) { return step == CAtomicFileWriter::Step::Rename; });
    const std::string message = "lexigrid-words: " + m_home.DictionaryPath().string() + ": cannot write the dictionary: ";

    const ToolRun add = Run({"add", "plum"});
    EXPECT_EQ(add.status, CWordsTool::FAILED);
    EXPECT_EQ(add.err, message + "No space left on device\n");

    const ToolRun remove = Run({"remove", "cat"});
    EXPECT_EQ(remove.status, CWordsTool::FAILED);
    // rfind with position 0 matches only at the start, so the remove is held to the file name and
    // the wording but not to the reason after them.
    EXPECT_EQ(remove.err.rfind(message, 0), 0u) << remove.err;
    EXPECT_EQ(DictionaryBytes(), before);
}

TEST_F(WordCommandsTest, ExportOfAnEmptyDictionaryIsEmpty)
{
    const ToolRun run = Run({"export"});

    EXPECT_EQ(run.status, CWordsTool::NOTHING);
    EXPECT_EQ(run.out, "");
}

TEST_F(WordCommandsTest, ExportIntoAFolderThatIsNotThereIsNamed)
{
    Store({"cat"});
    // The missing folder is not created for the export; the message carries the target as it was
    // given, followed by the system's reason.
    const std::string target = (m_home.Root() / "no-folder" / "words.txt").string();

    const ToolRun run = Run({"export", target});

    EXPECT_EQ(run.status, CWordsTool::FAILED);
    EXPECT_EQ(run.err, "lexigrid-words: " + target + ": No such file or directory\n");
}

TEST_F(WordCommandsTest, StatsCountsTheGroupsAndSaysWhereEachLevelDraws)
{
    Store({"cat", "plum", "tree", "Anna"});

    // The four words fall into Word3 (cat), Word40 (plum) and Word41 (tree and Anna), so the
    // counts 1, 1 and 2 add up to 4. No group reaches the 5 words named in the last line, hence
    // the built-in list at every level.
    const ToolRun run = Run({"stats"});

    EXPECT_EQ(run.status, CWordsTool::DONE);
    EXPECT_EQ(run.out,
              "Group     Words  Letters\n"
              "Word3         1  3 letters\n"
              "Word40        1  4 letters, no letter twice\n"
              "Word41        2  4 letters, some letter twice\n"
              "Word50        0  5 letters, no letter twice\n"
              "Word51        0  5 letters, some letter twice\n"
              "Word60        0  6 letters, no letter twice\n"
              "Word61        0  6 letters, some letter twice\n"
              "Word70        0  7 letters, no letter twice\n"
              "Word71        0  7 letters, some letter twice\n"
              "All           4\n"
              "\n"
              "Level  Secret words from\n"
              "    0  the built-in list\n"
              "    1  the built-in list\n"
              "    2  the built-in list\n"
              "    3  the built-in list\n"
              "    4  the built-in list\n"
              "    5  the built-in list\n"
              "    6  the built-in list\n"
              "    7  the built-in list\n"
              "    8  the built-in list\n"
              "(The dictionary serves once each of its nine groups holds 5 words or more.)\n");
}

namespace {

// One command line and its expected answer. The status is a plain number, which pins the exit
// codes a shell sees. An empty out matches any output, since every string starts with the empty
// one; an empty err also demands that no line was written there.
struct CommandLineRow {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* out;  // the start of standard output
    const char* err;  // the start of standard error
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// row type. Without it a failing case would be shown as raw bytes.
void PrintTo(const CommandLineRow& row, std::ostream* out)
{
    *out << row.name;
}

class CommandLineTest : public WordsToolTest, public ::testing::WithParamInterface<CommandLineRow> {};

} // namespace

TEST_P(CommandLineTest, AnswersAsCommandLineToolsDo)
{
    const CommandLineRow& row = GetParam();

    const ToolRun run = Run(row.args);

    EXPECT_EQ(run.status, row.status);
    EXPECT_EQ(run.out.rfind(row.out, 0), 0u) << run.out;
    EXPECT_EQ(run.err.rfind(row.err, 0), 0u) << run.err;
    // An error is exactly one line, however long; help and version leave standard error without
    // any.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), *row.err ? 1 : 0) << run.err;
    // Holds for every row, the remove included: none of these command lines may create a
    // dictionary.
    EXPECT_FALSE(DictionaryExists());
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(
        CommandLineRow {"help", {"--help"}, 0, "Usage: lexigrid-words [OPTION]... COMMAND", ""},
        CommandLineRow {"help_after_a_command", {"import", "-h"}, 0, "Usage:", ""},
        CommandLineRow {"version", {"--version"}, 0, "lexigrid-words (Lexigrid) ", ""},
        CommandLineRow {"no_command", {}, 2, "", "lexigrid-words: no command given; try 'lexigrid-words --help'"},
        CommandLineRow {"unknown_command", {"purge"}, 2, "", "lexigrid-words: unknown command 'purge'"},
        CommandLineRow {"unknown_option", {"--force", "list"}, 2, "", "lexigrid-words: unknown option '--force'"},
        CommandLineRow {"dry_run_outside_import", {"--dry-run", "add", "cat"}, 2, "",
                        "lexigrid-words: --dry-run is an option of import only"},
        CommandLineRow {"add_without_a_word", {"add"}, 2, "", "lexigrid-words: add needs a word"},
        CommandLineRow {"stats_with_an_argument", {"stats", "Word3"}, 2, "", "lexigrid-words: stats takes no argument"},
        CommandLineRow {"a_word_after_the_options_end", {"remove", "--", "--cat"}, 1, "",
                        "lexigrid-words: --cat: not in the dictionary"}),
    RowName());

// A listing of a dictionary that cannot be read whole would show part of it, or nothing, as if it
// were the whole: the commands that report what is stored name the file and the reason instead.
TEST_F(WordCommandsTest, ADictionaryThatCannotBeReadIsNamedWithTheReason)
{
    const std::filesystem::path file = m_home.DictionaryPath();
    const std::string list = WordList("words.txt", "plum\n").string();
    const std::string large = PastTheReadLimit("[Number]\nWORD3=1\n[Word]\nWORD31=cat\n");
    // The reason is held as a string because strerror may reuse its buffer on a later call.
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string reason;
    };
    const Case cases[] = {
        {"larger than the read limit", [&] { WriteBytes(file, large); }, CProfileCache::TooLargeReason()},
        {"a loop of links", [&] { MakeLinkLoop(file); }, std::strerror(ELOOP)},
        {"a folder", [&] { std::filesystem::create_directories(file); }, "The file is not a regular file"},
    };
    for (const Case& c : cases) {
        c.make();
        // All commands run against the same obstacle, so none of them may repair or replace it.
        // Even remove answers FAILED, not the NOTHING it gives for a word that is not stored.
        for (const std::vector<std::string>& args : std::vector<std::vector<std::string>> {
                 {"stats"}, {"list"}, {"list", "3"}, {"export"}, {"--dry-run", "import", list}, {"remove", "cat"}}) {
            const ToolRun run = Run(args);
            EXPECT_EQ(run.status, CWordsTool::FAILED) << c.what << ", " << args.front();
            EXPECT_EQ(run.err, "lexigrid-words: " + file.string() + ": cannot read the dictionary: " + c.reason + "\n")
                << c.what << ", " << args.front();
            EXPECT_EQ(run.out, "") << c.what << ", " << args.front();
        }
        // Clears the path for the next case. remove_all deletes links without following them, so
        // the loop goes as well; left in place, it would make create_directories fail.
        std::filesystem::remove_all(file.parent_path());
    }
}

// Root reads a file whatever its mode.
TEST_F(WordCommandsTest, ADictionaryWithoutReadPermissionIsNamedWithTheReason)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    Store({"cat"});
    // Comes after Store, which needs the file writable. Mode 0 shuts out the owner too, so the
    // read fails with EACCES.
    chmod(m_home.DictionaryPath().c_str(), 0);

    const ToolRun run = Run({"stats"});

    EXPECT_EQ(run.status, CWordsTool::FAILED);
    EXPECT_EQ(run.err, "lexigrid-words: " + m_home.DictionaryPath().string() + ": cannot read the dictionary: "
                  + std::strerror(EACCES) + "\n");
    EXPECT_EQ(run.out, "");
}
