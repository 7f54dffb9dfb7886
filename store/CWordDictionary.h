// The player's word list in "Lexigrid.dct": nine word groups by length and repeated letter,
// a count per group in section "Number" and one key per word in section "Word".
#pragma once

#include "CString.h"
#include "CWriteResult.h"

#include <vector>

class CWordDictionary {
public:
    static constexpr int GROUP_COUNT = 9;

    // The group key of a word in capitals, as the writers spell it ("WORD3", "WORD40".."WORD71").
    static CString GroupKeyOf(const CString& word);
    // The group key of index 0..8 as the readers spell it ("Word3", "Word40".."Word71").
    static CString GroupKeyAt(int index);

    int GetCount(const CString& groupKey) const;
    // The text in slot (from 1) of a group, at most 19 characters, or the default text.
    CString GetWord(const CString& groupKey, int slot, const CString& defaultText) const;
    // The first slot of the word's own group that holds exactly this text, or 0.
    int FindSlot(const CString& word) const;
    // Files the word, as passed, under the next slot of its group.
    void AddWord(const CString& word);
    // Files every word as AddWord would, in one locked read-modify-write with one rename, skipping
    // words already stored and repeats within the batch; the words filed go to added when given.
    CWriteResult AddWords(const std::vector<CString>& words, std::vector<CString>* added = nullptr);
    // Removes the first exact match from the word's own group, moving later words down.
    bool DeleteWord(const CString& word);
    // Every stored text of more than two characters, groups in index order, slots ascending.
    std::vector<CString> ListWords() const;
};
