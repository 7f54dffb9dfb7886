// What the tests of batches of words share: a batch as the views AddDistinctWords takes, and the
// words of a batch that a batch operation reports filed, by their positions in the batch.
#pragma once

#include "CString.h"

#include <cstddef>
#include <string_view>
#include <vector>

inline std::vector<std::string_view> TextsOf(const std::vector<CString>& words)
{
    std::vector<std::string_view> texts;
    for (const CString& word : words)
        texts.emplace_back(word.str());
    return texts;
}

inline std::vector<CString> FiledWords(const std::vector<CString>& words, const std::vector<std::size_t>& filed)
{
    std::vector<CString> chosen;
    for (const std::size_t at : filed)
        chosen.push_back(words.at(at));
    return chosen;
}
