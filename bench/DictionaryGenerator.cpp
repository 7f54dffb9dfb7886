/*
 * Builds word lists by fixing the size of each group first, then drawing random words until each
 * group is full. The draws share one generator state and one set of used words, so the same
 * arguments and order of calls give the same words, and no word comes twice in any group. The text
 * form is put together from the finished lists on request.
 */
#include "DictionaryGenerator.h"

#include "CWordDictionary.h"

#include <algorithm>

namespace {

// How many words a group can hold at all: n letters, with or without a repeated one.
double Capacity(int group)
{
    const std::string key = CWordDictionary::GroupKeyAt(group).str();
    const int length = key[4] - '0';
    double all = 1;
    double distinct = 1;
    for (int i = 0; i < length; ++i) {
        all *= 26;
        distinct *= 26 - i;
    }
    // Three-letter words form a single group, so the repeat flag in the key is not consulted.
    if (length == 3)
        return all;
    // For five letters: 7,893,600 without a repeat, and 11,881,376 - 7,893,600 = 3,987,776 with
    // one.
    return key[5] == '0' ? distinct : all - distinct;
}

} // namespace

DictionaryGenerator::DictionaryGenerator(int count, int bigGroup, double bigShare)
    : m_words(CWordDictionary::GROUP_COUNT)
{
    // The big group takes its share; the others share the rest evenly, but none beyond a
    // quarter of the words it can hold (three-letter words run out first), the longer groups
    // taking what the short ones cannot.
    std::vector<int> sizes(CWordDictionary::GROUP_COUNT, 0);
    sizes[static_cast<std::size_t>(bigGroup)] = static_cast<int>(count * bigShare);
    int left = count - sizes[static_cast<std::size_t>(bigGroup)];
    std::vector<int> open;
    for (int group = 0; group < CWordDictionary::GROUP_COUNT; ++group) {
        if (group != bigGroup)
            open.push_back(group);
    }
    // With 100,000 left for eight groups, each is offered 12,500; the three-letter group stops at
    // 4,394, and the next round offers the other seven 1,158 more. If every group fills up, fewer
    // than count words result.
    while (left > 0 && !open.empty()) {
        const int each = std::max(1, left / static_cast<int>(open.size()));
        std::vector<int> stillOpen;
        for (const int group : open) {
            int& size = sizes[static_cast<std::size_t>(group)];
            const int room = static_cast<int>(Capacity(group) / 4) - size;
            const int taken = std::min({each, room, left});
            size += taken;
            left -= taken;
            if (taken == each)
                stillOpen.push_back(group);
        }
        open = std::move(stillOpen);
    }
    for (int group = 0; group < CWordDictionary::GROUP_COUNT; ++group) {
        for (int i = 0; i < sizes[static_cast<std::size_t>(group)]; ++i)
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
            // The xorshift step needs a state other than zero, which would stay zero for good.
            m_state ^= m_state << 13;
            m_state ^= m_state >> 7;
            m_state ^= m_state << 17;
            word += static_cast<char>('a' + m_state % 26);
        }
        // The group is tested first, so rejected words are not marked as used. The loop ends only
        // while the group still has an unused word.
        if (CWordRule::GroupKeyOf(word).str() == upperKey && m_used.insert(word).second)
            return word;
    }
}

std::string DictionaryGenerator::FreshWord(int group)
{
    // The word is marked as used but not listed, so FileText stays the same and the next call
    // gives another.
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
        // Slots count from 1, the list from 0.
        for (std::size_t slot = 1; slot <= list.size(); ++slot)
            words += key + std::to_string(slot) + "=" + list[slot - 1] + "\n";
        numbers += key + "=" + std::to_string(list.size()) + "\n";
    }
    return words + numbers;
}
