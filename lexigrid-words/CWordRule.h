// Which texts may become words of the dictionary: the Add Word dialog's rules (letters only,
// the secret word's lengths), put as answers a command line can report.
#pragma once

#include "CString.h"

#include <string>
#include <string_view>

class CWordRule {
public:
    enum class Fault { None, TooShort, NotLetters, TooLong };

    static Fault FaultOf(std::string_view word);
    static Fault FaultOf(const CString& word) { return FaultOf(std::string_view(word.str())); }
    // True when some letter is a capital: word lists hold names spelled so.
    static bool HasCapital(std::string_view word);
    static bool HasCapital(const CString& word) { return HasCapital(std::string_view(word.str())); }
    // The index 0..8 of the dictionary group the word is filed in; -1 for a length no group takes.
    static int GroupOf(const CString& word);
    // The refusal as a player reads it, after the word.
    static std::string Explain(Fault fault);
};
