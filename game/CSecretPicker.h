// Draws the secret word for a computer opponent: from the dictionary when every group is well
// stocked, otherwise from a built-in list of ninety words.
#pragma once

#include "CString.h"
#include "Win32Types.h"

class CSecretPicker {
public:
    static constexpr int MIN_WORDS_PER_GROUP = 5;
    static const char* const s_builtInWords[90];

    // Draws from the groups 0..level of the dictionary; FALSE, leaving word alone, when any
    // of the nine groups holds fewer than MIN_WORDS_PER_GROUP words.
    static BOOL PickFromDictionary(int level, CString& word);
    // Draws from the first 10 * (level + 1) built-in words.
    static CString PickBuiltIn(int level);
};
