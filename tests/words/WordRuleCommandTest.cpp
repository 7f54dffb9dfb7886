// The word tool's add and list go by the word rule's table.
#include "WordRuleCases.h"
#include "WordsToolFixture.h"

namespace {

using WordRuleCommandTest = WordsToolTest;

} // namespace

TEST_F(WordRuleCommandTest, AddTakesWhatTheRuleTakesAndListFindsItInTheRulesGroup)
{
    // All rows share one dictionary, so accepted words pile up and the table must not hold the
    // same accepted text twice.
    for (const WordRuleCase& c : kWordRuleCases) {
        const ToolRun added = Run({"add", c.text});
        if (c.fault != CWordRule::Fault::None) {
            EXPECT_EQ(added.status, CWordsTool::NOTHING) << c.text;
            EXPECT_EQ(added.err, std::string("lexigrid-words: ") + c.text + ": " + CWordRule::Explain(c.fault) + "\n");
            continue;
        }
        EXPECT_EQ(added.status, CWordsTool::DONE) << c.text << ": " << added.err;
        // Words from earlier rows may be listed as well, hence a search for this word and its line
        // end instead of an exact match.
        const std::string listed = Run({"list", c.groupKey}).out;
        EXPECT_NE(listed.find(std::string(c.text) + "\n"), std::string::npos) << c.text << " in " << c.groupKey;
    }
}
