// The progress bar: only on a terminal, only after about a second, gone when the work ends.

#include "CProgressBar.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Time comes from a function handed to the bar, so the tests move it by changing now instead of
// waiting; that function captures this, so the clock has to outlive the bar.
struct FakeClock {
    double now = 100.0;
    CProgressBar::Clock Clock()
    {
        return [this] { return now; };
    }
};

} // namespace

TEST(ProgressBar, ShowsOnlyOnATerminalAndOnlyAfterASecond)
{
    const struct {
        const char* name;
        bool terminal;
        double elapsed;
        bool shown;
    } cases[] = {
        {"terminal, quick", true, 0.5, false},
        {"terminal, long", true, 1.5, true},
        {"pipe, long", false, 30.0, false},
    };
    for (const auto& c : cases) {
        FakeClock clock;
        std::ostringstream err;
        CProgressBar bar(err, c.terminal, "Reading words", clock.Clock());
        clock.now += c.elapsed;
        bar.Update(50, 200);
        EXPECT_EQ(!err.str().empty(), c.shown) << c.name;
    }
}

TEST(ProgressBar, DrawsTheShareDoneAndWipesItselfAtTheEnd)
{
    FakeClock clock;
    std::ostringstream err;
    CProgressBar bar(err, true, "Reading words", clock.Clock());
    clock.now += 2;

    bar.Update(50, 200);
    // 50 of 200 is 25%, and a quarter of the 30 cells is 7.5, drawn as 7.
    EXPECT_EQ(err.str(), "\rReading words [#######                       ] 25%");

    err.str("");
    bar.Finish();
    const std::string wipe = err.str();
    EXPECT_EQ(wipe.front(), '\r');
    EXPECT_EQ(wipe.back(), '\r');
    EXPECT_EQ(wipe.find_first_not_of(" \r"), std::string::npos) << wipe;
    // The wipe has to cover the widest line, the one with 100%, not just the 25% drawn here.
    EXPECT_GE(wipe.size(), std::string("Reading words [#######                       ] 100%").size());
}

TEST(ProgressBar, WithoutATotalCountsWhatIsRead)
{
    FakeClock clock;
    std::ostringstream err;
    CProgressBar bar(err, true, "Reading words", clock.Clock());
    clock.now += 2;

    // A total of 0 means it is unknown: no share is drawn, only the amount, 3 * 1024 * 1024 bytes
    // shown as 3072 KiB.
    bar.Update(3 * 1024 * 1024, 0);

    EXPECT_EQ(err.str(), "\rReading words 3072 KiB");
}
