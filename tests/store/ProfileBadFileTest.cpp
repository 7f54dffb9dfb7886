/*
 * Feeds damaged, hand-edited, oversized and unreadable files to the profile store and checks what
 * is read and what a later write does to them. Each test places its file at the dictionary path of
 * its own TempXdg home without going through the store. It then reads or writes with
 * CWordDictionary, CProfileFile or CProfileSnapshot, and compares the answers and mostly also what
 * lies on disk. Two things are asked of the store: to read what still makes sense, and to leave
 * alone a file it could not read whole.
 */
#include "CProfileCache.h"
#include "CProfileFile.h"
#include "CProfileSnapshot.h"
#include "CWordDictionary.h"

#include "FileBytes.h"
#include "ReadLimitFiles.h"
#include "TempXdg.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace {


class ProfileBadFileTest : public ::testing::Test {
protected:
    void Given(const std::string& bytes) { WriteBytes(m_home.DictionaryPath(), bytes); }
    std::string Bytes() const { return ReadBytes(m_home.DictionaryPath()); }

    TempXdg m_home;
};

// std::mt19937 gives the same sequence for the same seed on every platform, so a failing case can
// be repeated. The bytes cover the full range from 0 to 255, line breaks and brackets included.
std::string RandomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

// The bytes are a std::string because several cases hold NUL bytes. An expected word of "*" means
// that the slot reads as missing, since "*" is the default handed to GetWord.
struct BadFile {
    const char* what;
    std::string bytes;
    const char* word401; // what slot 1 of "Word40" reads as
    int count;           // what the count of "Word40" reads as
};

} // namespace

TEST_F(ProfileBadFileTest, BadFilesNeverCrashAndReadAsFarAsTheyMakeSense)
{
    // The key of a word is its group followed by its slot: WORD401 is slot 1 of group WORD40,
    // whose count stands under [Number].
    const std::string good = "[Number]\nWORD40=1\n[Word]\nWORD401=Tram\n";
    // NUL bytes are joined on as std::string(n, '\0'), because a plain literal would end at the
    // first one. A NUL inside a value makes the slot read as missing, not as "Tr". Slot and count
    // are read independently: the count "lots" reads as 0 while slot 1 still gives "Tram".
    const BadFile cases[] = {
        {"NUL bytes only", std::string(100000, '\0'), "*", 0},
        {"NUL bytes on a line of their own", "[Number]\nWORD40=1\n" + std::string(50, '\0') + "\n[Word]\nWORD401=Tram\n", "Tram", 1},
        {"a NUL byte inside a value", "[Number]\nWORD40=1\n[Word]\nWORD401=Tr" + std::string(1, '\0') + "am\n", "*", 1},
        {"binary data", RandomBytes(200000, 7), "*", 0},
        {"binary data before good lines", RandomBytes(5000, 8) + "\n" + good, "Tram", 1},
        {"CR line ends only", "[Number]\rWORD40=1\r[Word]\rWORD401=Tram\r", "Tram", 1},
        {"cut off in the middle of a line", "[Number]\nWORD40=1\n[Word]\nWORD401=Tr", "Tr", 1},
        {"cut off in a section header", "[Number]\nWORD40=1\n[Wo", "*", 1},
        {"a huge line", "[Number]\nWORD40=1\n" + std::string(8 << 20, 'x') + "\n[Word]\nWORD401=Tram\n", "Tram", 1},
        {"a huge value", "[Number]\nWORD40=1\n[Word]\nWORD401=" + std::string(8 << 20, 'y') + "\n", "yyyyyyyyyyyyyyyyyyy", 1},
        {"a byte-order mark", "\xEF\xBB\xBF" + good, "Tram", 1},
        {"a byte-order mark cut off", "\xEF\xBB", "*", 0},
        {"a count that is no number", "[Number]\nWORD40=lots\n[Word]\nWORD401=Tram\n", "Tram", 0},
    };
    for (const BadFile& c : cases) {
        Given(c.bytes);
        const CWordDictionary dictionary;
        EXPECT_EQ(dictionary.GetWord("Word40", 1, "*"), c.word401) << c.what;
        EXPECT_EQ(dictionary.GetCount("Word40"), c.count) << c.what;
        // No case holds more than one readable word, so a longer list would contain words made up
        // from the damage.
        const std::vector<CString> words = dictionary.ListWords();
        EXPECT_LE(static_cast<int>(words.size()), 1) << c.what;
    }
}

TEST_F(ProfileBadFileTest, AWriteToAFileWithBadLinesKeepsThemByteForByte)
{
    // The three NUL bytes and the line of \x01\xff sit between the last key of [Number] and the
    // header of [Word], right where a new count line has to be inserted.
    const std::string bad = std::string("[Number]\nWORD40=1\n") + std::string(3, '\0') + "\x01\xff\n[Word]\nWORD401=Tram\n";
    Given(bad);
    CWordDictionary().AddWord("Bob");
    // Bob becomes slot 1 of group WORD3. Its count line goes in after WORD40=1, ahead of the bad
    // bytes, and WORD31=Bob follows the last key of [Word].
    EXPECT_EQ(Bytes(), std::string("[Number]\nWORD40=1\nWORD3=1\n") + std::string(3, '\0')
                           + "\x01\xff\n[Word]\nWORD401=Tram\nWORD31=Bob\n");
    EXPECT_EQ(CWordDictionary().GetWord("Word3", 1, "*"), "Bob");
    EXPECT_EQ(CWordDictionary().GetWord("Word40", 1, "*"), "Tram");
}

TEST_F(ProfileBadFileTest, AHandEditedHugeCountDoesNotStallTheDictionary)
{
    // The count claims two billion slots where only two lines exist. Code that walked up to the
    // count would take far too long in each call below.
    Given("[Number]\nWORD40=2000000000\n[Word]\nWORD401=Tram\nWORD402=Ship\n");
    CWordDictionary dictionary;
    EXPECT_EQ(dictionary.ListWords(), (std::vector<CString> {"Tram", "Ship"}));
    EXPECT_EQ(dictionary.FindSlot("Ship"), 2);
    EXPECT_EQ(dictionary.FindSlot("Sand"), 0);
    // Deleting slot 1 moves Ship from slot 2 into its place, so the remaining word is found at
    // slot 1.
    EXPECT_TRUE(dictionary.DeleteWord("Tram"));
    EXPECT_EQ(dictionary.GetWord("Word40", 1, "*"), "Ship");
    // A small file shows that the delete did not write out lines for the slots the count claims.
    EXPECT_LT(Bytes().size(), std::size_t(200));
}

TEST_F(ProfileBadFileTest, AFolderOrAFifoInPlaceOfTheFileReadsAsMissingAndIsNotReplaced)
{
    std::filesystem::create_directories(m_home.DictionaryPath());
    EXPECT_EQ(CWordDictionary().GetCount("Word40"), 0);
    CWordDictionary().AddWord("Tram");
    EXPECT_TRUE(std::filesystem::is_directory(m_home.DictionaryPath()));
    // This remove takes only an empty folder, so it also shows that AddWord left nothing inside.
    // The path must be free before mkfifo can use it.
    std::filesystem::remove(m_home.DictionaryPath());

    // A plain open of a FIFO for reading blocks until a writer appears, so a store that opened it
    // that way would hang here.
    ASSERT_EQ(mkfifo(m_home.DictionaryPath().c_str(), 0600), 0);
    EXPECT_EQ(CWordDictionary().GetCount("Word40"), 0);
    CWordDictionary().AddWord("Tram");
    EXPECT_TRUE(std::filesystem::is_fifo(m_home.DictionaryPath()));
}

TEST_F(ProfileBadFileTest, AnUnreadableFileIsNeverOverwritten)
{
    // Root passes the permission check, so mode 0 would not make the file unreadable.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    Given("[Number]\nWORD40=1\n[Word]\nWORD401=Tram\n");
    chmod(m_home.DictionaryPath().c_str(), 0);
    // The count reads as 0, just as for a missing file. A write that took this for an empty
    // dictionary would replace Tram with Ship alone.
    EXPECT_EQ(CWordDictionary().GetCount("Word40"), 0);
    CWordDictionary().AddWord("Ship");
    // The mode has to be restored before the test itself can read the bytes.
    chmod(m_home.DictionaryPath().c_str(), 0600);
    EXPECT_EQ(Bytes(), "[Number]\nWORD40=1\n[Word]\nWORD401=Tram\n");
}

TEST_F(ProfileBadFileTest, AFileLargerThanTheLimitIsReadInPartAndNeverRewritten)
{
    // WORD402 is placed behind the padding, beyond the part that is read, so slot 2 must read as
    // missing while slot 1 is found.
    const std::string big = PastTheReadLimit("[Number]\nWORD40=1\n[Word]\nWORD401=Tram\n") + "WORD402=Late\n";
    Given(big);
    const CWordDictionary dictionary;
    EXPECT_EQ(dictionary.GetWord("Word40", 1, "*"), "Tram");
    EXPECT_EQ(dictionary.GetWord("Word40", 2, "*"), "*");
    CWordDictionary().AddWord("Ship");
    // Rewriting from the part that was read would drop the tail and change the size.
    EXPECT_EQ(std::filesystem::file_size(m_home.DictionaryPath()), big.size());
    EXPECT_EQ(dictionary.GetCount("Word40"), 1);
}

// The player is told the reason that holds however the file is mended: no write would take the word.
TEST_F(ProfileBadFileTest, AWordOfAFullGroupIsRefusedAsFullAlsoByAFileThatCannotBeWritten)
{
    // 2147483647 is the largest int, so the count cannot rise by one for another word.
    const std::string big = PastTheReadLimit("[Number]\nWORD3=2147483647\n");
    Given(big);
    const CWriteStatus written = CWordDictionary().AddWord("dog");
    EXPECT_FALSE(written);
    EXPECT_EQ(written.reason, "The word group of \"dog\" is full");
    EXPECT_EQ(std::filesystem::file_size(m_home.DictionaryPath()), big.size());
}

TEST_F(ProfileBadFileTest, ASnapshotSaysWhyTheFileCouldNotBeReadWhole)
{
    const std::filesystem::path file = m_home.DictionaryPath();
    const std::string big = PastTheReadLimit("[Word]\nWORD401=Tram\n");
    struct Case {
        const char* what;
        std::function<void()> make;
        // Held as std::string because a later strerror call may overwrite the text an earlier one
        // returned.
        std::string failure;
    };
    const Case cases[] = {
        {"missing", [] {}, ""},
        {"whole", [&] { Given("[Word]\nWORD401=Tram\n"); }, ""},
        {"larger than the limit", [&] { Given(big); }, "The file is larger than 64 MiB"},
        {"a loop of links", [&] { MakeLinkLoop(file); }, std::strerror(ELOOP)},
        {"a folder", [&] { std::filesystem::create_directories(file); }, "The file is not a regular file"},
        // Root reads a file whatever its mode.
        {"no permission",
         [&] {
             Given("[Word]\nWORD401=Tram\n");
             chmod(file.c_str(), 0);
         },
         geteuid() == 0 ? "" : std::strerror(EACCES)},
    };
    for (const Case& c : cases) {
        c.make();
        const CProfileSnapshot snapshot("Lexigrid.dct");
        EXPECT_EQ(snapshot.ReadFailure(), c.failure) << c.what;
        EXPECT_EQ(snapshot.Path(), file.string()) << c.what;
        // Clears whatever the case made, so that the next one starts without a file. Removing the
        // mode 0 file needs rights on its folder only, and a path that does not exist is no error.
        std::filesystem::remove_all(file.parent_path());
    }
}

TEST_F(ProfileBadFileTest, AWriteThatWouldPassTheReadLimitIsRefusedAndTheFileStaysAsItWas)
{
    // Room for a line "WORD402=" with a value of exactly 100 letters up to the limit.
    const std::string line = "WORD402=\n";
    // The empty line has 9 bytes with its line break, so 109 bytes are left free. A value of 101
    // letters needs 110 and is one too many; 100 letters fill the file exactly.
    const std::string nearlyFull = ShortOfTheReadLimit("[Number]\nWORD40=1\n[Word]\nWORD401=Tram\n", line.size() + 100);
    Given(nearlyFull);
    const std::string room(100, 'x');

    const CWriteStatus refused = CProfileFile::WriteString("Word", "WORD402", (room + "x").c_str(), "Lexigrid.dct");
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.path, m_home.DictionaryPath().string());
    EXPECT_EQ(refused.reason, "The file would be larger than 64 MiB");
    // Compared inside EXPECT_TRUE so that a failure does not print two strings of about 64 MiB.
    EXPECT_TRUE(Bytes() == nearlyFull);
    EXPECT_EQ(CProfileFile::GetString("Word", "WORD402", "*", 10, "Lexigrid.dct"), "*");

    // Up to the limit itself, the file is written and reads back whole.
    EXPECT_TRUE(CProfileFile::WriteString("Word", "WORD402", room.c_str(), "Lexigrid.dct"));
    EXPECT_EQ(Bytes().size(), CProfileCache::MAX_FILE_BYTES);
    EXPECT_EQ(CProfileSnapshot("Lexigrid.dct").ReadFailure(), "");
    // The size of 10 includes the terminator, so nine of the hundred letters come back.
    EXPECT_EQ(CProfileFile::GetString("Word", "WORD402", "*", 10, "Lexigrid.dct"), "xxxxxxxxx");
}
