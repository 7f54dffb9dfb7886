// Writes where the files, links and folders belong to someone else: run as root, the way a game
// started with sudo keeps another user's home, and with a second user (uid 65534) who owns them.
#include "CProfileFile.h"
#include "CWordDictionary.h"
#include "LevelSetting.h"

#include "FileBytes.h"
#include "TempXdg.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* kIni = "Lexigrid.ini";
// Plain numbers are enough for chown and setuid; no account with this id has to exist on the
// machine.
constexpr uid_t kOtherUser = 65534;
constexpr gid_t kOtherGroup = 65534;

class ProfileOwnershipTest : public ::testing::Test {
protected:
    // A skip in SetUp keeps the test body from running, so the bodies can rely on being root.
    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "needs root, to own files as a second user";
    }

    std::filesystem::path SettingsFolder() const { return m_home.SettingsPath().parent_path(); }

    // The settings folder, made and handed to the other user.
    void GiveSettingsFolderAway() const
    {
        std::filesystem::create_directories(SettingsFolder());
        // Only the innermost folder changes hands; the folders above it keep their owner. A failed
        // ASSERT here leaves this helper, not the test that called it.
        ASSERT_EQ(chown(SettingsFolder().c_str(), kOtherUser, kOtherGroup), 0);
    }

    // Uses lstat, so for a link it gives the owner of the link itself and not that of its target.
    static uid_t OwnerOf(const std::filesystem::path& path)
    {
        struct stat info {};
        lstat(path.c_str(), &info);
        return info.st_uid;
    }

    // The path in the status names what stood in the way, which differs by case: the link, the
    // file behind a link, or the folder.
    static void ExpectRefused(const CWriteStatus& written, const std::filesystem::path& path, const char* reason)
    {
        EXPECT_FALSE(written);
        EXPECT_EQ(written.path, path.string());
        EXPECT_EQ(written.reason, reason);
    }

    TempXdg m_home;
};

} // namespace

TEST_F(ProfileOwnershipTest, ALinkPlantedInAnotherUsersFolderToAFileOfRootsIsNotFollowed)
{
    const std::filesystem::path rootsFile = m_home.Root() / "roots-file";
    WriteBytes(rootsFile, "root's own\n");
    GiveSettingsFolderAway();
    std::filesystem::create_symlink(rootsFile, m_home.SettingsPath());
    // lchown changes the link itself. chown would follow it and hand root's file to the other
    // user, which would undo the setup.
    ASSERT_EQ(lchown(m_home.SettingsPath().c_str(), kOtherUser, kOtherGroup), 0);

    CWriteStatus written;
    // SaveLevel returns the level even though nothing was stored; the refusal shows only in the
    // status.
    EXPECT_EQ(SaveLevel(7, &written), 7);
    ExpectRefused(written, m_home.SettingsPath(), "The file is a link that belongs to another user");
    EXPECT_EQ(ReadBytes(rootsFile), "root's own\n");
    EXPECT_EQ(OwnerOf(rootsFile), 0u);
    EXPECT_TRUE(std::filesystem::is_symlink(m_home.SettingsPath()));
}

TEST_F(ProfileOwnershipTest, AnotherUsersSettingsFileIsNeitherRewrittenNorHandedToRoot)
{
    GiveSettingsFolderAway();
    WriteBytes(m_home.SettingsPath(), "[Level]\nlevel=3\n");
    ASSERT_EQ(chown(m_home.SettingsPath().c_str(), kOtherUser, kOtherGroup), 0);

    ExpectRefused(CProfileFile::WriteString("Level", "level", "4", kIni), m_home.SettingsPath(),
                  "The file belongs to another user");
    EXPECT_EQ(ReadBytes(m_home.SettingsPath()), "[Level]\nlevel=3\n");
    EXPECT_EQ(OwnerOf(m_home.SettingsPath()), kOtherUser);
    // Key names are matched without regard to case, so "Level" finds the line "level=3".
    EXPECT_EQ(CProfileFile::GetInt("Level", "Level", 0, kIni), 3) << "reading it is harmless";
}

TEST_F(ProfileOwnershipTest, OurOwnLinkToAnotherUsersFileIsNotFollowed)
{
    const std::filesystem::path theirs = m_home.Root() / "theirs" / "Lexigrid.ini";
    WriteBytes(theirs, "[Level]\nlevel=3\n");
    // Only the file is given away. The link and the folders stay root's, so the owner of the
    // target is the one thing that can cause the refusal, and the status names the target instead
    // of the link.
    ASSERT_EQ(chown(theirs.c_str(), kOtherUser, kOtherGroup), 0);
    std::filesystem::create_directories(SettingsFolder());
    std::filesystem::create_symlink(theirs, m_home.SettingsPath());

    ExpectRefused(CProfileFile::WriteString("Level", "level", "4", kIni), theirs, "The file belongs to another user");
    EXPECT_EQ(ReadBytes(theirs), "[Level]\nlevel=3\n");
}

TEST_F(ProfileOwnershipTest, OurFileInAnotherUsersFolderIsNotReplaced)
{
    // The file is written before the folder is given away and stays root's own. Replacing it would
    // still mean creating and renaming files in a folder that another user controls.
    WriteBytes(m_home.SettingsPath(), "[Level]\nlevel=3\n");
    GiveSettingsFolderAway();
    ExpectRefused(CProfileFile::WriteString("Level", "level", "4", kIni), SettingsFolder(),
                  "The folder belongs to another user");
    EXPECT_EQ(ReadBytes(m_home.SettingsPath()), "[Level]\nlevel=3\n");
}

TEST_F(ProfileOwnershipTest, NoFolderIsMadeInsideAnotherUsersFolder)
{
    const std::filesystem::path theirs = m_home.Root() / "their-data";
    std::filesystem::create_directories(theirs);
    ASSERT_EQ(chown(theirs.c_str(), kOtherUser, kOtherGroup), 0);
    // Points the data folder at the other user's folder, and must be set before the dictionary
    // looks up its path.
    setenv("XDG_DATA_HOME", theirs.c_str(), 1);

    const CWriteStatus written = CWordDictionary().AddWord("cat");
    EXPECT_FALSE(written);
    // Here the status names the dictionary file that was wanted, although its folder was never
    // made.
    EXPECT_EQ(written.path, (theirs / "lexigrid" / "Lexigrid.dct").string());
    EXPECT_EQ(written.reason, "The folder belongs to another user");
    EXPECT_FALSE(std::filesystem::exists(theirs / "lexigrid"));
}

TEST_F(ProfileOwnershipTest, AReplacedFileKeepsItsOwnerGroupAndMode)
{
    WriteBytes(m_home.SettingsPath(), "[Level]\nlevel=3\n");
    // The owner stays root, as the write would otherwise be refused. Only the group differs from
    // what a new file would normally get, so a replacement has to take it over from the old file.
    ASSERT_EQ(chown(m_home.SettingsPath().c_str(), 0, kOtherGroup), 0);
    ASSERT_EQ(chmod(m_home.SettingsPath().c_str(), 0640), 0);

    EXPECT_TRUE(CProfileFile::WriteString("Level", "level", "4", kIni));
    struct stat info {};
    ASSERT_EQ(stat(m_home.SettingsPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 0u);
    EXPECT_EQ(info.st_gid, kOtherGroup);
    // The mask drops the file type bits: a regular file's 0100640 becomes 0640.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadBytes(m_home.SettingsPath()), "[Level]\nlevel=4\n");
}

// The second user runs the game: a link that someone else put into their folder is not followed,
// while their own files are written as usual.
TEST_F(ProfileOwnershipTest, ALinkPlantedByAnotherUserIsNotFollowedWhileOwnFilesAreWritten)
{
    // The second user needs search permission on this folder to reach the home below it.
    ASSERT_EQ(chmod(m_home.Root().c_str(), 0755), 0);
    const std::filesystem::path home = m_home.Root() / "second-user";
    const std::filesystem::path target = home / "real.ini";
    const std::filesystem::path link = home / "config" / "lexigrid" / "Lexigrid.ini";
    WriteBytes(target, "[Level]\nlevel=3\n");
    std::filesystem::create_directories(link.parent_path());
    std::filesystem::create_directories(home / "data");
    // The link is missing from this list because it is made afterwards and so belongs to root. A
    // chown on it would reach the target anyway.
    for (const auto& path : {home, home / "config", link.parent_path(), home / "data", target})
        ASSERT_EQ(chown(path.c_str(), kOtherUser, kOtherGroup), 0);
    std::filesystem::create_symlink(target, link);

    // Giving up root cannot be undone, so it happens in a child while the parent stays root for
    // the checks.
    const pid_t child = fork();
    if (child == 0) {
        // The group has to change first: after setuid the process no longer has the right to
        // change it.
        if (setgid(kOtherGroup) != 0 || setuid(kOtherUser) != 0)
            _exit(10);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        const CWriteStatus level = CProfileFile::WriteString("Level", "level", "4", kIni);
        const bool levelRefused = !level && level.reason == "The file is a link that belongs to another user";
        const bool wordStored = static_cast<bool>(CWordDictionary().AddWord("cat"));
        // The exit code carries both results as bits: 0 is success, 1 or 2 a single failure and 3
        // both. 10 is kept for a failed change of user. _exit leaves without running the test
        // runner's exit handlers.
        _exit((levelRefused ? 0 : 1) | (wordStored ? 0 : 2));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the link was followed, 2: the own dictionary was not written";
    EXPECT_EQ(ReadBytes(target), "[Level]\nlevel=3\n");
    EXPECT_EQ(OwnerOf(home / "data" / "lexigrid" / "Lexigrid.dct"), kOtherUser);
}
