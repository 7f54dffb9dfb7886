/*
 * Pins the exact file format behind CProfileFile and CProfileTransaction. A test puts raw bytes at
 * the settings path or starts without a file, makes its calls, then compares the value read or the
 * whole file byte for byte. Reads must accept loosely written files, while writes may touch no
 * more than the line they change or add. Each test has its own fixture object, so files carry over
 * only between the steps inside one test.
 */
#include "CProfileFile.h"
#include "CProfileTransaction.h"

#include "FileBytes.h"
#include "TempXdg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr const char* kIni = "Lexigrid.ini";

class ProfileFormatTest : public ::testing::Test {
protected:
    void Given(const std::string& bytes) { WriteBytes(m_home.SettingsPath(), bytes); }
    std::string Bytes() const { return ReadBytes(m_home.SettingsPath()); }
    static CString Read(const char* section, const char* key)
    {
        // The default tells an absent key from an empty value: an empty pair of quotes must read
        // as "", not as "(missing)".
        return CProfileFile::GetString(section, key, "(missing)", 100, kIni);
    }

    TempXdg m_home;
};

struct ReadCase {
    // Printed when a case fails, since all cases share one EXPECT_EQ line.
    const char* what;
    std::string file;
    const char* section;
    const char* key;
    const char* expected;
};

} // namespace

TEST_F(ProfileFormatTest, HandWrittenAndWindowsFilesReadAsTheyWereMeant)
{
    // Names match without regard to case, so 1N repeats 1n and [high] repeats [High]. A lookup
    // stays in the first section of that name: 1n standing only in the second one reads as
    // missing.
    const ReadCase cases[] = {
        {"LF line ends", "[High]\n1=12.5\n1n=Ann\n", "High", "1n", "Ann"},
        {"CRLF line ends", "[High]\r\n1=12.5\r\n1n=Ann\r\n", "High", "1n", "Ann"},
        {"CR line ends", "[High]\r1=12.5\r1n=Ann\r", "High", "1n", "Ann"},
        {"mixed line ends", "[High]\r\n1=12.5\r1n=Ann\n", "High", "1n", "Ann"},
        {"byte-order mark", "\xEF\xBB\xBF[High]\r\n1=12.5\r\n", "High", "1", "12.5"},
        {"last line without line end", "[High]\n1=12.5\n1n=Ann", "High", "1n", "Ann"},
        {"blanks around name, '=' and value", "[High]\n  1n \t=\t Ann  \n", "High", "1n", "Ann"},
        {"blanks inside the value stay", "[High]\n1n=Ann Lee\n", "High", "1n", "Ann Lee"},
        {"section name with blanks", "[ High ]\n1n=Ann\n", "High", "1n", "Ann"},
        {"text after the section's bracket", "[High] old\n1n=Ann\n", "High", "1n", "Ann"},
        {"double quotes", "[High]\n1n=\"  Ann  \"\n", "High", "1n", "  Ann  "},
        {"single quotes", "[High]\n1n='Ann '\n", "High", "1n", "Ann "},
        {"unmatched quotes stay", "[High]\n1n=\"Ann'\n", "High", "1n", "\"Ann'"},
        {"a lone quote stays", "[High]\n1n=\"\n", "High", "1n", "\""},
        {"empty quotes", "[High]\n1n=\"\"\n", "High", "1n", ""},
        {"comment line", "[High]\n;1n=Bob\n1n=Ann\n", "High", "1n", "Ann"},
        {"indented comment line", "[High]\n  ; 1n=Bob\n", "High", "1n", "(missing)"},
        {"a line without '=' is no key", "[High]\n1n\n", "High", "1n", "(missing)"},
        {"a stray line does not end the section", "[High]\nrubbish\n1n=Ann\n", "High", "1n", "Ann"},
        {"the first of two keys wins", "[High]\n1n=Ann\n1N=Bob\n", "High", "1n", "Ann"},
        {"the first of two sections wins", "[High]\n1=1\n[high]\n1n=Bob\n", "High", "1n", "(missing)"},
        {"keys before any section belong to none", "1n=Bob\n[High]\n", "High", "1n", "(missing)"},
        {"'=' inside the value", "[High]\n1n=a=b\n", "High", "1n", "a=b"},
        {"no key before '='", "[High]\n=Ann\n", "High", "", "(missing)"},
        {"unclosed section header", "[High\n1n=Ann\n", "High", "1n", "(missing)"},
        {"empty file", "", "High", "1n", "(missing)"},
        {"only a byte-order mark", "\xEF\xBB\xBF", "High", "1n", "(missing)"},
    };
    for (const ReadCase& c : cases) {
        // Each case overwrites the same file, so the reads also show that new content is seen
        // between calls.
        Given(c.file);
        EXPECT_EQ(Read(c.section, c.key), c.expected) << c.what;
    }
}

TEST_F(ProfileFormatTest, ARewriteKeepsEveryOtherLineByteForByte)
{
    const std::string before =
        "\xEF\xBB\xBF; settings\r\n"
        "[ Level ]\r\n"
        "  level = 3  \r\n"
        "\r\n"
        "junk line\r\n"
        "[High]\r\n"
        "1=12.5\r\n"
        "1N=Bob\r\n"
        "1n=Ann\r\n"
        "\r\n"
        "[high]\r\n"
        "2=4";
    Given(before);
    CProfileFile::WriteString("level", "LEVEL", "4", kIni);
    std::string expected = before;
    // The three bytes "3" and two blanks become "4": the blanks after the old value go, while the
    // indentation, the key's spelling and the blanks around '=' stay.
    expected.replace(expected.find("3  \r\n"), 3, "4");
    EXPECT_EQ(Bytes(), expected);

    CProfileFile::WriteString("High", "2", "7.", kIni);
    // "1n=Ann\r\n" is 8 bytes long, so the new line lands right after it and before the blank
    // line. The 2=4 under the later [high] is neither found nor changed.
    expected.replace(expected.find("1n=Ann\r\n") + 8, 0, "2=7.\r\n");
    EXPECT_EQ(Bytes(), expected);

    CProfileFile::WriteString("Word", "WORD31", "cat", kIni);
    // The old last line, 2=4, has no line end, so it gets one before the new header. The added
    // lines use CRLF like the rest of the file.
    expected += "\r\n[Word]\r\nWORD31=cat\r\n";
    EXPECT_EQ(Bytes(), expected);
    // 1N=Bob stands before 1n=Ann, and the first match wins.
    EXPECT_EQ(Read("High", "1n"), "Bob");
    EXPECT_EQ(Read("High", "2"), "7.");
}

TEST_F(ProfileFormatTest, AKeyIsAddedAfterTheLastKeyOfItsSection)
{
    Given("[A]\nx=1\n\n; about B\n[B]\ny=2\n");
    CProfileFile::WriteString("a", "z", "3", kIni);
    // The blank line and the comment stay in front of [B]; adding z at the very end of section A
    // would put it below the comment about B.
    EXPECT_EQ(Bytes(), "[A]\nx=1\nz=3\n\n; about B\n[B]\ny=2\n");
}

TEST_F(ProfileFormatTest, AValueThatDoesNotChangeCausesNoRewrite)
{
    // The comparison is on the decoded value: "3" in quotes already means 3, so the quotes stay
    // too.
    Given("[Level]\nlevel = \"3\"\n");
    const auto before = std::filesystem::last_write_time(m_home.SettingsPath());
    const auto links = std::filesystem::hard_link_count(m_home.SettingsPath());
    std::filesystem::create_hard_link(m_home.SettingsPath(), m_home.Root() / "watch");
    CProfileFile::WriteString("Level", "level", "3", kIni);
    // A rewrite would rename a new file into place and leave the hard link behind.
    EXPECT_EQ(std::filesystem::hard_link_count(m_home.SettingsPath()), links + 1);
    // Covers a rewrite in place, which would keep the hard link but change the time.
    EXPECT_EQ(std::filesystem::last_write_time(m_home.SettingsPath()), before);
    CProfileFile::WriteString("Level", "level", "4", kIni);
    // Here the value does change, so the path now names a new file without the extra link. This
    // proves that the link check above can notice a rewrite.
    EXPECT_EQ(std::filesystem::hard_link_count(m_home.SettingsPath()), links);
}

TEST_F(ProfileFormatTest, EveryValueReadsBackExactly)
{
    // Values that trimming or quote removal could damage, or that look like other kinds of line.
    // The last one holds bytes that are not valid UTF-8 and must pass through unchanged.
    const char* values[] = {
        "        ", " Ann", "Ann ", "\tA\t", "\"quoted\"", "'single'", "\"", "'", "\"mixed'",
        "\" both \"", "a\"b", "=", ";not a comment", "[not a section]", "", "x", "\xe9t\xe9",
    };
    for (const char* value : values) {
        CProfileFile::WriteString("High", "1n", value, kIni);
        EXPECT_EQ(Read("High", "1n"), value) << '"' << value << '"';
    }
}

TEST_F(ProfileFormatTest, BlanksAtTheEndsAreWrittenInDoubleQuotes)
{
    CProfileFile::WriteString("High", "1n", "        ", kIni);
    CProfileFile::WriteString("High", "2n", "Ann     ", kIni);
    // 'x' has no blanks, but a reader would take its single quotes off, so it needs an outer pair
    // to survive.
    CProfileFile::WriteString("High", "3n", "'x'", kIni);
    EXPECT_EQ(Bytes(), "[High]\n1n=\"        \"\n2n=\"Ann     \"\n3n=\"'x'\"\n");
}

TEST_F(ProfileFormatTest, AValueIsCutAtItsFirstLineBreak)
{
    // Without the cut, the first value would add a [Level] section of its own. All three shorten
    // to Ann, so the file's bytes are the same after each round.
    for (const char* value : {"Ann\n[Level]\nlevel=9", "Ann\r\nx=1", "Ann\rx=1"}) {
        CProfileFile::WriteString("High", "1n", value, kIni);
        EXPECT_EQ(Read("High", "1n"), "Ann");
        EXPECT_EQ(Bytes(), "[High]\n1n=Ann\n");
    }
}

TEST_F(ProfileFormatTest, NamesThatWouldChangeTheFileLayoutAreRefused)
{
    Given("[High]\n1n=Ann\n");
    const struct {
        const char* section;
        const char* key;
    } refused[] = {
        {"High", "a=b"}, {"High", "[x"}, {"High", ";x"}, {"High", "a\nb"}, {"High", "a\rb"}, {"High", ""},
        {"High", "   "}, {"Hi]gh", "k"}, {"High\n", "k"}, {"Hi\rgh", "k"}, {"", "k"},
    };
    for (const auto& r : refused) {
        CProfileFile::WriteString(r.section, r.key, "v", kIni);
        EXPECT_EQ(Bytes(), "[High]\n1n=Ann\n") << r.section << " / " << r.key;
    }
    // ';' and '[' matter only as the first character of a key.
    CProfileFile::WriteString("High", "a;b[c]", "v", kIni);
    EXPECT_EQ(Read("High", "a;b[c]"), "v");
}

TEST_F(ProfileFormatTest, BlanksAroundAGivenNameDoNotCount)
{
    CProfileFile::WriteString(" Level ", " level ", "6", kIni);
    EXPECT_EQ(Bytes(), "[Level]\nlevel=6\n");
    EXPECT_EQ(CProfileFile::GetInt("Level", "  Level\t", 0, kIni), 6);
}

TEST_F(ProfileFormatTest, AnOpenLastLineIsEndedOnceWhenOneWriteAddsASectionAndAKeyBeforeIt)
{
    Given("[A]\nx=1");
    CProfileTransaction transaction(kIni);
    // Adding [B] has to end the open line x=1, and adding z then inserts behind that same line.
    // Ending it a second time would leave an empty line between x=1 and z=3.
    transaction.WriteString("B", "y", "2");
    transaction.WriteString("A", "z", "3");
    ASSERT_TRUE(transaction.Commit());
    EXPECT_EQ(Bytes(), "[A]\nx=1\nz=3\n[B]\ny=2\n");
}
