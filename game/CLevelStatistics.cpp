/*
 * Keeps the running figures of one level and derives what is shown of them. RecordEnd asks the
 * game for its phase and hands a win or a loss on to RecordWin or RecordLoss. The counters grow
 * through Plus, which stops them at the top of int.
 */
#include "CLevelStatistics.h"

#include <algorithm>
#include <climits>

namespace {

// A hand-edited file may hold counts at the top of int; they stay there rather than wrap.
int Plus(int count, int more)
{
    return count > INT_MAX - more ? INT_MAX : count + more;
}

} // namespace

void CLevelStatistics::RecordWin(int guesses)
{
    // Checked before anything is counted, since guesses - 1 indexes wins below.
    if (guesses < 1 || guesses > STATISTICS_GUESSES)
        return;
    m_figures.played = Plus(m_figures.played, 1);
    m_figures.won = Plus(m_figures.won, 1);
    m_figures.streak = Plus(m_figures.streak, 1);
    m_figures.best = std::max(m_figures.best, m_figures.streak);
    m_figures.wins[guesses - 1] = Plus(m_figures.wins[guesses - 1], 1);
}

void CLevelStatistics::RecordLoss()
{
    m_figures.played = Plus(m_figures.played, 1);
    m_figures.streak = 0;
}

bool CLevelStatistics::RecordEnd(const CGameState& game)
{
    // Nothing here remembers a game already counted, so a second call on the same ended board
    // counts it again.
    switch (game.Phase()) {
    case GamePhase::Won:
        RecordWin(game.m_guessCount);
        return true;
    case GamePhase::Lost:
        RecordLoss();
        return true;
    case GamePhase::NoGame:
    case GamePhase::Playing:
        break;
    }
    return false;
}

int CLevelStatistics::WinPercentage() const
{
    if (m_figures.played <= 0)
        return 0;
    // Held within 0 and played, so the result stays from 0 to 100; long long keeps 200 * won from
    // overflowing.
    const long long won = std::clamp(m_figures.won, 0, m_figures.played);
    const long long played = m_figures.played;
    // Adding half the divisor rounds: 1 won of 8 gives 208 / 16 = 13.
    return static_cast<int>((200 * won + played) / (2 * played));
}

CLevelStatistics CLevelStatistics::AllLevels(const LEVELSTATISTICS (&levels)[STATISTICS_LEVELS])
{
    CLevelStatistics all;
    LEVELSTATISTICS& sum = all.m_figures;
    for (const LEVELSTATISTICS& level : levels) {
        sum.played = Plus(sum.played, level.played);
        sum.won = Plus(sum.won, level.won);
        sum.streak = std::max(sum.streak, level.streak);
        sum.best = std::max(sum.best, level.best);
        for (int guesses = 0; guesses < STATISTICS_GUESSES; ++guesses)
            sum.wins[guesses] = Plus(sum.wins[guesses], level.wins[guesses]);
    }
    return all;
}
