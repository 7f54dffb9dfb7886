// The player's word list in "Lexigrid.dct": nine word groups by length and repeated letter,
// a count per group in section "Number" and one key per word in section "Word".
//
// A group's words are the keys present for its slots 1 to its count; a count raised by hand above
// them walks no more than the keys in the file, and a slot without a key holds no word. Slot
// numbers are whole numbers from 1 to the largest int, written without leading zeros.
#pragma once

#include "CProfileSnapshot.h"
#include "CString.h"
#include "CWordRule.h"
#include "CWriteStatus.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class CWordDictionary {
public:
    static constexpr int GROUP_COUNT = CWordRule::GROUP_COUNT;

    // The group key of index 0..8 as the readers spell it ("Word3", "Word40".."Word71").
    static CString GroupKeyAt(int index);

    CWordDictionary() = default;

    int GetCount(const CString& groupKey) const;
    // The text in slot (from 1) of a group, at most 19 characters, or the default text.
    CString GetWord(const CString& groupKey, int slot, const CString& defaultText) const;
    // The first slot of the word's own group that holds exactly this text, or 0.
    int FindSlot(const CString& word) const;
    // Files the word, as passed, under the next slot of its group, which becomes the count: the
    // slot after the count, or after the highest slot that holds a text when a hand-edited file
    // keeps one above the count (a negative count counts as 0), so that no stored word is ever
    // overwritten. A group whose next slot would pass the largest int is full and refuses the word;
    // it says so also when the file cannot be written, as no write would take the word.
    // The result says whether the word reached the file; a caller may ignore it.
    CWriteStatus AddWord(const CString& word);
    // Files every word as AddWord would, in one locked read-modify-write with one rename, skipping
    // words already stored and repeats within the batch; filed, when given, tells which of the
    // words went into the file (none when the write failed).
    CWriteStatus AddWords(const std::vector<CString>& words, std::vector<bool>* filed = nullptr);
    // What a batch does with each of its words: files it, or passes over a repeat of an earlier
    // word of the batch, a word its own group holds already, or a word whose group is full.
    enum class Fate : std::uint8_t { Filed, Repeated, Stored, GroupFull };
    // The text of word at of a batch, which the caller keeps while the batch is filed.
    using TextAt = std::function<std::string_view(std::size_t at)>;
    // As AddWords, for count words that the caller keeps as it likes (an import's million words,
    // packed); fates, when given, gets the fate of each word, or nothing when the write failed.
    CWriteStatus AddBatch(std::size_t count, const TextAt& textAt, std::vector<Fate>* fates = nullptr);
    // The fates AddBatch would give the words now, from one read of the file; nothing is written.
    std::vector<Fate> FatesOf(std::size_t count, const TextAt& textAt) const;
    // Removes the first exact match from the word's own group, moving the later words down; true
    // when a word was removed from the file. False when the word is not stored or when its removal
    // could not be written; written, when given, then says which file and why (it stays ok
    // when nothing needed writing), so callers that only ask for the bool keep working.
    bool DeleteWord(const CString& word, CWriteStatus* written = nullptr);
    // Every stored text of more than two characters, groups in index order, slots ascending.
    std::vector<CString> ListWords() const;

    class Snapshot;

private:
    explicit CWordDictionary(const char* fileName) : m_moment(fileName) {}
    // The file that GetCount and GetWord read: the moment a Snapshot keeps, or else the file as it is now.
    CProfileSnapshot File() const;

    std::optional<CProfileSnapshot> m_moment;
};

// A dictionary whose counts and words are those of one moment of the file, for a caller whose
// reads must agree (the secret-word draw: nine counts, then the word they point at): the file is
// read once for all of them, and a change made meanwhile is not seen. Its other operations go to
// the file, as every CWordDictionary's do.
class CWordDictionary::Snapshot : public CWordDictionary {
public:
    Snapshot();
};
