/*
 * Tests the statistics of a level: recording wins and losses, reading the end of a game from its
 * board, the win percentage and the sum over all levels. Expected figures are mostly written as
 * the text of CStatisticsTable: played, won, streak, best streak, then the wins with one to nine
 * guesses. The random test compares CLevelStatistics with GameList, which counts the same figures
 * afresh from a plain list.
 */
#include "CLevelStatistics.h"
#include "StatisticsPrinting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <vector>

namespace {

// A level's record as a plain list of games: 0 a loss, 1 to 9 a win with that many guesses.
struct GameList {
    std::vector<int> games;

    LEVELSTATISTICS Figures() const
    {
        LEVELSTATISTICS figures;
        int run = 0;
        for (int game : games) {
            ++figures.played;
            // A loss sets the run back to zero while best keeps its maximum; the run left after
            // the last game is the current streak.
            run = game == 0 ? 0 : run + 1;
            figures.best = std::max(figures.best, run);
            if (game != 0) {
                ++figures.won;
                ++figures.wins[game - 1];
            }
        }
        figures.streak = run;
        return figures;
    }
};

void Record(CLevelStatistics& statistics, int game)
{
    if (game == 0)
        statistics.RecordLoss();
    else
        statistics.RecordWin(game);
}

// A game of RED played to its end: won with the given guess, or lost with nine wrong ones.
CGameState EndedGame(int winningGuess)
{
    CGameState game;
    game.Start("RED");
    // A winningGuess of 0 never equals the counter, which starts at 1, so nine times PEN loses the
    // game. A win clears m_inProgress and ends the loop early.
    for (int guess = 1; guess <= CGameState::MAX_GUESSES && game.m_inProgress; ++guess)
        game.SubmitGuess(guess == winningGuess ? "red" : "PEN");
    return game;
}

} // namespace

TEST(CLevelStatistics, AFirstGameWonWithTheFirstGuessCountsEverywhere)
{
    CLevelStatistics statistics;
    statistics.RecordWin(1);
    EXPECT_EQ(CStatisticsTable::FormatValue(statistics.m_figures), "1,1,1,1,1,0,0,0,0,0,0,0,0");
}

// Two wins make a best streak of 2, the loss resets the streak, and the win with nine guesses
// starts a new one of 1.
TEST(CLevelStatistics, ALossEndsTheStreakButKeepsTheBest)
{
    CLevelStatistics statistics;
    for (int game : {3, 4, 0, 9})
        Record(statistics, game);
    EXPECT_EQ(CStatisticsTable::FormatValue(statistics.m_figures), "4,3,1,2,0,0,1,1,0,0,0,0,1");
}

TEST(CLevelStatistics, TheEndOfAGameIsReadFromTheBoard)
{
    struct Case {
        int winningGuess; // 0: the game is lost
        const char* value;
    };
    for (const Case& c : {Case{1, "1,1,1,1,1,0,0,0,0,0,0,0,0"}, Case{9, "1,1,1,1,0,0,0,0,0,0,0,0,1"},
                          Case{0, "1,0,0,0,0,0,0,0,0,0,0,0,0"}}) {
        CLevelStatistics statistics;
        EXPECT_TRUE(statistics.RecordEnd(EndedGame(c.winningGuess)));
        EXPECT_EQ(CStatisticsTable::FormatValue(statistics.m_figures), c.value) << c.winningGuess;
    }
}

TEST(CLevelStatistics, AGameThatDidNotEndCountsNothing)
{
    CGameState running;
    running.Start("RED");
    running.SubmitGuess("PEN");
    // The copy has one wrong row and a cleared flag, so a stopped game alone must not be taken for
    // a loss.
    CGameState abandoned = running;
    abandoned.m_inProgress = FALSE;
    for (const CGameState& game : {CGameState(), running, abandoned}) {
        CLevelStatistics statistics;
        EXPECT_FALSE(statistics.RecordEnd(game));
        EXPECT_EQ(statistics.m_figures, LEVELSTATISTICS());
    }
}

TEST(CLevelStatistics, AWinOutsideOneToNineGuessesIsNoWin)
{
    CLevelStatistics statistics;
    statistics.RecordWin(0);
    statistics.RecordWin(10);
    EXPECT_EQ(statistics.m_figures, LEVELSTATISTICS());
}

// Halves round up: 1 of 8 is 12.5 and gives 13, 1 of 200 gives 1, but 1 of 201 falls just below a
// half and gives 0. More wins than games are capped at 100, and the case near INT_MAX would
// overflow if multiplied as int.
TEST(CLevelStatistics, TheWinPercentageIsRoundedToTheNearestWholePercent)
{
    struct Case {
        int played, won, percent;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{2, 1, 50}, Case{3, 2, 67}, Case{3, 1, 33}, Case{8, 1, 13},
                          Case{200, 1, 1}, Case{201, 1, 0}, Case{7, 7, 100}, Case{2, 5, 100},
                          Case{INT_MAX, INT_MAX - 1, 100}}) {
        LEVELSTATISTICS figures;
        figures.played = c.played;
        figures.won = c.won;
        EXPECT_EQ(CLevelStatistics(figures).WinPercentage(), c.percent) << c.won << " of " << c.played;
    }
}

TEST(CLevelStatistics, CountsAtTheTopOfTheRangeStayThere)
{
    LEVELSTATISTICS figures;
    // wins[2] counts wins with three guesses, so RecordWin(3) touches exactly the five counters
    // set here, and none may wrap around.
    figures.played = figures.won = figures.streak = figures.best = figures.wins[2] = INT_MAX;
    CLevelStatistics statistics(figures);
    statistics.RecordWin(3);
    EXPECT_EQ(statistics.m_figures, figures);
}

// Games and wins add up to 11 and 8, while the streaks take the maximum of the levels, 4 and 4.
// The percentage comes from the sums: 8 of 11 is 72.7, rounded to 73.
TEST(CLevelStatistics, AllLevelsSumTheGamesAndTakeTheLongestStreaks)
{
    LEVELSTATISTICS levels[STATISTICS_LEVELS];
    ASSERT_TRUE(CStatisticsTable::ParseValue("5,3,0,2,1,1,1,0,0,0,0,0,0", levels[0]));
    ASSERT_TRUE(CStatisticsTable::ParseValue("4,4,4,4,0,2,0,0,0,0,0,1,1", levels[4]));
    ASSERT_TRUE(CStatisticsTable::ParseValue("2,1,1,1,0,0,0,0,0,0,0,0,1", levels[9]));
    const CLevelStatistics all = CLevelStatistics::AllLevels(levels);
    EXPECT_EQ(CStatisticsTable::FormatValue(all.m_figures), "11,8,4,4,1,3,1,0,0,0,0,1,2");
    EXPECT_EQ(all.WinPercentage(), 73);
}

TEST(CLevelStatistics, AllLevelsOfCountsAtTheTopStayAtTheTop)
{
    LEVELSTATISTICS levels[STATISTICS_LEVELS];
    for (LEVELSTATISTICS& level : levels)
        level.played = level.won = INT_MAX;
    EXPECT_EQ(CLevelStatistics::AllLevels(levels).m_figures.played, INT_MAX);
}

// Random runs of games, each checked against the figures counted from the plain list of games.
TEST(CLevelStatistics, RandomRunsOfGamesAgreeWithTheListOfGames)
{
    // The fixed seed repeats the same games on every run with the same library, so a failure can
    // be reproduced.
    std::mt19937 random(20);
    std::uniform_int_distribution<int> outcome(0, 9);
    std::uniform_int_distribution<int> length(0, 60);
    for (int run = 0; run < 300; ++run) {
        GameList list;
        CLevelStatistics statistics;
        const int games = length(random);
        // In every third run eight draws of ten force a win with 1 to 9 guesses, so a loss comes
        // about once in fifty games instead of once in ten.
        for (int game = 0; game < games; ++game) {
            // Some runs lose often, some seldom, so that long streaks come up too.
            const int played = (run % 3 == 0 && outcome(random) < 8) ? 1 + outcome(random) % 9 : outcome(random);
            list.games.push_back(played);
            Record(statistics, played);
            // Comparing after every game makes the message name the first game at which the two
            // counts part.
            ASSERT_EQ(statistics.m_figures, list.Figures()) << "run " << run << ", game " << game;
        }
        const int won = list.Figures().won;
        // Adding half the divisor rounds to nearest in whole numbers: 1 win in 8 games gives 208 /
        // 16 = 13. The test for zero games avoids a division by zero.
        EXPECT_EQ(statistics.WinPercentage(), games == 0 ? 0 : (200 * won + games) / (2 * games));
    }
}
