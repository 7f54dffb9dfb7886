// The words of a batch that AddWords reports filed, by their positions in the batch.
#pragma once

#include "CString.h"

#include <cstddef>
#include <vector>

inline std::vector<CString> FiledWords(const std::vector<CString>& words, const std::vector<std::size_t>& filed)
{
    std::vector<CString> chosen;
    for (const std::size_t at : filed)
        chosen.push_back(words.at(at));
    return chosen;
}
