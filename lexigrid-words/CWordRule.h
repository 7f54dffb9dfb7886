// Which texts may become words of the dictionary: the Add Word dialog's rules (letters only,
// the secret word's lengths), put as answers a command line can report.
#pragma once

#include "CString.h"

#include <cstddef>
#include <string>
#include <string_view>

class CWordRule {
public:
    enum class Fault { None, TooShort, NotLetters, TooLong };
    // All that one pass over a text tells of it.
    struct Verdict {
        Fault fault;
        bool lettersOnly; // every byte is a letter A to Z or a to z
        bool capital;     // some letter is a capital: word lists hold names spelled so
        bool repeatsALetter; // some letter comes twice, capitals and small letters alike
    };

    static Verdict Judge(std::string_view word);
    static Fault FaultOf(std::string_view word) { return Judge(word).fault; }
    static Fault FaultOf(const CString& word) { return FaultOf(std::string_view(word.str())); }
    // The index 0..8 of the dictionary group the word is filed in; -1 for a length no group takes.
    static int GroupOf(std::string_view word);
    // The same for a word of letters only, from its length and whether it repeats a letter.
    static int GroupOf(std::size_t length, bool repeatsALetter);
    static int GroupOf(const CString& word) { return GroupOf(std::string_view(word.str())); }
    // The refusal as a player reads it, after the word.
    static std::string Explain(Fault fault);
};
