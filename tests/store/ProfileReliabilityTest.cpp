/*
 * Checks that a rewrite of a profile file happens whole or not at all, and that programs writing
 * at the same time keep each other's changes. Failures are brought about in three ways: by a
 * ScopedFault that makes chosen steps of CAtomicFileWriter fail, by folder permissions, and by
 * killing a child process in the middle of its work. Children made with Spawn work on copies of
 * the parent's memory, so their changes reach the parent through the files alone. The parent
 * therefore waits for a child to end before it checks the result.
 */
#include "CAtomicFileWriter.h"
#include "CHighScoreTable.h"
#include "CProfileFile.h"
#include "CWordDictionary.h"

#include "DictionaryInvariants.h"
#include "FileBytes.h"
#include "TempXdg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstddef>
#include <vector>

namespace {

constexpr const char* kIni = "Lexigrid.ini";
using Step = CAtomicFileWriter::Step;

class ProfileReliabilityTest : public ::testing::Test {
protected:
    // Hidden files are listed too, so a leftover temporary file shows up. The names are sorted
    // because a directory iterator has no fixed order.
    std::vector<std::string> FilesBesideTheSettings() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_home.SettingsPath().parent_path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempXdg m_home;
};

// Runs body in a child process that ends without returning to the test runner.
template <typename Body>
pid_t Spawn(Body body)
{
    const pid_t pid = fork();
    if (pid == 0) {
        body();
        // _exit runs neither destructors nor exit handlers, so the child's copies of the fixture
        // and the test runner do nothing on the way out.
        _exit(0);
    }
    return pid;
}

// True only for a child that ended by itself with code 0; one killed by a signal counts as failed.
// The wait also makes sure that its writes are finished.
bool EndedCleanly(pid_t pid)
{
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Distinct words of four letters without a repeated letter, all of group "Word40".
std::string FourLetterWord(int n)
{
    // n is split like a number with mixed digits: 25 choices for the second letter and 26 each for
    // the third and fourth. For 2000 the indexes are 1 + 0, 2 and 3, which gives "abcd". The words
    // start to repeat at 25 * 26 * 26 = 16900.
    const char* letters = "abcdefghijklmnopqrstuvwxyz";
    std::string word = "a";
    word += letters[1 + n % 25];
    word += letters[(n / 25) % 26];
    word += letters[(n / 650) % 26];
    return word;
}

// Walks n upwards from first and keeps only the words that CWordRule puts into WORD40, so n runs
// further than count. Two lists stay distinct only if the ranges of n they use do not meet.
std::vector<std::string> DistinctWords(int first, int count)
{
    std::vector<std::string> words;
    for (int n = first; static_cast<int>(words.size()) < count; ++n) {
        std::string word = FourLetterWord(n);
        if (CWordRule::GroupKeyOf(word) == "WORD40")
            words.push_back(word);
    }
    return words;
}

} // namespace

TEST_F(ProfileReliabilityTest, AFailedWriteLeavesTheOldFileWholeAndNoTemporaryFile)
{
    // Sets up a file with two sections, so that a failed write could damage the section it changes
    // or the one it leaves alone.
    CProfileFile::WriteString("Level", "level", "3", kIni);
    CProfileFile::WriteString("High", "1n", "Ann", kIni);
    const std::string before = ReadBytes(m_home.SettingsPath());
    const std::vector<std::string> filesBefore = FilesBesideTheSettings();

    for (const Step failing : {Step::CreateTemporary, Step::Write, Step::SyncFile, Step::Rename}) {
        {
            // The fault ends with this inner block, so the checks below and the next round run
            // without it.
            const CAtomicFileWriter::ScopedFault fault([failing](Step step) { return step == failing; });
            CProfileFile::WriteString("Level", "level", "7", kIni);
            // The first write changes a line that exists, while this one would add a new section;
            // neither may leave a trace.
            CProfileFile::WriteString("New", "key", "value", kIni);
        }
        EXPECT_EQ(ReadBytes(m_home.SettingsPath()), before) << static_cast<int>(failing);
        EXPECT_EQ(CProfileFile::GetInt("Level", "Level", 0, kIni), 3);
        EXPECT_EQ(CProfileFile::GetString("High", "1n", "", 10, kIni), "Ann");
        EXPECT_EQ(FilesBesideTheSettings(), filesBefore);
    }
    // The store must not stay stuck in a failed state: the same write goes through once no fault
    // is set.
    CProfileFile::WriteString("Level", "level", "7", kIni);
    EXPECT_EQ(CProfileFile::GetInt("Level", "Level", 0, kIni), 7);
}

TEST_F(ProfileReliabilityTest, ADiskThatFillsHalfWayLeavesTheOldDictionaryWhole)
{
    const std::vector<std::string> words = DistinctWords(0, 6000);
    std::string file = "[Number]\nWORD40=6000\n[Word]\n";
    // The file is built by hand, with slots counted from 1 and words from 0, so words[0] is slot
    // 1.
    for (std::size_t slot = 1; slot <= words.size(); ++slot)
        file += "WORD40" + std::to_string(slot) + "=" + words[slot - 1] + "\n";
    WriteBytes(m_home.DictionaryPath(), file);
    CWordDictionary dictionary;
    const std::string before = ReadBytes(m_home.DictionaryPath());
    // The fault below lets the first write step pass and fails from the second on, so the file
    // must be too big for one step. Each line has at least 13 bytes, which makes 6000 lines more
    // than 78000 bytes against the 65536 asked for.
    ASSERT_GT(before.size(), std::size_t(1) << 16);
    {
        int writes = 0;
        // writes goes up only for write steps, because && skips the increment for the others. The
        // first gives 1 and passes; the second gives 2 and fails.
        const CAtomicFileWriter::ScopedFault fault([&writes](Step step) { return step == Step::Write && ++writes > 1; });
        CWriteStatus written;
        EXPECT_FALSE(dictionary.DeleteWord(words[0].c_str(), &written)) << "a removal that never reached the file";
        EXPECT_FALSE(written);
        EXPECT_EQ(written.path, m_home.DictionaryPath().string());
        EXPECT_EQ(written.reason, "No space left on device");
        // Shows that the fault was really reached, and not that the delete failed for another
        // reason.
        EXPECT_GT(writes, 1);
    }
    EXPECT_EQ(ReadBytes(m_home.DictionaryPath()), before);
    // Asked of the same object whose delete failed: its view must not run ahead of the file.
    EXPECT_EQ(dictionary.GetCount("Word40"), 6000);
    EXPECT_EQ(dictionary.FindSlot(words[0].c_str()), 1);
    EXPECT_TRUE(DictionaryIsWhole());
}

TEST_F(ProfileReliabilityTest, AReadOnlyFolderLeavesTheOldFileReadable)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "a read-only folder does not stop root from writing";
    CProfileFile::WriteString("Level", "level", "3", kIni);
    const std::filesystem::path folder = m_home.SettingsPath().parent_path();
    // The folder can still be listed and its files opened, but no entry can be added or renamed,
    // so a replacement cannot be put in place.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    CProfileFile::WriteString("Level", "level", "4", kIni);
    EXPECT_EQ(CProfileFile::GetInt("Level", "Level", 0, kIni), 3);
    // Write permission has to come back, or the files in the folder could not be removed
    // afterwards.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    EXPECT_EQ(FilesBesideTheSettings(), (std::vector<std::string> {"Lexigrid.ini"}));
}

// The identity a write gives is what the file has once renamed into place, as the cache compares
// it with the file's to take this process's own write as it is.
TEST_F(ProfileReliabilityTest, AReplacedFileHasTheIdentityItsWriteGives)
{
    const std::string path = m_home.SettingsPath().string();
    // Replace is called directly here, without the store around it, so the test provides the
    // folder.
    std::filesystem::create_directories(m_home.SettingsPath().parent_path());
    for (int level = 0; level < 5; ++level) {
        struct stat written {};
        ASSERT_TRUE(CAtomicFileWriter::Replace(path, "[Level]\nlevel=" + std::to_string(level) + "\n", &written));
        struct stat now {};
        ASSERT_EQ(stat(path.c_str(), &now), 0);
        EXPECT_EQ(written.st_ino, now.st_ino) << level;
        EXPECT_EQ(written.st_size, now.st_size) << level;
        EXPECT_EQ(written.st_mtim.tv_sec, now.st_mtim.tv_sec) << level;
        EXPECT_EQ(written.st_mtim.tv_nsec, now.st_mtim.tv_nsec) << level;
        // A rename may change the ctime on common file systems, so an identity taken before the
        // rename could differ here while the inode and mtime still agree.
        EXPECT_EQ(written.st_ctim.tv_sec, now.st_ctim.tv_sec) << level;
        EXPECT_EQ(written.st_ctim.tv_nsec, now.st_ctim.tv_nsec) << level;
    }
}

TEST_F(ProfileReliabilityTest, ARewriteKeepsTheFileMode)
{
    CProfileFile::WriteString("Level", "level", "3", kIni);
    // A replacement is a new file with a mode of its own, so 0640 survives only if the writer
    // carries it over.
    chmod(m_home.SettingsPath().c_str(), 0640);
    CProfileFile::WriteString("Level", "level", "4", kIni);
    struct stat info {};
    ASSERT_EQ(stat(m_home.SettingsPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(ProfileReliabilityTest, ARewriteOfALinkedFileKeepsTheLink)
{
    const std::filesystem::path target = m_home.Root() / "dotfiles" / "Lexigrid.ini";
    WriteBytes(target, "[Level]\nlevel=3\n");
    std::filesystem::create_directories(m_home.SettingsPath().parent_path());
    // The write must replace the target and not the link: a rename onto the link's path would put
    // a regular file there and leave the target old.
    std::filesystem::create_symlink(target, m_home.SettingsPath());
    // A killed writer leaves its temporary file where it wrote: beside the link's target.
    WriteBytes(target.parent_path() / ".Lexigrid.ini.tmp-AbC123", "[Level]\nlev");
    EXPECT_TRUE(CProfileFile::WriteString("Level", "level", "4", kIni));
    EXPECT_TRUE(std::filesystem::is_symlink(m_home.SettingsPath()));
    EXPECT_EQ(ReadBytes(target), "[Level]\nlevel=4\n");
    EXPECT_EQ(CProfileFile::GetInt("Level", "Level", 0, kIni), 4);
    // Counts the entries of the folder, a default-made iterator being the end. One entry means
    // that the old temporary file is gone and the new one was renamed.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(target.parent_path()),
                            std::filesystem::directory_iterator()), 1) << "only the target is left there";
    EXPECT_EQ(FilesBesideTheSettings(), (std::vector<std::string> {"Lexigrid.ini"}));
}

TEST_F(ProfileReliabilityTest, TemporaryFilesOfAKilledWriterAreRemovedByTheNextWrite)
{
    CProfileFile::WriteString("Level", "level", "3", kIni);
    WriteBytes(m_home.SettingsPath().parent_path() / ".Lexigrid.ini.tmp-AbC123", "[Level]\nlev");
    // This name also starts with that of the settings file but is no temporary file, so the
    // clean-up must leave it.
    WriteBytes(m_home.SettingsPath().parent_path() / "Lexigrid.ini.bak", "kept");
    CProfileFile::WriteString("Level", "level", "4", kIni);
    EXPECT_EQ(FilesBesideTheSettings(), (std::vector<std::string> {"Lexigrid.ini", "Lexigrid.ini.bak"}));
}

TEST_F(ProfileReliabilityTest, AWriterKilledAtAnyMomentLeavesAWholeDictionary)
{
    const std::vector<std::string> words = DistinctWords(0, 40);
    CWordDictionary dictionary;
    for (int i = 0; i < 10; ++i)
        dictionary.AddWord(words[static_cast<std::size_t>(i)].c_str());
    dictionary.AddWord("cat");
    // Bob is never deleted by the children below, so it has to be found after every kill.
    dictionary.AddWord("Bob");

    std::mt19937 random(12345);
    for (int round = 0; round < 25; ++round) {
        // The child reports every finished step through the pipe; the kill follows a varying
        // number of them, so that it lands among the writes at a different place each round.
        int progress[2];
        // Each round gets its own pipe, so that bytes left over from a killed child cannot count
        // for the next one.
        ASSERT_EQ(pipe(progress), 0);
        const pid_t child = Spawn([&] {
            close(progress[0]);
            CWordDictionary own;
            for (unsigned i = 0;; ++i) {
                own.AddWord(words[i % words.size()].c_str());
                // 7 and 40 have no common factor, so the deletes reach all forty words in an order
                // unlike that of the adds. Step 1 adds word 1 and deletes word 7; step 6 adds word
                // 6 and deletes word 2.
                own.DeleteWord(words[(i * 7) % words.size()].c_str());
                if (i % 5 == 0) {
                    own.AddWord("tree");
                    own.DeleteWord("cat");
                    own.AddWord("cat");
                }
                (void)!write(progress[1], "x", 1);
            }
        });
        // While the parent held this end open, a read would wait forever if the child died early.
        // With it closed, the read returns 0 and the assert below reports it.
        close(progress[1]);
        // Between 1 and 12 steps, the same series in each run because the seed is fixed. The exact
        // moment of the kill still varies with timing.
        const unsigned stepsBeforeTheKill = 1 + random() % 12;
        for (unsigned step = 0; step < stepsBeforeTheKill; ++step) {
            char done = 0;
            ASSERT_EQ(read(progress[0], &done, 1), 1) << "round " << round << ", step " << step;
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(progress[0]);
        // The child loops without end, so anything but death by the signal means that it failed by
        // itself.
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_TRUE(DictionaryIsWhole()) << "after kill " << round;
        ASSERT_GT(dictionary.FindSlot("Bob"), 0) << "after kill " << round;
    }
    // A killed writer must leave nothing behind that stops a later one, and this write must also
    // clear away the temporary files checked for below.
    dictionary.AddWord("Tram");
    EXPECT_TRUE(DictionaryIsWhole());
    EXPECT_GT(dictionary.FindSlot("Tram"), 0);
    for (const auto& entry : std::filesystem::directory_iterator(m_home.DictionaryPath().parent_path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

TEST_F(ProfileReliabilityTest, TwoProgramsAddingWordsAtOnceLoseNeithersWords)
{
    const std::vector<std::string> first = DistinctWords(0, 150);
    // Starting at 5000 keeps these words apart from the first list; a shared word would make the
    // count of 300 below impossible.
    const std::vector<std::string> second = DistinctWords(5000, 150);
    const pid_t a = Spawn([&] {
        CWordDictionary own;
        for (const std::string& word : first)
            own.AddWord(word.c_str());
    });
    const pid_t b = Spawn([&] {
        CWordDictionary own;
        for (const std::string& word : second)
            own.AddWord(word.c_str());
    });
    ASSERT_TRUE(EndedCleanly(a));
    ASSERT_TRUE(EndedCleanly(b));

    const CWordDictionary dictionary;
    // Each add reads the count, raises it and writes it back. If two programs did so without
    // taking turns, both could use the same slot and the total would stay below 300.
    EXPECT_EQ(dictionary.GetCount("Word40"), 300);
    for (const std::string& word : first)
        EXPECT_GT(dictionary.FindSlot(word.c_str()), 0) << word;
    for (const std::string& word : second)
        EXPECT_GT(dictionary.FindSlot(word.c_str()), 0) << word;
    EXPECT_TRUE(DictionaryIsWhole());
}

TEST_F(ProfileReliabilityTest, TwoProgramsWritingKeysAtOnceLoseNeithersKeys)
{
    // Makes the body for one child. The inner lambda copies the pointer, which stays valid because
    // both prefixes are string literals.
    auto writer = [](const char* prefix) {
        return [prefix] {
            for (int i = 0; i < 150; ++i)
                CProfileFile::WriteString("Keys", (prefix + std::to_string(i)).c_str(), std::to_string(i).c_str(), kIni);
        };
    };
    const pid_t a = Spawn(writer("a"));
    const pid_t b = Spawn(writer("b"));
    ASSERT_TRUE(EndedCleanly(a));
    ASSERT_TRUE(EndedCleanly(b));
    for (int i = 0; i < 150; ++i) {
        // The default of -1 lies outside the values written, so a lost key cannot pass for the 0
        // stored at i = 0.
        EXPECT_EQ(CProfileFile::GetInt("Keys", ("a" + std::to_string(i)).c_str(), -1, kIni), i);
        EXPECT_EQ(CProfileFile::GetInt("Keys", ("b" + std::to_string(i)).c_str(), -1, kIni), i);
    }
}

TEST_F(ProfileReliabilityTest, TwoGamesRecordingScoresAtOnceKeepBothScores)
{
    CHighScoreTable first;
    CHighScoreTable second;
    // Both tables are loaded before either score is stored, so the second does not know of Ann
    // when it inserts Bob. Saving its own table alone would erase her entry, so Insert has to take
    // in what the file holds by then.
    first.Load();
    second.Load();
    ASSERT_TRUE(first.Qualifies(30.0f));
    ASSERT_TRUE(second.Qualifies(20.0f));
    first.Insert("Ann", 30.0f);
    second.Insert("Bob", 20.0f);

    CHighScoreTable table;
    table.Load();
    // Names come back filled up with blanks to eight characters, and the higher score stands
    // first.
    EXPECT_EQ(table.m_entries[0].strName, "Ann     ");
    EXPECT_EQ(table.m_entries[0].strScore, "30.");
    EXPECT_EQ(table.m_entries[1].strName, "Bob     ");
    EXPECT_EQ(table.m_entries[1].strScore, "20.");
}
