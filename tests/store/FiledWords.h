// What the tests of batches of words share: a batch as AddBatch takes it, and the
// words of a batch that a batch operation reports filed.
#pragma once

#include "CString.h"
#include "CWordDictionary.h"

#include <cstddef>
#include <string_view>
#include <vector>

inline CWordDictionary::TextAt TextsOf(const std::vector<CString>& words)
{
    return [&words](std::size_t at) { return std::string_view(words.at(at).str()); };
}

inline std::vector<CString> FiledWords(const std::vector<CString>& words, const std::vector<bool>& filed)
{
    std::vector<CString> chosen;
    for (std::size_t at = 0; at < filed.size(); ++at) {
        if (filed[at])
            chosen.push_back(words.at(at));
    }
    return chosen;
}
