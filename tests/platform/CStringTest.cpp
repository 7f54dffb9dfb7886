/*
 * Checks CString as a byte string whose letter rules cover ASCII alone, along with cutting,
 * joining and comparing.
 */
#include "CString.h"

#include <gtest/gtest.h>

TEST(CString, OnlyAsciiLettersChangeCase)
{
    // The bytes E9 and C9 are a lower and upper case pair in Latin-1; they must stay as they are,
    // whatever the locale.
    CString text("aZ9 \xe9\xc9-q");
    text.MakeUpper();
    EXPECT_EQ(text, CString("AZ9 \xe9\xc9-Q"));
    EXPECT_EQ(CString::ToLower('Q'), 'q');
    EXPECT_EQ(CString::ToLower('\xc9'), '\xc9');
}

TEST(CString, LetterIsAByteFromAToZInEitherCase)
{
    // The counter is an int because a char could not reach 256. Bytes from 128 on turn negative
    // where char is signed.
    for (int byte = 0; byte < 256; ++byte) {
        const char ch = static_cast<char>(byte);
        const bool expected = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
        EXPECT_EQ(CString::IsLetter(ch), expected) << "byte " << byte;
    }
}

TEST(CString, TheLeftPieceStaysWithinTheText)
{
    const CString text("Lexigrid");
    EXPECT_EQ(text.Left(3), "Lex");
    // A length past the end is cut to the text, and a negative one gives an empty piece.
    EXPECT_EQ(text.Left(99), "Lexigrid");
    EXPECT_EQ(text.Left(-1), "");
}

TEST(CString, JoinsAndCompares)
{
    CString text = CString("ab") + "c" + 'd';
    text += CString("e");
    EXPECT_EQ(text, "abcde");
    EXPECT_NE(text, "abcd");
    EXPECT_EQ(text.GetLength(), 5);
    EXPECT_EQ(CString('x', 3), "xxx");
    EXPECT_TRUE(CString().IsEmpty());
}

TEST(CString, AllLettersMeansNoByteOutsideAToZInEitherCase)
{
    EXPECT_TRUE(CString("Cat").IsAllLetters());
    // An empty text passes because it has no byte that breaks the rule.
    EXPECT_TRUE(CString("").IsAllLetters());
    EXPECT_FALSE(CString("a b").IsAllLetters());
    EXPECT_FALSE(CString("ab1").IsAllLetters());
    EXPECT_FALSE(CString("ab[").IsAllLetters()) << "the byte after Z";
    EXPECT_FALSE(CString("caf\xe9").IsAllLetters());
}
