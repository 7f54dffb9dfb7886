#include "CWordDictionary.h"

#include "CProfileLocation.h"
#include "CProfileSnapshot.h"
#include "CProfileTransaction.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace {

constexpr const char* kNumberSection = "Number";
constexpr const char* kWordSection = "Word";
constexpr const char* kMissingWord = "*";
constexpr int kWordBufferSize = 20;

const char* const kGroupKeys[CWordDictionary::GROUP_COUNT] = {
    "Word3", "Word40", "Word41", "Word50", "Word51", "Word60", "Word61", "Word70", "Word71",
};

CString SlotKey(const CString& groupKey, int slot)
{
    return groupKey + CString(std::to_string(slot));
}

bool HasRepeatedLetter(const CString& word)
{
    for (int i = 0; i < word.GetLength(); ++i) {
        for (int j = i + 1; j < word.GetLength(); ++j) {
            if (CString::ToUpper(word[i]) == CString::ToUpper(word[j]))
                return true;
        }
    }
    return false;
}

// Slots run from 1 to the group's count without gaps in a file this program wrote, so no slot
// beyond the number of keys in section "Word" can hold a word; a larger count, which only a
// hand-edited file can hold, is not walked past that.
template <typename Profile>
int SlotsToVisit(const Profile& profile, int count)
{
    return std::min(count, profile.KeyCount(kWordSection));
}

template <typename Profile>
int CountOf(const Profile& profile, const CString& groupKey)
{
    return profile.GetInt(kNumberSection, groupKey, 0);
}

template <typename Profile>
CString WordAt(const Profile& profile, const CString& groupKey, int slot, const char* defaultText)
{
    return profile.GetString(kWordSection, SlotKey(groupKey, slot), defaultText, kWordBufferSize);
}

template <typename Profile>
int FirstSlotOf(const Profile& profile, const CString& word)
{
    const CString groupKey = CWordDictionary::GroupKeyOf(word);
    const int slots = SlotsToVisit(profile, CountOf(profile, groupKey));
    for (int slot = 1; slot <= slots; ++slot) {
        if (WordAt(profile, groupKey, slot, kMissingWord) == word)
            return slot;
    }
    return 0;
}

// The slot after the last word of a group. A negative count can only come from a hand-edited
// file; the group then starts afresh.
int NextSlot(const CProfileTransaction& file, const CString& groupKey)
{
    return std::max(CountOf(file, groupKey), 0) + 1;
}

// Files the word, as passed, in a slot of its group; the count follows with WriteCount, after the word.
void FileWord(CProfileTransaction& file, const CString& groupKey, int slot, const CString& word)
{
    file.WriteString(kWordSection, SlotKey(groupKey, slot), word);
}

void WriteCount(CProfileTransaction& file, const CString& groupKey, int count)
{
    file.WriteString(kNumberSection, groupKey, CString(std::to_string(count)));
}

// The texts in the slots FirstSlotOf walks for one group key, to answer it for many words at once.
std::unordered_set<std::string> StoredTexts(const CProfileTransaction& file, const CString& groupKey)
{
    std::unordered_set<std::string> texts;
    const int slots = SlotsToVisit(file, CountOf(file, groupKey));
    for (int slot = 1; slot <= slots; ++slot)
        texts.insert(WordAt(file, groupKey, slot, kMissingWord).str());
    return texts;
}

// error: the errno of the failed commit, or 0 when the file was never open to writing.
CWriteResult FailedWrite(int error)
{
    CWriteResult result;
    result.stored = false;
    result.path = CProfileLocation::PathOf(CProfileLocation::DICTIONARY_FILE);
    if (result.path.empty()) {
        result.path = CProfileLocation::DICTIONARY_FILE;
        result.reason = "no folder for it: neither XDG_DATA_HOME nor HOME is set";
    } else if (error != 0) {
        result.reason = std::strerror(error);
    } else {
        result.reason = "the file, its folder or its lock cannot be used, so the file is left as it was";
    }
    return result;
}

} // namespace

CString CWordDictionary::GroupKeyOf(const CString& word)
{
    const CString key = CString("WORD") + CString(std::to_string(word.GetLength()))
        + (HasRepeatedLetter(word) ? '1' : '0');
    return word.GetLength() == 3 ? key.Left(5) : key;
}

CString CWordDictionary::GroupKeyAt(int index)
{
    if (index < 0 || index >= GROUP_COUNT)
        return CString();
    return kGroupKeys[index];
}

int CWordDictionary::GetCount(const CString& groupKey) const
{
    return CountOf(CProfileSnapshot(CProfileLocation::DICTIONARY_FILE), groupKey);
}

CString CWordDictionary::GetWord(const CString& groupKey, int slot, const CString& defaultText) const
{
    return WordAt(CProfileSnapshot(CProfileLocation::DICTIONARY_FILE), groupKey, slot, defaultText);
}

int CWordDictionary::FindSlot(const CString& word) const
{
    return FirstSlotOf(CProfileSnapshot(CProfileLocation::DICTIONARY_FILE), word);
}

void CWordDictionary::AddWord(const CString& word)
{
    CProfileTransaction file(CProfileLocation::DICTIONARY_FILE);
    const CString groupKey = GroupKeyOf(word);
    const int slot = NextSlot(file, groupKey);
    FileWord(file, groupKey, slot, word);
    WriteCount(file, groupKey, slot);
    file.Commit();
}

CWriteResult CWordDictionary::AddWords(const std::vector<CString>& words, std::vector<CString>* added)
{
    if (added)
        added->clear();
    CProfileTransaction file(CProfileLocation::DICTIONARY_FILE);
    struct Group {
        CString key;
        std::unordered_set<std::string> stored; // what FindSlot would find, batch included
        int count = 0;
    };
    // Each group is read once, when the batch first reaches it; the counts are written once at
    // the end, in that order, so the file reads as if AddWord had filed the words one by one.
    std::vector<Group> groups;
    std::unordered_map<std::string, std::size_t> groupAt;
    std::vector<CString> filed;
    filed.reserve(words.size());
    for (const CString& word : words) {
        const CString groupKey = GroupKeyOf(word);
        auto at = groupAt.find(groupKey.str());
        if (at == groupAt.end()) {
            at = groupAt.emplace(groupKey.str(), groups.size()).first;
            groups.push_back({groupKey, StoredTexts(file, groupKey), NextSlot(file, groupKey) - 1});
        }
        Group& group = groups[at->second];
        if (!group.stored.insert(word.str()).second)
            continue;
        FileWord(file, group.key, ++group.count, word);
        filed.push_back(word);
    }
    for (const Group& group : groups) {
        if (group.count != CountOf(file, group.key))
            WriteCount(file, group.key, group.count);
    }
    errno = 0;
    if (!file.Commit())
        return FailedWrite(errno);
    if (added)
        *added = std::move(filed);
    return CWriteResult();
}

bool CWordDictionary::DeleteWord(const CString& word)
{
    // Most deletions of a word that is not there need neither the lock nor a write.
    if (FindSlot(word) == 0)
        return false;
    CProfileTransaction file(CProfileLocation::DICTIONARY_FILE);
    const CString groupKey = GroupKeyOf(word);
    const int count = CountOf(file, groupKey);
    const int first = FirstSlotOf(file, word);
    if (first == 0)
        return false;
    const int last = SlotsToVisit(file, count);
    for (int slot = first; slot < last; ++slot)
        file.WriteString(kWordSection, SlotKey(groupKey, slot), WordAt(file, groupKey, slot + 1, kMissingWord));
    file.WriteString(kWordSection, SlotKey(groupKey, last), "");
    file.WriteString(kNumberSection, groupKey, CString(std::to_string(count - 1)));
    file.Commit();
    return true;
}

std::vector<CString> CWordDictionary::ListWords() const
{
    const CProfileSnapshot file(CProfileLocation::DICTIONARY_FILE);
    std::vector<CString> words;
    for (int index = 0; index < GROUP_COUNT; ++index) {
        const CString groupKey = GroupKeyAt(index);
        const int slots = SlotsToVisit(file, CountOf(file, groupKey));
        for (int slot = 1; slot <= slots; ++slot) {
            CString text = WordAt(file, groupKey, slot, kMissingWord);
            if (text.GetLength() > 2)
                words.push_back(std::move(text));
        }
    }
    return words;
}
