// The players' statistics per difficulty level, kept in section "Statistics" of "Lexigrid.ini":
// one key a level, "Level0" to "Level9", each thirteen whole numbers separated by commas
// (played, won, current streak, best streak, and the wins that took 1 to 9 guesses).
#pragma once

#include "CWriteStatus.h"
#include "LevelSetting.h"

#include <functional>
#include <string>
#include <string_view>

constexpr int STATISTICS_LEVELS = HIGHEST_LEVEL - LOWEST_LEVEL + 1;
constexpr int STATISTICS_GUESSES = 9;

// The figures of one level as the file keeps them; a fresh level is all zeros.
struct LEVELSTATISTICS {
    int played = 0;
    int won = 0;
    int streak = 0;                         // wins in a row, up to the last game
    int best = 0;                           // the longest run of wins
    int wins[STATISTICS_GUESSES] = {};      // wins[n - 1]: the wins that took n guesses

    bool operator==(const LEVELSTATISTICS& other) const;
};

class CStatisticsTable {
public:
    LEVELSTATISTICS m_levels[STATISTICS_LEVELS]; // by level, LOWEST_LEVEL first

    // Reads every level at one moment; a value that is not thirteen whole numbers reads as zeros.
    void Load();
    // Reads the level's figures under the file's lock, lets change alter them and writes them in
    // the same locked write. Afterwards m_levels are the figures the file holds, also when the
    // write failed. A level out of range changes nothing.
    CWriteStatus Update(int level, const std::function<void(LEVELSTATISTICS&)>& change);
    // Clears the level's figures, or every level's for ALL_LEVELS, in one locked write.
    static constexpr int ALL_LEVELS = -1;
    CWriteStatus Reset(int level);

    // The text of a key's value, and back; nothing that is not thirteen whole numbers parses.
    static std::string FormatValue(const LEVELSTATISTICS& figures);
    static bool ParseValue(std::string_view text, LEVELSTATISTICS& figures);
};
