// The difficulty level, kept in section "Level" of "Lexigrid.ini".
#pragma once

// The stored level (0 when none); its range is not checked.
int LoadLevel();
// Stores the level, 0 in place of one outside 0..9, and gives back what it stored.
int SaveLevel(int level);
