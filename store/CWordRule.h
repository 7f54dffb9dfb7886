// Which texts may become words of the dictionary, and the group each is filed in: 3 to 7
// letters A to Z, a group for every length and, from four letters on, for whether a letter
// comes twice. The Add Word and Enter Word dialogs, the word tool and the dictionary ask here.
#pragma once

#include "CString.h"

#include <cstddef>
#include <string>
#include <string_view>

class CWordRule {
public:
    static constexpr int MIN_LENGTH = 3;
    static constexpr int MAX_LENGTH = 7;
    static constexpr int GROUP_COUNT = 9;

    enum class Fault { None, TooShort, NotLetters, TooLong };
    // All that one look at a text tells of it.
    struct Verdict {
        Fault fault;
        bool lettersOnly;    // every byte is a letter A to Z or a to z
        bool capital;        // some letter is a capital: word lists hold names spelled so
    };

    // The length is judged first, then the letters, then the length again: a text too long for
    // a word is refused for its other characters when it has some.
    static Verdict Judge(std::string_view word);
    // The refusal as a player reads it, after the word.
    static std::string Explain(Fault fault);

    // Whether some byte comes twice, capitals and small letters alike: the second half of a
    // group key, for a word and for any other text a player may look for.
    static bool HasRepeatedLetter(std::string_view word);
    // The group key of a text in capitals, as the dictionary's writers spell it ("WORD3",
    // "WORD40".."WORD71"; other lengths as the same pattern makes them).
    static CString GroupKeyOf(std::string_view word);
    // The index 0..8 of the group a word of letters is filed in; -1 for a length no group takes.
    static int GroupOf(std::string_view word);
    // What the words of group 0..8 are, as a player reads it ("4 letters, no letter twice").
    static std::string DescribeGroup(int group);
};
