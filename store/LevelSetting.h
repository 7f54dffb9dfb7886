// The difficulty level, kept in section "Level" of "Lexigrid.ini".
#pragma once

#include "CWriteResult.h"

// The stored level (0 when none); its range is not checked.
int LoadLevel();
// Stores the level, 0 in place of one outside 0..9, and gives back that level, which the game
// uses also when the write failed; written, when given, says whether it reached the file.
int SaveLevel(int level, CWriteResult* written = nullptr);
