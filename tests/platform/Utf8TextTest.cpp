/*
 * Checks the UTF-8 helpers on literal byte strings: telling UTF-8 from Latin-1, dropping a
 * sequence cut off at the end, counting and cutting by character, and converting both ways. The
 * tests share no state, so each can run alone.
 */
#include "Utf8Text.h"

#include <gtest/gtest.h>

#include <string>

TEST(Utf8Text, TellsWellFormedUtf8FromLatin1AndBrokenSequences)
{
    struct Case {
        const char* bytes;
        bool utf8;
    };
    // The rejected cases each break a different rule: C0 AF and E0 80 AF are overlong forms of a
    // slash, ED A0 80 is the surrogate U+D800, and F4 90 80 80 is U+110000, one past the last code
    // point.
    for (const Case& c : {Case{"", true}, Case{"Ann", true}, Case{"\xC5\x81ukasz\xE6\x9D\x8E", true},
                          Case{"\xF0\x9D\x94\xB8", true}, Case{"Zo\xEB", false}, Case{"J\xF6rg", false},
                          Case{"\xC3", false}, Case{"\x80", false}, Case{"\xC0\xAF", false},
                          Case{"\xE0\x80\xAF", false}, Case{"\xED\xA0\x80", false}, Case{"\xF4\x90\x80\x80", false},
                          Case{"\xE6\x9D", false}, Case{"\xC3\xA9\xA9", false}}) {
        EXPECT_EQ(IsUtf8(c.bytes), c.utf8) << c.bytes;
    }
}

TEST(Utf8Text, ASequenceCutAtTheEndIsLeftOffAndAWholeOneKept)
{
    // E6 announces three bytes and only two are there, so both go.
    EXPECT_EQ(WithoutCutSequence("ab\xE6\x9D"), "ab");
    EXPECT_EQ(WithoutCutSequence("ab\xE6\x9D\x8E"), "ab\xE6\x9D\x8E");
    EXPECT_EQ(WithoutCutSequence("ab\xF0\x9D\x94"), "ab");
    EXPECT_EQ(WithoutCutSequence("ab\xC5"), "ab");
    EXPECT_EQ(WithoutCutSequence("abc"), "abc");
    EXPECT_EQ(WithoutCutSequence(""), "");
}

TEST(Utf8Text, CountsAndCutsCharactersNotBytes)
{
    const std::string name = "\xC5\x81ukasz\xE6\x9D\x8E\xF0\x9D\x94\xB8"; // Łukasz, a Han character, a double-struck A
    // Fourteen bytes, but 6 + 1 + 1 characters.
    EXPECT_EQ(Utf8Length(name), 8);
    EXPECT_EQ(Utf8Prefix(name, 1), "\xC5\x81");
    EXPECT_EQ(Utf8Prefix(name, 7), "\xC5\x81ukasz\xE6\x9D\x8E");
    EXPECT_EQ(Utf8Prefix(name, 20), name);
}

TEST(Utf8Text, EveryLatin1ByteGoesToUtf8AndBack)
{
    std::string all;
    // Starts at 1, leaving out the zero byte, hence 255 characters below.
    for (int byte = 1; byte < 256; ++byte)
        all += static_cast<char>(byte);
    const std::string utf8 = Latin1ToUtf8(all);
    EXPECT_TRUE(IsUtf8(utf8));
    EXPECT_EQ(Utf8Length(utf8), 255);
    std::string back;
    ASSERT_TRUE(Utf8ToLatin1(utf8, back));
    EXPECT_EQ(back, all);
    EXPECT_FALSE(Utf8ToLatin1("\xC5\x81ukasz", back)) << "no Latin-1 byte for the L with stroke";
}
