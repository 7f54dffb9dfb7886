// The set of texts an import has seen: every text once, told apart byte for byte, however far
// the table has grown beyond what it was sized for.
#include "CSeenWords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Distinct texts of 3 to 7 small letters, the n-th spelt from n in base 26.
std::string NthText(int n)
{
    std::string text;
    for (int digit = n; digit > 0 || text.size() < 3; digit /= 26)
        text += static_cast<char>('a' + digit % 26);
    return text;
}

TEST(SeenWords, EachTextIsNewOnceAndARepeatAfterwards)
{
    CSeenWords seen;
    const std::vector<std::string> texts {"cat", "Cat", "cats", "tac", "abcdefg", "abcdef", "a"};
    for (const std::string& text : texts)
        EXPECT_TRUE(seen.Insert(text)) << text;
    for (const std::string& text : texts)
        EXPECT_FALSE(seen.Insert(text)) << text;
    EXPECT_EQ(seen.Size(), texts.size());
}

// The bit a caller keeps with a text reads back beside it and leaves the text as it was.
TEST(SeenWords, APackedTextKeepsItsMarkApart)
{
    for (const std::string text : {"a", "otto", "abcdefg"}) {
        for (const bool marked : {false, true}) {
            const std::uint64_t packed = CSeenWords::Packed(text, marked);
            EXPECT_EQ(CSeenWords::TextOf(packed), text);
            EXPECT_EQ(CSeenWords::IsMarked(packed), marked) << text;
        }
    }
}

TEST(SeenWords, GrowsPastItsReservationWithoutLosingATextOrMakingOneUp)
{
    CSeenWords seen;
    seen.Reserve(10);
    constexpr int kTexts = 50000;
    for (int n = 0; n < kTexts; n += 2)
        ASSERT_TRUE(seen.Insert(NthText(n))) << NthText(n);
    for (int n = 0; n < kTexts; ++n)
        ASSERT_EQ(seen.Insert(NthText(n)), n % 2 == 1) << NthText(n);
    EXPECT_EQ(seen.Size(), static_cast<std::size_t>(kTexts));
}

// A batch keeps the first of each text in its order, without those met earlier, however many
// times the table doubles on the way; what it keeps reads back as the texts offered.
TEST(SeenWords, ABatchKeepsTheFirstOfEveryNewTextInOrder)
{
    CSeenWords seen;
    ASSERT_TRUE(seen.Insert("dog"));
    constexpr int kDistinct = 3000;
    std::vector<std::uint64_t> batch;
    std::vector<std::string> expected;
    for (int n = 0; n < 2 * kDistinct; ++n)
        batch.push_back(CSeenWords::Packed(NthText(n % kDistinct)));
    batch.push_back(CSeenWords::Packed("dog"));
    for (int n = 0; n < kDistinct; ++n)
        expected.push_back(NthText(n));
    seen.KeepNew(batch);
    std::vector<std::string> kept;
    for (const std::uint64_t& packed : batch)
        kept.emplace_back(CSeenWords::TextOf(packed));
    EXPECT_EQ(kept, expected);
    EXPECT_EQ(seen.Size(), static_cast<std::size_t>(kDistinct + 1));
}

TEST(SeenWords, RefusesATextItCannotHold)
{
    CSeenWords seen;
    EXPECT_THROW(seen.Insert(""), std::length_error);
    EXPECT_THROW(seen.Insert("abcdefgh"), std::length_error);
    EXPECT_EQ(seen.Size(), 0u);
}

} // namespace
