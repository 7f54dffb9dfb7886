// Deterministic dictionaries for the benchmarks: distinct words of three to seven letters,
// a chosen share of them in one group, written out as the game writes the file.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

class DictionaryGenerator {
public:
    // count words; bigGroup (0..8) holds bigShare of them, the other groups share the rest.
    DictionaryGenerator(int count, int bigGroup, double bigShare);

    const std::vector<std::string>& WordsOf(int group) const { return m_words[static_cast<std::size_t>(group)]; }
    // The file text, as AddWord would have left it.
    std::string FileText() const;
    // A word of the group that is not in the dictionary.
    std::string FreshWord(int group);

private:
    std::string NextWord(int group);

    std::vector<std::vector<std::string>> m_words;
    std::unordered_set<std::string> m_used;
    unsigned long long m_state = 88172645463325252ULL;
};
