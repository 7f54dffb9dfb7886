#include "CWordDictionary.h"

#include "CProfileLocation.h"
#include "CProfileSnapshot.h"
#include "CProfileTransaction.h"

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

constexpr const char* kNumberSection = "Number";
constexpr const char* kWordSection = "Word";
constexpr int kWordBufferSize = 20;
constexpr std::size_t kMaxSlotDigits = 10; // INT_MAX has ten digits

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

// The slot that a key of section "Word" names in a group: the group key (in any case) followed
// by a slot number from 1 to the largest int without leading zeros; 0 when it names none.
int SlotIn(std::string_view key, const CString& groupKey)
{
    const std::size_t prefix = static_cast<std::size_t>(groupKey.GetLength());
    if (key.size() <= prefix || key.size() > prefix + kMaxSlotDigits || key[prefix] == '0')
        return 0;
    for (std::size_t at = 0; at < prefix; ++at) {
        if (CString::ToUpper(key[at]) != CString::ToUpper(groupKey[static_cast<int>(at)]))
            return 0;
    }
    long long slot = 0;
    for (std::size_t at = prefix; at < key.size(); ++at) {
        if (key[at] < '0' || key[at] > '9')
            return 0;
        slot = slot * 10 + (key[at] - '0');
    }
    return slot > INT_MAX ? 0 : static_cast<int>(slot);
}

// A stored value as a read with the dictionary's buffer gives it.
std::string_view AsRead(std::string_view value)
{
    value = value.substr(0, std::min(value.find('\0'), value.size()));
    return value.substr(0, std::min(value.size(), static_cast<std::size_t>(kWordBufferSize - 1)));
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

// Calls visit(slot, value) for every key of the group in section "Word", in file order.
template <typename Profile, typename Visit>
void ForEachSlot(const Profile& profile, const CString& groupKey, Visit visit)
{
    profile.ForEachKey(kWordSection, [&](std::string_view key, std::string_view value) {
        if (const int slot = SlotIn(key, groupKey))
            visit(slot, value);
    });
}

template <typename Profile>
int FirstSlotOf(const Profile& profile, const CString& word)
{
    const CString groupKey = CWordDictionary::GroupKeyOf(word);
    const int count = CountOf(profile, groupKey);
    int first = 0;
    ForEachSlot(profile, groupKey, [&](int slot, std::string_view value) {
        if (slot <= count && (first == 0 || slot < first) && AsRead(value) == word.str())
            first = slot;
    });
    return first;
}

// A group as a writer sees it: the slot that the next word goes after, and the texts it holds.
struct GroupState {
    CString key;
    int lastSlot = 0;
    std::unordered_set<std::string> texts;
};

// The next word may not go below a slot that holds a text, whatever the count says.
template <typename Profile>
GroupState StateOf(const Profile& profile, const CString& groupKey)
{
    GroupState group {groupKey, std::max(CountOf(profile, groupKey), 0), {}};
    ForEachSlot(profile, groupKey, [&group](int slot, std::string_view value) {
        if (!value.empty())
            group.lastSlot = std::max(group.lastSlot, slot);
    });
    return group;
}

// Files one word after the group's last slot and makes that slot the count; false when the group is full.
bool FileWord(CProfileTransaction& file, GroupState& group, const CString& word)
{
    if (group.lastSlot == INT_MAX)
        return false;
    ++group.lastSlot;
    file.WriteString(kWordSection, SlotKey(group.key, group.lastSlot), word);
    file.WriteString(kNumberSection, group.key, CString(std::to_string(group.lastSlot)));
    return true;
}

CWriteResult GroupIsFull(const CString& word)
{
    return CWriteResult {false, CProfileLocation::PathOf(CProfileLocation::DICTIONARY_FILE),
                         "The word group of \"" + word.str() + "\" is full"};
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
    return Snapshot().GetCount(groupKey);
}

CString CWordDictionary::GetWord(const CString& groupKey, int slot, const CString& defaultText) const
{
    return Snapshot().GetWord(groupKey, slot, defaultText);
}

int CWordDictionary::FindSlot(const CString& word) const
{
    return FirstSlotOf(CProfileSnapshot(CProfileLocation::DICTIONARY_FILE), word);
}

CWriteResult CWordDictionary::AddWord(const CString& word)
{
    CProfileTransaction file(CProfileLocation::DICTIONARY_FILE);
    GroupState group = StateOf(file, GroupKeyOf(word));
    if (!FileWord(file, group, word))
        return GroupIsFull(word);
    return file.Commit();
}

CWriteResult CWordDictionary::AddWords(const std::vector<CString>& words, std::vector<CString>* added)
{
    if (added)
        added->clear();
    CProfileTransaction file(CProfileLocation::DICTIONARY_FILE);
    std::vector<GroupState> groups;
    std::unordered_map<std::string, std::size_t> groupOf;
    for (const CString& word : words) {
        const CString groupKey = GroupKeyOf(word);
        if (groupOf.emplace(groupKey.str(), groups.size()).second)
            groups.push_back(GroupState {groupKey, std::max(CountOf(file, groupKey), 0), {}});
    }
    // One walk over the stored words for all groups; a text kept above the count counts as stored,
    // since the next word of its group comes after it.
    file.ForEachKey(kWordSection, [&groups](std::string_view key, std::string_view value) {
        for (GroupState& group : groups) {
            const int slot = SlotIn(key, group.key);
            if (slot == 0 || value.empty())
                continue;
            group.lastSlot = std::max(group.lastSlot, slot);
            group.texts.emplace(AsRead(value));
        }
    });

    CWriteResult refused;
    std::vector<CString> filed;
    for (const CString& word : words) {
        GroupState& group = groups[groupOf[GroupKeyOf(word).str()]];
        if (!group.texts.insert(word.str()).second)
            continue;
        if (!FileWord(file, group, word)) {
            if (refused)
                refused = GroupIsFull(word);
            continue;
        }
        filed.push_back(word);
    }
    const CWriteResult written = file.Commit();
    if (!written)
        return written;
    if (added)
        *added = std::move(filed);
    return refused;
}

bool CWordDictionary::DeleteWord(const CString& word, CWriteResult* written)
{
    if (written)
        *written = CWriteResult();
    // Most deletions of a word that is not there need neither the lock nor a write.
    if (FindSlot(word) == 0)
        return false;
    CProfileTransaction file(CProfileLocation::DICTIONARY_FILE);
    const CString groupKey = GroupKeyOf(word);
    const int count = CountOf(file, groupKey);
    const int first = FirstSlotOf(file, word);
    if (first == 0)
        return false;
    // The slots from the deleted one up to the count that have a key, in slot order.
    std::vector<std::pair<int, CString>> present {{first, word}};
    ForEachSlot(file, groupKey, [&](int slot, std::string_view value) {
        if (slot > first && slot <= count)
            present.emplace_back(slot, CString(std::string(AsRead(value))));
    });
    std::sort(present.begin(), present.end());
    // Each later word moves one slot down; a slot whose successor has no key is emptied.
    for (std::size_t at = 0; at < present.size(); ++at) {
        const int slot = present[at].first;
        if (at > 0)
            file.WriteString(kWordSection, SlotKey(groupKey, slot - 1), present[at].second);
        if (at + 1 == present.size() || present[at + 1].first != slot + 1)
            file.WriteString(kWordSection, SlotKey(groupKey, slot), "");
    }
    file.WriteString(kNumberSection, groupKey, CString(std::to_string(count - 1)));
    const CWriteResult result = file.Commit();
    if (written)
        *written = result;
    return static_cast<bool>(result);
}

std::vector<CString> CWordDictionary::ListWords() const
{
    const CProfileSnapshot file(CProfileLocation::DICTIONARY_FILE);
    int counts[GROUP_COUNT];
    CString groupKeys[GROUP_COUNT];
    for (int index = 0; index < GROUP_COUNT; ++index) {
        groupKeys[index] = GroupKeyAt(index);
        counts[index] = CountOf(file, groupKeys[index]);
    }
    std::vector<std::pair<int, CString>> listed[GROUP_COUNT];
    // No key names a slot of two groups: the group keys differ before any slot digit.
    file.ForEachKey(kWordSection, [&](std::string_view key, std::string_view value) {
        for (int index = 0; index < GROUP_COUNT; ++index) {
            const int slot = SlotIn(key, groupKeys[index]);
            if (slot == 0)
                continue;
            const std::string_view text = AsRead(value);
            if (slot <= counts[index] && text.size() > 2)
                listed[index].emplace_back(slot, CString(std::string(text)));
            return;
        }
    });
    std::size_t total = 0;
    for (auto& group : listed) {
        if (!std::is_sorted(group.begin(), group.end()))
            std::sort(group.begin(), group.end());
        total += group.size();
    }
    std::vector<CString> words;
    words.reserve(total);
    for (auto& group : listed) {
        for (auto& slotted : group)
            words.push_back(std::move(slotted.second));
        group = {};
    }
    return words;
}

CWordDictionary::Snapshot::Snapshot() : m_file(CProfileLocation::DICTIONARY_FILE) {}

int CWordDictionary::Snapshot::GetCount(const CString& groupKey) const
{
    return CountOf(m_file, groupKey);
}

CString CWordDictionary::Snapshot::GetWord(const CString& groupKey, int slot, const CString& defaultText) const
{
    return WordAt(m_file, groupKey, slot, defaultText);
}
