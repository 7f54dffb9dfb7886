// The word list an import reads when it is given none: the smallest English list installed
// among the system's word lists, common words rather than every word a speller knows.
#pragma once

#include <string>
#include <vector>

class CDefaultWordList {
public:
    static constexpr const char* SYSTEM_FOLDER = "/usr/share/dict";

    // The lists looked for in a folder, the preferred first; the last is the system's usual list.
    static std::vector<std::string> CandidatesIn(const std::string& folder);
    // The first candidate that is a file (or a link to one), else the last candidate.
    static std::string ChooseFrom(const std::vector<std::string>& candidates);
    // The list chosen from the current folder's candidates.
    static std::string Path();
    // The folder looked in from now on: SYSTEM_FOLDER unless a test sets one of its own.
    static void SetFolder(std::string folder);
};
