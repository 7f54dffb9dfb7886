// The difficulty level, kept in section "Level" of "Lexigrid.ini".
#pragma once

#include "CWriteStatus.h"

// The difficulty levels, both ends included; the highest is played against a second player.
// The game's rules take the range from here, so that the stored level and the played one agree.
constexpr int LOWEST_LEVEL = 0;
constexpr int HIGHEST_LEVEL = 9;

// The stored level (0 when none); its range is not checked.
int LoadLevel();
// Stores the level, LOWEST_LEVEL in place of one outside the range, and gives back that level,
// which the game uses also when the write failed; written, when given, says whether it reached the file.
int SaveLevel(int level, CWriteStatus* written = nullptr);
