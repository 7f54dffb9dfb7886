#include "CWordDictionary.h"

#include "CProfileLocation.h"
#include "CProfileReader.h"
#include "CProfileSnapshot.h"
#include "CProfileTransaction.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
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

// The slot that a key of section "Word" names in a group: the group key in any case, then a slot
// number from 1 to the largest int without leading zeros; 0 when it names none.
int SlotIn(std::string_view key, std::string_view groupKey)
{
    const std::size_t prefix = groupKey.size();
    if (key.size() <= prefix || key.size() > prefix + kMaxSlotDigits || key[prefix] == '0')
        return 0;
    // From the end, where the group keys differ.
    for (std::size_t at = prefix; at-- > 0;) {
        if (CString::ToUpper(key[at]) != CString::ToUpper(groupKey[at]))
            return 0;
    }
    long long slot = 0;
    for (const char digit : key.substr(prefix)) {
        if (digit < '0' || digit > '9')
            return 0;
        slot = slot * 10 + (digit - '0');
    }
    return slot > INT_MAX ? 0 : static_cast<int>(slot);
}

// A stored value as a read with the dictionary's buffer gives it.
std::string_view AsRead(std::string_view value)
{
    return CProfileDocument::AsRead(value, kWordBufferSize);
}

int CountOf(const CProfileReader& profile, const CString& groupKey)
{
    return profile.GetInt(kNumberSection, groupKey, 0);
}

// Calls visit(slot, value) for every key of the group in section "Word", in file order.
template <typename Visit>
void ForEachSlot(const CProfileReader& profile, const CString& groupKey, Visit visit)
{
    profile.ForEachKey(kWordSection, [&](std::string_view key, std::string_view value) {
        if (const int slot = SlotIn(key, groupKey.str()))
            visit(slot, value);
    });
}

int FirstSlotOf(const CProfileReader& profile, const CString& word)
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

// The texts of a group's slots from 1 to count that have a key, in slot order. The dictionary
// writes a group's slots in runs of lines in slot order, so each run is read from its first line
// on, and a slot without a key costs one look-up: at a million words that reads the 200,000 slots
// of a group in 10 ms, where a walk of the whole section took 25. A count above the section's keys
// (a hand-edited file) is read with one walk instead.
std::vector<std::pair<int, CString>> SlotsOf(const CProfileReader& profile, const CString& groupKey, int count)
{
    std::vector<std::pair<int, CString>> slots;
    if (count > profile.KeyCount(kWordSection)) {
        ForEachSlot(profile, groupKey, [&](int slot, std::string_view value) {
            if (slot <= count)
                slots.emplace_back(slot, CString(AsRead(value)));
        });
        std::sort(slots.begin(), slots.end());
        return slots;
    }
    slots.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int slot = 1; slot <= count;) {
        const int runStart = slot;
        profile.ForEachKeyFrom(kWordSection, SlotKey(groupKey, slot), [&](std::string_view key, std::string_view value) {
            if (slot > count || SlotIn(key, groupKey.str()) != slot)
                return false;
            slots.emplace_back(slot++, CString(AsRead(value)));
            return true;
        });
        if (slot == runStart)
            ++slot;
    }
    return slots;
}

// A group as a writer sees it: the slot that its next word goes after. That may not be below a
// slot that holds a text, whatever the count says (a negative count counts as 0).
struct GroupState {
    CString key;
    int lastSlot = 0;
};

GroupState StateOf(const CProfileReader& profile, const CString& groupKey)
{
    GroupState group {groupKey, std::max(CountOf(profile, groupKey), 0)};
    ForEachSlot(profile, groupKey, [&group](int slot, std::string_view value) {
        if (!value.empty())
            group.lastSlot = std::max(group.lastSlot, slot);
    });
    return group;
}

CWriteStatus GroupIsFull(std::string_view word)
{
    return CWriteStatus {false, CProfileLocation::PathOf(CProfileLocation::DICTIONARY_FILE),
                         "The word group of \"" + std::string(word) + "\" is full"};
}

// Texts to write under slot keys of section "Word", gathered for one WriteStrings.
class SlotWrites {
public:
    explicit SlotWrites(std::size_t expected)
    {
        m_keys.reserve(expected);
        m_texts.reserve(expected);
    }

    void Add(const CString& groupKey, int slot, std::string_view text)
    {
        m_keys.push_back(groupKey.str() + std::to_string(slot));
        m_texts.push_back(text);
    }

    void WriteTo(CProfileTransaction& file) const
    {
        std::vector<CProfileDocument::KeyValue> writes;
        writes.reserve(m_keys.size());
        for (std::size_t at = 0; at < m_keys.size(); ++at)
            writes.push_back(CProfileDocument::KeyValue {m_keys[at], m_texts[at]});
        file.WriteStrings(kWordSection, writes);
    }

private:
    std::vector<std::string> m_keys;
    std::vector<std::string_view> m_texts;
};

// A batch of words as it is filed: the groups it goes to, in the order they are first met, and
// which of its words are new to their group.
class Batch {
public:
    Batch(const CProfileReader& profile, std::size_t count, const CWordDictionary::TextAt& textAt)
        : m_textAt(textAt), m_groupOf(count), m_new(count, true)
    {
        for (std::size_t at = 0; at < count; ++at)
            m_groupOf[at] = GroupIndex(profile, CWordDictionary::GroupKeyOf(CString(textAt(at))));
        PassOverRepeats();
        PassOverStored(profile);
    }

    GroupState& Group(std::uint32_t index) { return m_groups[index]; }
    std::uint32_t GroupOf(std::size_t at) const { return m_groupOf[at]; }
    bool IsNew(std::size_t at) const { return m_new[at]; }

private:
    std::uint32_t GroupIndex(const CProfileReader& profile, const CString& groupKey)
    {
        for (std::size_t index = 0; index < m_groups.size(); ++index) {
            if (m_groups[index].key == groupKey)
                return static_cast<std::uint32_t>(index);
        }
        m_groups.push_back(GroupState {groupKey, std::max(CountOf(profile, groupKey), 0)});
        return static_cast<std::uint32_t>(m_groups.size() - 1);
    }

    // The words in the order of their texts, the earlier of equal texts first: a sorted list
    // rather than a set, since an import's batch may be a million words.
    void PassOverRepeats()
    {
        m_byText.resize(m_new.size());
        std::iota(m_byText.begin(), m_byText.end(), 0u);
        std::stable_sort(m_byText.begin(), m_byText.end(),
                         [this](std::uint32_t a, std::uint32_t b) { return m_textAt(a) < m_textAt(b); });
        for (std::size_t at = 1; at < m_byText.size(); ++at) {
            if (m_textAt(m_byText[at]) == m_textAt(m_byText[at - 1]))
                m_new[m_byText[at]] = false;
        }
    }

    // One walk over the stored words for all groups. A text kept above the count counts as
    // stored, and its group's next word goes after it.
    void PassOverStored(const CProfileReader& profile)
    {
        profile.ForEachKey(kWordSection, [this](std::string_view key, std::string_view value) {
            for (std::uint32_t index = 0; index < m_groups.size(); ++index) {
                const int slot = SlotIn(key, m_groups[index].key.str());
                if (slot != 0 && !value.empty()) {
                    m_groups[index].lastSlot = std::max(m_groups[index].lastSlot, slot);
                    PassOver(index, AsRead(value));
                }
            }
        });
    }

    void PassOver(std::uint32_t group, std::string_view stored)
    {
        const auto first = std::lower_bound(m_byText.begin(), m_byText.end(), stored,
                                            [this](std::uint32_t at, std::string_view text) { return m_textAt(at) < text; });
        if (first != m_byText.end() && m_textAt(*first) == stored && m_groupOf[*first] == group)
            m_new[*first] = false;
    }

    const CWordDictionary::TextAt& m_textAt;
    std::vector<GroupState> m_groups;
    std::vector<std::uint32_t> m_groupOf;
    std::vector<std::uint32_t> m_byText;
    std::vector<bool> m_new;
};

} // namespace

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

CWriteStatus CWordDictionary::AddWord(const CString& word)
{
    CProfileTransaction file(CProfileLocation::DICTIONARY_FILE);
    GroupState group = StateOf(file, GroupKeyOf(word));
    if (group.lastSlot == INT_MAX)
        return GroupIsFull(word.str());
    ++group.lastSlot;
    file.WriteString(kWordSection, SlotKey(group.key, group.lastSlot), word);
    file.WriteString(kNumberSection, group.key, CString(std::to_string(group.lastSlot)));
    return file.Commit();
}

CWriteStatus CWordDictionary::AddWords(const std::vector<CString>& words, std::vector<bool>* filed)
{
    return AddDistinctWords(words.size(), [&words](std::size_t at) { return std::string_view(words[at].str()); },
                            filed);
}

// The words go in first, and each group's count once after them, in the order in which the
// groups took their first word: the file reads as after AddWord word by word.
CWriteStatus CWordDictionary::AddDistinctWords(std::size_t count, const TextAt& textAt, std::vector<bool>* filed)
{
    std::vector<bool> chosen(count, false);
    CProfileTransaction file(CProfileLocation::DICTIONARY_FILE);
    Batch batch(file, count, textAt);
    CWriteStatus refused;
    SlotWrites writes(count);
    std::vector<std::uint32_t> grown;
    for (std::size_t at = 0; at < count; ++at) {
        GroupState& group = batch.Group(batch.GroupOf(at));
        if (!batch.IsNew(at))
            continue;
        if (group.lastSlot == INT_MAX) {
            if (refused)
                refused = GroupIsFull(textAt(at));
            continue;
        }
        if (std::find(grown.begin(), grown.end(), batch.GroupOf(at)) == grown.end())
            grown.push_back(batch.GroupOf(at));
        writes.Add(group.key, ++group.lastSlot, textAt(at));
        chosen[at] = true;
    }
    writes.WriteTo(file);
    for (const std::uint32_t index : grown)
        file.WriteString(kNumberSection, batch.Group(index).key, CString(std::to_string(batch.Group(index).lastSlot)));
    const CWriteStatus written = file.Commit();
    if (!written)
        chosen.assign(count, false);
    if (filed)
        *filed = std::move(chosen);
    return written ? refused : written;
}

bool CWordDictionary::DeleteWord(const CString& word, CWriteStatus* written)
{
    if (written)
        *written = CWriteStatus();
    const CString groupKey = GroupKeyOf(word);
    // A deletion from an empty group or a missing file needs neither the lock nor a write. The
    // look takes this process's own last write as the transaction does, without comparing it.
    if (CountOf(CProfileSnapshot::BeforeWriting(CProfileLocation::DICTIONARY_FILE), groupKey) < 1)
        return false;
    CProfileTransaction file(CProfileLocation::DICTIONARY_FILE);
    const int count = CountOf(file, groupKey);
    const auto slots = SlotsOf(file, groupKey, count);
    const auto match = std::find_if(slots.begin(), slots.end(),
                                    [&word](const std::pair<int, CString>& slotted) { return slotted.second == word; });
    if (match == slots.end())
        return false;
    // Each later word moves one slot down; a slot whose successor has no key is emptied.
    SlotWrites writes(static_cast<std::size_t>(slots.end() - match) + 1);
    for (auto at = match; at != slots.end(); ++at) {
        if (at != match)
            writes.Add(groupKey, at->first - 1, at->second.str());
        if (at + 1 == slots.end() || (at + 1)->first != at->first + 1)
            writes.Add(groupKey, at->first, std::string_view());
    }
    writes.WriteTo(file);
    file.WriteString(kNumberSection, groupKey, CString(std::to_string(count - 1)));
    const CWriteStatus result = file.Commit();
    if (written)
        *written = result;
    return static_cast<bool>(result);
}

namespace {

// Calls visit(order, text) for every text a listing takes, in file order: a text of more than two
// characters in a slot of one of the nine groups within its count; order is the group and the
// slot, as one number that sorts as the listing does.
template <typename Visit>
void ForEachListed(const CProfileReader& file, const int (&counts)[CWordDictionary::GROUP_COUNT], Visit visit)
{
    file.ForEachKey(kWordSection, [&](std::string_view key, std::string_view value) {
        for (std::uint64_t index = 0; index < CWordDictionary::GROUP_COUNT; ++index) {
            const int slot = SlotIn(key, kGroupKeys[index]);
            if (slot == 0)
                continue;
            const std::string_view text = AsRead(value);
            if (slot <= counts[index] && text.size() > 2)
                visit(index << 32 | static_cast<std::uint64_t>(slot), text);
            return;
        }
    });
}

// Puts every word at its place: the k-th word in order is words[byOrder[k]]. One cycle of places
// at a time, so that no second list of the words is made.
void PutInOrder(std::vector<CString>& words, std::vector<std::uint32_t>& byOrder)
{
    for (std::uint32_t start = 0; start < byOrder.size(); ++start) {
        if (byOrder[start] == start)
            continue;
        CString first = std::move(words[start]);
        std::uint32_t place = start;
        while (byOrder[place] != start) {
            const std::uint32_t from = byOrder[place];
            words[place] = std::move(words[from]);
            byOrder[place] = place;
            place = from;
        }
        words[place] = std::move(first);
        byOrder[place] = place;
    }
}

} // namespace

// A word added later goes to the end of the section, so a group's words may follow another
// group's. A first walk counts the words and tells whether the file holds them in their order
// already, as it does when filled group after group; only when it does not, each word's group and
// slot are kept beside it, and the list is put in their order.
std::vector<CString> CWordDictionary::ListWords() const
{
    const CProfileSnapshot file(CProfileLocation::DICTIONARY_FILE);
    int counts[GROUP_COUNT];
    for (int index = 0; index < GROUP_COUNT; ++index)
        counts[index] = CountOf(file, GroupKeyAt(index));
    std::size_t listed = 0;
    std::uint64_t last = 0;
    bool inOrder = true;
    ForEachListed(file, counts, [&](std::uint64_t order, std::string_view) {
        inOrder = inOrder && order > last;
        last = order;
        ++listed;
    });
    std::vector<CString> words;
    words.reserve(listed);
    if (inOrder) {
        ForEachListed(file, counts, [&words](std::uint64_t, std::string_view text) { words.emplace_back(text); });
        return words;
    }
    std::vector<std::uint64_t> orders;
    orders.reserve(listed);
    ForEachListed(file, counts, [&](std::uint64_t order, std::string_view text) {
        words.emplace_back(text);
        orders.push_back(order);
    });
    std::vector<std::uint32_t> byOrder(words.size());
    std::iota(byOrder.begin(), byOrder.end(), 0u);
    std::sort(byOrder.begin(), byOrder.end(), [&orders](std::uint32_t a, std::uint32_t b) { return orders[a] < orders[b]; });
    orders = {};
    PutInOrder(words, byOrder);
    return words;
}

CWordDictionary::Snapshot::Snapshot() : m_file(CProfileLocation::DICTIONARY_FILE) {}

int CWordDictionary::Snapshot::GetCount(const CString& groupKey) const
{
    return CountOf(m_file, groupKey);
}

CString CWordDictionary::Snapshot::GetWord(const CString& groupKey, int slot, const CString& defaultText) const
{
    return m_file.GetString(kWordSection, SlotKey(groupKey, slot), defaultText, kWordBufferSize);
}
