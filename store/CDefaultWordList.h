// The word list an import reads when it is given none: the smallest English list installed
// among the system's word lists, common words rather than every word a speller knows.
#pragma once

#include <string>

class CDefaultWordList {
public:
    static constexpr const char* SYSTEM_FOLDER = "/usr/share/dict";

    // The first small list in the folder that is a file (or a link to one), American before
    // British, else the system's usual list there.
    static std::string Path();
    // The folder looked in from now on: SYSTEM_FOLDER unless a test sets one of its own.
    static void SetFolder(std::string folder);
};
