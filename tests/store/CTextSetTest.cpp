// The set of texts a batch has met: every text once, told apart byte for byte (texts of any
// length, the empty one too), however far the table has grown beyond what it was sized for.
#include "CTextSet.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

TEST(TextSet, EachTextIsNewOnceAndARepeatAfterwards)
{
    const std::vector<std::string> texts {"cat", "Cat", "cats", "", "a text longer than any word of the game", std::string("c\0t", 3)};
    CTextSet set;
    for (const std::string& text : texts)
        EXPECT_TRUE(set.Insert(text)) << text;
    // Equal texts at other addresses are repeats too.
    const std::vector<std::string> copies = texts;
    for (const std::string& text : copies)
        EXPECT_FALSE(set.Insert(text)) << text;
    EXPECT_EQ(set.Size(), texts.size());
}

TEST(TextSet, GrowsPastItsReservationWithoutLosingATextOrMakingOneUp)
{
    std::deque<std::string> texts;
    for (int n = 0; n < 40000; ++n)
        texts.push_back("w" + std::to_string(n));
    CTextSet set;
    set.Reserve(8);
    for (std::size_t n = 0; n < texts.size(); n += 2)
        ASSERT_TRUE(set.Insert(texts[n])) << texts[n];
    for (std::size_t n = 0; n < texts.size(); ++n)
        ASSERT_EQ(set.Insert(texts[n]), n % 2 == 1) << texts[n];
    EXPECT_EQ(set.Size(), texts.size());
}

} // namespace
