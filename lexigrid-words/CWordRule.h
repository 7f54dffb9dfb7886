// Which texts may become words of the dictionary: the Add Word dialog's rules (letters only,
// the secret word's lengths), put as answers a command line can report.
#pragma once

#include "CString.h"

#include <string>

class CWordRule {
public:
    enum class Fault { None, TooShort, NotLetters, TooLong };

    static Fault FaultOf(const CString& word);
    // True when some letter is a capital: word lists hold names spelled so.
    static bool HasCapital(const CString& word);
    // The index 0..8 of the dictionary group the word is filed in; -1 for a length no group takes.
    static int GroupOf(const CString& word);
    // The refusal as a player reads it, after the word.
    static std::string Explain(Fault fault);
};
