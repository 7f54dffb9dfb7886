// The answer to one guess: white bars for letters in place, red bars for letters elsewhere.
// CountBars is the one place where the bar rule lives; the score and the board both ask it.
#pragma once

#include "CString.h"

struct GUESSBARS {
    int nWhite; // letters of the guess that stand in the same place in the secret
    int nRed;   // letters of the guess that occur in the secret, but elsewhere
};

// Compares a guess (1 to 7 letters or blanks) with a secret of any length, the empty one included.
GUESSBARS CountBars(const CString& guess, const CString& secret);
