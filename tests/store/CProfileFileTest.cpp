/*
 * Exercises profile reads and writes through CProfileFile's static functions on real files below a
 * temporary home. Most tests store a value with WriteString and read it back with GetString or
 * GetInt, often spelling the names differently on the two sides. Others go past that interface,
 * writing, removing or listing the files directly, to check that reads follow the disk and that
 * writes land in the right folder. The fixture's TempXdg is in place before a test body runs, and
 * some tests then change the process's environment, working folder or cache clock.
 */
#include "CProfileCache.h"
#include "CProfileFile.h"

#include "FileBytes.h"
#include "TempXdg.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// These two names select the file: kIni leads to SettingsPath() and kDct to DictionaryPath(). They
// must match exactly, case included.
constexpr const char* kIni = "Lexigrid.ini";
constexpr const char* kDct = "Lexigrid.dct";

class ProfileFileTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so this member is constructed again
    // every time.
    TempXdg m_home;
};

// The fallback is the word "default", so a missing key can be told from a key stored with an empty
// value.
CString Read(const char* section, const char* key, const char* file = kIni, int bufferSize = 64)
{
    return CProfileFile::GetString(section, key, "default", bufferSize, file);
}

} // namespace

TEST_F(ProfileFileTest, ReadsGiveTheirDefaultsWhenNoFileExists)
{
    EXPECT_EQ(CProfileFile::GetString("High", "1", "-100", 10, kIni), "-100");
    EXPECT_EQ(CProfileFile::GetString("Word", "Word31", "*", 20, kDct), "*");
    EXPECT_EQ(CProfileFile::GetInt("Level", "Level", 0, kIni), 0);
    EXPECT_EQ(CProfileFile::GetInt("Level", "Level", 7, kIni), 7);
    // Reading must not create the folder as a side effect.
    EXPECT_FALSE(std::filesystem::exists(m_home.SettingsPath().parent_path()));
}

TEST_F(ProfileFileTest, SectionsAndKeysMatchWithoutRegardToCase)
{
    CProfileFile::WriteString("Level", "level", "5", kIni);
    EXPECT_EQ(CProfileFile::GetInt("Level", "Level", 0, kIni), 5);
    EXPECT_EQ(CProfileFile::GetInt("LEVEL", "lEvEl", 0, kIni), 5);

    CProfileFile::WriteString("Word", "WORD401", "Tram", kDct);
    EXPECT_EQ(Read("word", "Word401", kDct), "Tram");
}

TEST_F(ProfileFileTest, OnlyAsciiLettersFoldWhenNamesAreMatched)
{
    // The bytes e9 and c9 are the small and capital e-acute in Latin-1. The k still folds to K,
    // but the byte after it has to be identical.
    CProfileFile::WriteString("S", "k\xe9", "v", kIni);
    EXPECT_EQ(Read("S", "K\xe9"), "v");
    EXPECT_EQ(Read("S", "K\xc9"), "default");
}

TEST_F(ProfileFileTest, AValueIsCutToOneLessThanTheBufferSize)
{
    CProfileFile::WriteString("High", "1n", "abcdefghijkl", kIni);
    // The size counts a terminating null as a C buffer would, so 10 leaves room for nine
    // characters. The default is cut in the same way, and sizes 1 and 0 both give an empty text.
    EXPECT_EQ(CProfileFile::GetString("High", "1n", "Idiot", 10, kIni), "abcdefghi");
    EXPECT_EQ(CProfileFile::GetString("High", "missing", "abcdefghijkl", 10, kIni), "abcdefghi");
    EXPECT_EQ(CProfileFile::GetString("High", "1n", "Idiot", 1, kIni), "");
    EXPECT_EQ(CProfileFile::GetString("High", "1n", "Idiot", 0, kIni), "");
}

TEST_F(ProfileFileTest, AnEmptyValueIsReadAsEmptyNotAsTheDefault)
{
    CProfileFile::WriteString("Word", "WORD32", "", kDct);
    EXPECT_EQ(Read("Word", "Word32", kDct), "");
    // The key exists, so its empty value is parsed and gives 0; the default 9 is only for a
    // missing key.
    EXPECT_EQ(CProfileFile::GetInt("Word", "Word32", 9, kDct), 0);
    EXPECT_NE(ReadBytes(m_home.DictionaryPath()).find("WORD32="), std::string::npos);
}

TEST_F(ProfileFileTest, IntegersAreTheLeadingDecimalNumberOfTheValue)
{
    // Parsing stops at the first character that is not a digit: "0x1F" gives 0 and "12abc" gives
    // 12. A minus sign counts only directly before a digit, a plus sign not at all, and numbers
    // out of range are clamped to the limits of int.
    const struct {
        const char* stored;
        int expected;
    } cases[] = {
        {"42", 42}, {"-17", -17}, {"12abc", 12}, {"abc", 0}, {"", 0}, {"+5", 0}, {"0x1F", 0},
        {"- 3", 0}, {"007", 7}, {"99999999999999", 2147483647}, {"-99999999999999", -2147483647 - 1},
    };
    for (const auto& c : cases) {
        CProfileFile::WriteString("Number", "Word3", c.stored, kDct);
        // No case expects the default -1, so a result of 0 shows that the key was found.
        EXPECT_EQ(CProfileFile::GetInt("Number", "Word3", -1, kDct), c.expected) << '"' << c.stored << '"';
    }
}

TEST_F(ProfileFileTest, AWriteIsSeenByTheNextReadAndReplacesTheOldValue)
{
    CProfileFile::WriteString("Number", "WORD40", "1", kDct);
    EXPECT_EQ(CProfileFile::GetInt("Number", "Word40", 0, kDct), 1);
    CProfileFile::WriteString("Number", "WORD40", "2", kDct);
    EXPECT_EQ(CProfileFile::GetInt("Number", "Word40", 0, kDct), 2);
    // Adding a second key and another section must leave the values stored earlier intact.
    CProfileFile::WriteString("Number", "Word41", "3", kDct);
    CProfileFile::WriteString("Word", "WORD401", "Tram", kDct);
    EXPECT_EQ(CProfileFile::GetInt("Number", "Word40", 0, kDct), 2);
    EXPECT_EQ(CProfileFile::GetInt("Number", "Word41", 0, kDct), 3);
    EXPECT_EQ(Read("Word", "Word401", kDct), "Tram");
}

TEST_F(ProfileFileTest, AChangeMadeByAnotherProgramIsSeenAtOnce)
{
    CProfileFile::WriteString("Level", "level", "3", kIni);
    EXPECT_EQ(CProfileFile::GetInt("Level", "Level", 0, kIni), 3);
    // Same size and, within the timestamp's granularity, possibly the same time: only the content differs.
    WriteBytes(m_home.SettingsPath(), "[Level]\nlevel=4\n");
    EXPECT_EQ(CProfileFile::GetInt("Level", "Level", 0, kIni), 4);
    std::filesystem::remove(m_home.SettingsPath());
    EXPECT_EQ(CProfileFile::GetInt("Level", "Level", 0, kIni), 0);
}

TEST_F(ProfileFileTest, AnInPlaceChangeThatKeepsSizeAndTimesIsStillSeen)
{
    WriteBytes(m_home.SettingsPath(), "[Level]\nlevel=3\n");
    const std::filesystem::path path = m_home.SettingsPath();
    const auto written = std::filesystem::last_write_time(path) - std::chrono::seconds(10);
    std::filesystem::last_write_time(path, written);
    // Old enough for its times to be trusted: the change time, which the test cannot set back, is
    // judged by a clock three seconds ahead.
    CProfileCache::SetClock([] {
        timespec now {};
        clock_gettime(CLOCK_REALTIME, &now);
        now.tv_sec += 3;
        return now;
    });
    // The first read loads the file and the second may be answered from memory, so the edit below
    // meets content that has already been read.
    EXPECT_EQ(CProfileFile::GetInt("Level", "Level", 0, kIni), 3);
    EXPECT_EQ(CProfileFile::GetInt("Level", "Level", 0, kIni), 3);
    // Takes the shifted clock away again so that it does not affect later reads or tests.
    CProfileCache::SetClock(nullptr);
    {
        // Opening for both input and output keeps the existing file and its length. The inner
        // block closes the stream, which flushes the byte before the modification time is set
        // back; a later flush would change that time again.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        // "[Level]" and its newline fill bytes 0 to 7 and "level=" bytes 8 to 13, so the digit is
        // at offset 14.
        file.seekp(14);
        file.put('8');
    }
    std::filesystem::last_write_time(path, written);
    EXPECT_EQ(CProfileFile::GetInt("Level", "Level", 0, kIni), 8);
}

TEST_F(ProfileFileTest, TheTwoFilesLiveInTheirXdgFolders)
{
    CProfileFile::WriteString("Level", "level", "1", kIni);
    CProfileFile::WriteString("Number", "WORD3", "1", kDct);
    // The whole content is compared: names keep the spelling they were written with, and no spaces
    // or blank lines are added.
    EXPECT_EQ(ReadBytes(m_home.SettingsPath()), "[Level]\nlevel=1\n");
    EXPECT_EQ(ReadBytes(m_home.DictionaryPath()), "[Number]\nWORD3=1\n");
}

TEST_F(ProfileFileTest, WithoutXdgVariablesTheFilesLiveBelowTheHomeFolder)
{
    // An empty or relative value counts as if the variable were not set.
    for (const char* unusable : {"", "relative/config"}) {
        setenv("XDG_CONFIG_HOME", unusable, 1);
        setenv("XDG_DATA_HOME", unusable, 1);
        CProfileFile::WriteString("Level", "level", "2", kIni);
        CProfileFile::WriteString("Number", "WORD3", "2", kDct);
        EXPECT_EQ(CProfileFile::GetInt("Level", "Level", 0, kIni), 2);
        EXPECT_TRUE(std::filesystem::exists(m_home.Root() / "home/.config/lexigrid/Lexigrid.ini")) << unusable;
        EXPECT_TRUE(std::filesystem::exists(m_home.Root() / "home/.local/share/lexigrid/Lexigrid.dct")) << unusable;
        // A relative value resolved against the working folder would have left this folder behind.
        EXPECT_FALSE(std::filesystem::exists("relative"));
    }
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
    // With the variables gone, the value stored in the loop is still found, so unset and unusable
    // values lead to the same file.
    EXPECT_EQ(CProfileFile::GetInt("Level", "Level", 0, kIni), 2);
}

TEST_F(ProfileFileTest, AnyOtherFileNameNeverBecomesAPath)
{
    const std::filesystem::path cwd = std::filesystem::current_path();
    // A name wrongly used as a relative path would now end up below the temporary root, where the
    // checks at the end look for it.
    std::filesystem::current_path(m_home.Root());
    for (const char* name : {"other.ini", "../Lexigrid.ini", "lexigrid.ini", "/tmp/Lexigrid.ini", "", "lexigrid/Lexigrid.ini"}) {
        CProfileFile::WriteString("Level", "level", "5", name);
        EXPECT_EQ(CProfileFile::GetInt("Level", "Level", 0, name), 0) << name;
        EXPECT_EQ(CProfileFile::GetString("Level", "Level", "none", 10, name), "none") << name;
    }
    CProfileFile::WriteString("Level", "level", "5", nullptr);
    EXPECT_EQ(CProfileFile::GetInt("Level", "Level", 0, nullptr), 0);
    // The working folder belongs to the whole process, so it is put back before the fixture is
    // torn down.
    std::filesystem::current_path(cwd);
    EXPECT_FALSE(std::filesystem::exists(m_home.SettingsPath()));
    EXPECT_FALSE(std::filesystem::exists(m_home.Root() / "other.ini"));
    EXPECT_FALSE(std::filesystem::exists(m_home.Root() / "lexigrid.ini"));
}

TEST_F(ProfileFileTest, MissingNamesGiveDefaultsAndWriteNothing)
{
    EXPECT_EQ(CProfileFile::GetString(nullptr, "k", "d", 10, kIni), "d");
    EXPECT_EQ(CProfileFile::GetString("s", nullptr, "d", 10, kIni), "d");
    EXPECT_EQ(CProfileFile::GetString("s", "k", nullptr, 10, kIni), "");
    CProfileFile::WriteString(nullptr, "k", "v", kIni);
    CProfileFile::WriteString("s", nullptr, "v", kIni);
    EXPECT_FALSE(std::filesystem::exists(m_home.SettingsPath()));
    // A null value is stored as an empty one, whereas a null section or key stores nothing.
    CProfileFile::WriteString("s", "k", nullptr, kIni);
    EXPECT_EQ(Read("s", "k"), "");
}

TEST_F(ProfileFileTest, AWriteSaysItReachedTheFile)
{
    const CWriteStatus written = CProfileFile::WriteString("Level", "level", "5", kIni);
    EXPECT_TRUE(written);
    EXPECT_TRUE(written.path.empty());
    EXPECT_TRUE(written.reason.empty());
    EXPECT_TRUE(CProfileFile::WriteString("Level", "level", "5", kIni)) << "an unchanged value is stored too";
}

// A relative folder is ignored as the base-directory rules say; one that names a file cannot hold
// the game's folder, and every write says so.
TEST_F(ProfileFileTest, AnXdgFolderThatIsAFileMakesEveryWriteFailWithTheReason)
{
    WriteBytes(m_home.Root() / "config-file", "not a folder");
    WriteBytes(m_home.Root() / "data-file", "not a folder");
    // setenv copies its argument, so the temporary path may go away after the call.
    setenv("XDG_CONFIG_HOME", (m_home.Root() / "config-file").c_str(), 1);
    setenv("XDG_DATA_HOME", (m_home.Root() / "data-file").c_str(), 1);
    const struct {
        const char* file;
        const char* section;
        std::filesystem::path path;
    } cases[] = {
        {kIni, "Level", m_home.Root() / "config-file/lexigrid/Lexigrid.ini"},
        {kDct, "Number", m_home.Root() / "data-file/lexigrid/Lexigrid.dct"},
    };
    for (const auto& c : cases) {
        const CWriteStatus written = CProfileFile::WriteString(c.section, "key", "1", c.file);
        EXPECT_FALSE(written) << c.file;
        EXPECT_EQ(written.path, c.path.string());
        // This is the system's text for ENOTDIR, raised because a regular file stands where a
        // parent folder is needed.
        EXPECT_EQ(written.reason, "Not a directory");
    }
    EXPECT_EQ(ReadBytes(m_home.Root() / "config-file"), "not a folder");
    EXPECT_EQ(ReadBytes(m_home.Root() / "data-file"), "not a folder");
}

TEST_F(ProfileFileTest, AWriteThatCannotBeMadeSaysWhy)
{
    WriteBytes(m_home.SettingsPath(), "[Level]\nlevel=3\n");
    // A line "a=b=1" could not be told from key "a" with the value "b=1", so a key containing an
    // equals sign is refused.
    const CWriteStatus refusedName = CProfileFile::WriteString("Level", "a=b", "1", kIni);
    EXPECT_FALSE(refusedName);
    EXPECT_EQ(refusedName.path, m_home.SettingsPath().string());
    EXPECT_FALSE(refusedName.reason.empty());

    const CWriteStatus otherName = CProfileFile::WriteString("Level", "level", "1", "other.ini");
    EXPECT_FALSE(otherName);
    // No path is formed for an unknown name, so the status reports the name as it was given.
    EXPECT_EQ(otherName.path, "other.ini");
    EXPECT_EQ(ReadBytes(m_home.SettingsPath()), "[Level]\nlevel=3\n");
}
