// What a finished game does to the statistics of its level, and the figures shown of them: the
// win percentage, and the sum over every level.
#pragma once

#include "CGameState.h"
#include "CStatisticsTable.h"

class CLevelStatistics {
public:
    LEVELSTATISTICS m_figures;

    CLevelStatistics() = default;
    explicit CLevelStatistics(const LEVELSTATISTICS& figures) : m_figures(figures) {}

    // A win with the given number of guesses (1 to 9): played and won go up, the streak grows
    // and may become the best, and the win is counted under its guesses.
    void RecordWin(int guesses);
    // A loss: played goes up and the streak starts again from none.
    void RecordLoss();
    // The game just ended, as the board tells it; a game that did not end (none started, one
    // running or abandoned) changes nothing. True when it counted.
    bool RecordEnd(const CGameState& game);

    // The share of the games played that were won, in whole percent rounded to the nearest
    // (a half up); 0 before any game.
    int WinPercentage() const;

    // Every level together: the games, the wins and the distribution are summed; the streaks
    // are the longest of any level, since the file keeps no order of games across levels and
    // a sum would count runs that never happened in a row.
    static CLevelStatistics AllLevels(const LEVELSTATISTICS (&levels)[STATISTICS_LEVELS]);
};
