// How the board looks, kept in section "Display" of "Lexigrid.ini". The player sets it by hand;
// the game only reads it.
#pragma once

// Whether the board draws a dark outline around every bar and every letter, for players who
// cannot tell the bars from the board: HighContrast=1 switches it on, a missing key leaves it off.
bool LoadHighContrast();
