#include "DictionaryGenerator.h"

#include "CWordDictionary.h"

#include <cstddef>

DictionaryGenerator::DictionaryGenerator(int count, int bigGroup, double bigShare)
    : m_words(CWordDictionary::GROUP_COUNT)
{
    const int big = static_cast<int>(count * bigShare);
    const int others = CWordDictionary::GROUP_COUNT - 1;
    for (int group = 0; group < CWordDictionary::GROUP_COUNT; ++group) {
        int size = big;
        if (group != bigGroup) {
            const int index = group < bigGroup ? group : group - 1;
            size = (count - big) / others + (index < (count - big) % others ? 1 : 0);
        }
        for (int i = 0; i < size; ++i)
            m_words[static_cast<std::size_t>(group)].push_back(NextWord(group));
    }
}

std::string DictionaryGenerator::NextWord(int group)
{
    const std::string key = CWordDictionary::GroupKeyAt(group).str();
    const int length = key[4] - '0';
    std::string upperKey = key;
    for (char& ch : upperKey)
        ch = CString::ToUpper(ch);
    while (true) {
        std::string word;
        for (int i = 0; i < length; ++i) {
            m_state ^= m_state << 13;
            m_state ^= m_state >> 7;
            m_state ^= m_state << 17;
            word += static_cast<char>('a' + m_state % 26);
        }
        if (CWordDictionary::GroupKeyOf(word.c_str()).str() == upperKey && m_used.insert(word).second)
            return word;
    }
}

std::string DictionaryGenerator::FreshWord(int group)
{
    return NextWord(group);
}

std::string DictionaryGenerator::FileText() const
{
    std::string words = "[Word]\n";
    std::string numbers = "[Number]\n";
    for (int group = 0; group < CWordDictionary::GROUP_COUNT; ++group) {
        std::string key = CWordDictionary::GroupKeyAt(group).str();
        for (char& ch : key)
            ch = CString::ToUpper(ch);
        const auto& list = m_words[static_cast<std::size_t>(group)];
        for (std::size_t slot = 1; slot <= list.size(); ++slot)
            words += key + std::to_string(slot) + "=" + list[slot - 1] + "\n";
        numbers += key + "=" + std::to_string(list.size()) + "\n";
    }
    return words + numbers;
}
