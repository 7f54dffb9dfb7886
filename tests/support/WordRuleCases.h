// One table of texts and what the word rule makes of them, which every caller of the rule is
// checked against: the rule itself, the dictionary, the word tool and the two word dialogs.
#pragma once

#include "CWordRule.h"

#include <cstring>

struct WordRuleCase {
    const char* text;
    CWordRule::Fault fault;
    const char* groupKey; // as the readers spell it; for a refused text the key its bytes would give
};

inline constexpr WordRuleCase kWordRuleCases[] = {
    {"cat", CWordRule::Fault::None, "Word3"},
    {"Bob", CWordRule::Fault::None, "Word3"},
    {"zoZ", CWordRule::Fault::None, "Word3"},
    {"Tram", CWordRule::Fault::None, "Word40"},
    {"Anna", CWordRule::Fault::None, "Word41"},
    {"tree", CWordRule::Fault::None, "Word41"},
    {"table", CWordRule::Fault::None, "Word50"},
    {"seven", CWordRule::Fault::None, "Word51"},
    {"string", CWordRule::Fault::None, "Word60"},
    {"System", CWordRule::Fault::None, "Word61"},
    {"include", CWordRule::Fault::None, "Word70"},
    {"EXAMPLE", CWordRule::Fault::None, "Word71"},
    {"ab", CWordRule::Fault::TooShort, "Word20"},
    {"a1", CWordRule::Fault::TooShort, "Word20"},
    {"a-b", CWordRule::Fault::NotLetters, "Word3"},
    {"don't", CWordRule::Fault::NotLetters, "Word50"},
    {"ab cd", CWordRule::Fault::NotLetters, "Word50"},
    {"12345", CWordRule::Fault::NotLetters, "Word50"},
    {"caf\xe9", CWordRule::Fault::NotLetters, "Word40"},
    {"abcdefgh", CWordRule::Fault::TooLong, "Word80"},
    {"o'clock'd", CWordRule::Fault::NotLetters, "Word91"},
};

inline bool FitsTheWordField(const WordRuleCase& c)
{
    return std::strlen(c.text) <= static_cast<std::size_t>(CWordRule::MAX_LENGTH);
}
