/*
 * Tests the rule that judges a text and assigns it to a group, first alone and then through the
 * dictionary that files by it. The cases shared from WordRuleCases.h give a text with its expected
 * fault and group key; they drive both the judging test and the last test, which stores the valid
 * ones.
 */
#include "CWordRule.h"

#include "CWordDictionary.h"
#include "TempXdg.h"
#include "WordRuleCases.h"

#include <gtest/gtest.h>

#include <string>

TEST(WordRule, JudgesEveryTextAndNamesItsGroup)
{
    for (const WordRuleCase& c : kWordRuleCases) {
        EXPECT_EQ(CWordRule::Judge(c.text).fault, c.fault) << c.text;
        // The cases spell keys as the readers do, such as Word40, while GroupKeyOf answers in
        // capitals.
        EXPECT_EQ(CWordRule::GroupKeyOf(c.text), CString(c.groupKey).MakeUpper()) << c.text;
        const int group = CWordRule::GroupOf(std::string_view(c.text));
        if (c.fault == CWordRule::Fault::None) {
            EXPECT_EQ(CWordDictionary::GroupKeyAt(group), c.groupKey) << c.text;
        } else if (c.fault != CWordRule::Fault::NotLetters) {
            // A text with a fault has no group index. NotLetters is left out of both branches, so
            // the index of such a text is not checked here.
            EXPECT_EQ(group, -1) << c.text;
        }
    }
}

TEST(WordRule, TellsCapitalsAndRepeatedLettersInAnyCase)
{
    // A capital counts at any position, as in caT, and B and b in aBcb are a repeat. The two
    // dashes show that a repeat need not be a letter.
    const struct {
        const char* text;
        bool capital;
        bool repeats;
    } cases[] = {
        {"cat", false, false}, {"Cat", true, false}, {"caT", true, false}, {"Anna", true, true},
        {"aBcb", true, true},  {"abca", false, true}, {"a-b-", false, true}, {"@`[{", false, false},
    };
    for (const auto& c : cases) {
        const CWordRule::Verdict verdict = CWordRule::Judge(c.text);
        EXPECT_EQ(verdict.capital, c.capital) << c.text;
        EXPECT_EQ(CWordRule::HasRepeatedLetter(c.text), c.repeats) << c.text;
    }
}

TEST(WordRule, DescribesEachGroupByItsKey)
{
    const char* expected[] = {
        "3 letters",
        "4 letters, no letter twice", "4 letters, some letter twice",
        "5 letters, no letter twice", "5 letters, some letter twice",
        "6 letters, no letter twice", "6 letters, some letter twice",
        "7 letters, no letter twice", "7 letters, some letter twice",
    };
    for (int group = 0; group < CWordRule::GROUP_COUNT; ++group)
        EXPECT_EQ(CWordRule::DescribeGroup(group), expected[group]) << group;
    // One past the last index gives an empty text.
    EXPECT_EQ(CWordRule::DescribeGroup(CWordRule::GROUP_COUNT), "");
}

// The dictionary files a word where the rule says, and finds it there again.
TEST(WordRule, TheDictionaryFilesEachWordUnderTheRulesGroup)
{
    TempXdg home;
    CWordDictionary dictionary;
    for (const WordRuleCase& c : kWordRuleCases) {
        if (c.fault != CWordRule::Fault::None)
            continue;
        ASSERT_TRUE(dictionary.AddWord(c.text)) << c.text;
        // The newest word sits in the last counted slot, so the count doubles as its slot number.
        // This relies on each valid text standing once among the cases.
        const int count = dictionary.GetCount(c.groupKey);
        EXPECT_EQ(dictionary.GetWord(c.groupKey, count, "*"), c.text);
        EXPECT_EQ(dictionary.FindSlot(c.text), count) << c.text;
    }
}
