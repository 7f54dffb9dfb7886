#include "CWordDictionary.h"

#include "CProfileLocation.h"
#include "CProfileReader.h"
#include "CProfileSnapshot.h"
#include "CProfileTransaction.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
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

// Calls visit(slot, text) for the texts of a group's slots from 1 to count that have a key, in
// slot order. The dictionary writes a group's slots in runs of lines in slot order, so each run is
// read from its first line on, and a slot without a key costs one look-up: at a million words that
// reads the 200,000 slots of a group in 10 ms, where a walk of the whole section took 25. A count
// above the section's keys (a hand-edited file) is read with one walk instead.
template <typename Visit>
void ForEachSlotUpTo(const CProfileReader& profile, const CString& groupKey, int count, Visit visit)
{
    if (count > profile.KeyCount(kWordSection)) {
        std::vector<std::pair<int, std::string_view>> slots;
        profile.ForEachKey(kWordSection, [&](std::string_view key, std::string_view value) {
            const int slot = SlotIn(key, groupKey.str());
            if (slot > 0 && slot <= count)
                slots.emplace_back(slot, AsRead(value));
        });
        std::sort(slots.begin(), slots.end());
        for (const auto& [slot, text] : slots)
            visit(slot, text);
        return;
    }
    for (int slot = 1; slot <= count;) {
        const int runStart = slot;
        profile.ForEachKeyFrom(kWordSection, SlotKey(groupKey, slot), [&](std::string_view key, std::string_view text) {
            if (slot > count || SlotIn(key, groupKey.str()) != slot)
                return false;
            visit(slot++, AsRead(text));
            return true;
        });
        if (slot == runStart)
            ++slot;
    }
}

CWriteStatus GroupIsFull(std::string_view word)
{
    return CWriteStatus {false, CProfileLocation::PathOf(CProfileLocation::DICTIONARY_FILE),
                         "The word group of \"" + std::string(word) + "\" is full"};
}

// Texts written under slot keys of section "Word", handed to the file a run at a time, so that
// a batch of any size makes its keys in the same few pages. A run fills the room kept for it and
// no more, so that the writes' keys stay where they were made.
class SlotWrites {
public:
    SlotWrites(CProfileTransaction& file, std::size_t expected) : m_file(file)
    {
        m_keys.reserve(std::min(expected, kRun));
        m_writes.reserve(m_keys.capacity());
    }

    void Add(const CString& groupKey, int slot, std::string_view text)
    {
        if (m_keys.size() == m_keys.capacity())
            Flush();
        const std::string& key = m_keys.emplace_back(SlotKey(groupKey, slot).str());
        m_writes.push_back(CProfileDocument::KeyValue {key, text});
    }

    void Flush()
    {
        m_file.WriteStrings(kWordSection, m_writes);
        m_keys.clear();
        m_writes.clear();
    }

private:
    static constexpr std::size_t kRun = 4096;

    CProfileTransaction& m_file;
    std::vector<std::string> m_keys;
    std::vector<CProfileDocument::KeyValue> m_writes;
};

// A batch of words as it is filed: the groups it goes to, the nine of the rule at their own index
// and any other after them, and the fate of each word. Its words are found by their text in a
// table of their places, four bytes a slot, as an import's batch may be a million words.
class Batch {
public:
    using Fate = CWordDictionary::Fate;
    // A word stored already is passed over by a batch of many, and filed again by AddWord.
    enum class Stored { PassedOver, FiledAgain };
    // A group as a writer sees it: the slot that its next word goes after, as AddWord tells.
    struct Group {
        CString key;
        int lastSlot = 0;
    };

    Batch(const CProfileReader& profile, std::size_t count, const CWordDictionary::TextAt& textAt, Stored stored)
        : m_textAt(textAt), m_groups(CWordRule::GROUP_COUNT), m_groupOf(count), m_fates(count, Fate::Filed),
          m_places(PlacesFor(count), kNone)
    {
        for (std::size_t at = 0; at < count; ++at) {
            const std::string_view text = textAt(at);
            m_groupOf[at] = GroupIndex(profile, text);
            std::uint32_t& first = PlaceOf(text);
            if (first == kNone)
                first = static_cast<std::uint32_t>(at);
            else
                m_fates[at] = Fate::Repeated;
        }
        PassOverStored(profile, stored);
    }

    // Gives every new word, in order, the slot after its group's last, and calls file(group, at)
    // with its group so numbered; a word whose group is full is refused.
    template <typename File>
    void Number(File file)
    {
        for (std::size_t at = 0; at < m_fates.size(); ++at) {
            Group& group = m_groups[m_groupOf[at]];
            if (m_fates[at] == Fate::Filed && group.lastSlot == INT_MAX)
                m_fates[at] = Fate::GroupFull;
            if (m_fates[at] != Fate::Filed)
                continue;
            ++group.lastSlot;
            file(group, at);
        }
    }

    const std::vector<Fate>& Fates() const { return m_fates; }

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    static Group GroupIn(const CProfileReader& profile, const CString& groupKey)
    {
        return Group {groupKey, std::max(CountOf(profile, groupKey), 0)};
    }

    // A group of the rule is found at its own index, its key made only for its first word; the
    // groups that no word goes to keep no key, and the walk over the stored words passes them by.
    std::uint32_t GroupIndex(const CProfileReader& profile, std::string_view text)
    {
        const int ruled = CWordRule::GroupOf(text);
        if (ruled >= 0) {
            if (m_groups[ruled].key.IsEmpty())
                m_groups[ruled] = GroupIn(profile, CWordRule::GroupKeyOf(text));
            return static_cast<std::uint32_t>(ruled);
        }
        const CString groupKey = CWordRule::GroupKeyOf(text);
        std::uint32_t index = CWordRule::GROUP_COUNT;
        while (index < m_groups.size() && m_groups[index].key != groupKey)
            ++index;
        if (index == m_groups.size())
            m_groups.push_back(GroupIn(profile, groupKey));
        return index;
    }

    // A power of two half as large again as count or more: a hash's slot is its low bits.
    static std::size_t PlacesFor(std::size_t count)
    {
        std::size_t places = 2;
        while (places < count + count / 2)
            places *= 2;
        return places;
    }

    // The place of the first word of the batch with this text, or the free slot for it.
    std::uint32_t& PlaceOf(std::string_view text)
    {
        const std::size_t mask = m_places.size() - 1;
        std::size_t at = std::hash<std::string_view> {}(text) & mask;
        while (m_places[at] != kNone && m_textAt(m_places[at]) != text)
            at = (at + 1) & mask;
        return m_places[at];
    }

    // One walk over the stored words for all groups. A text kept above the count counts as
    // stored, and its group's next word goes after it.
    void PassOverStored(const CProfileReader& profile, Stored stored)
    {
        profile.ForEachKey(kWordSection, [&](std::string_view key, std::string_view value) {
            if (value.empty())
                return;
            for (std::uint32_t index = 0; index < m_groups.size(); ++index) {
                const int slot = m_groups[index].key.IsEmpty() ? 0 : SlotIn(key, m_groups[index].key.str());
                if (slot == 0)
                    continue;
                m_groups[index].lastSlot = std::max(m_groups[index].lastSlot, slot);
                const std::uint32_t first = stored == Stored::PassedOver ? PlaceOf(AsRead(value)) : kNone;
                if (first != kNone && m_groupOf[first] == index)
                    m_fates[first] = Fate::Stored;
            }
        });
    }

    const CWordDictionary::TextAt& m_textAt;
    std::vector<Group> m_groups;
    std::vector<std::uint32_t> m_groupOf;
    std::vector<Fate> m_fates;
    std::vector<std::uint32_t> m_places;
};

// The words go in first, and each group's count once after them, in the order in which the
// groups took their first word: the file reads as after AddWord word by word. fates gets the fate
// of each word also when the write fails; a full group's refusal is the caller's to tell.
CWriteStatus FileBatch(std::size_t count, const CWordDictionary::TextAt& textAt, Batch::Stored stored,
                       std::vector<Batch::Fate>& fates)
{
    CProfileTransaction file(CProfileLocation::DICTIONARY_FILE);
    Batch batch(file, count, textAt, stored);
    SlotWrites writes(file, count);
    std::vector<const Batch::Group*> grown;
    batch.Number([&](const Batch::Group& group, std::size_t at) {
        writes.Add(group.key, group.lastSlot, textAt(at));
        if (std::find(grown.begin(), grown.end(), &group) == grown.end())
            grown.push_back(&group);
    });
    writes.Flush();
    for (const Batch::Group* group : grown)
        file.WriteString(kNumberSection, group->key, CString(std::to_string(group->lastSlot)));
    fates = batch.Fates();
    return file.Commit();
}

} // namespace

CString CWordDictionary::GroupKeyAt(int index)
{
    if (index < 0 || index >= GROUP_COUNT)
        return CString();
    return kGroupKeys[index];
}

int CWordDictionary::GetCount(const CString& groupKey) const
{
    return CountOf(File(), groupKey);
}

CString CWordDictionary::GetWord(const CString& groupKey, int slot, const CString& defaultText) const
{
    return File().GetString(kWordSection, SlotKey(groupKey, slot), defaultText, kWordBufferSize);
}

int CWordDictionary::FindSlot(const CString& word) const
{
    const CProfileSnapshot file(CProfileLocation::DICTIONARY_FILE);
    const CString groupKey = CWordRule::GroupKeyOf(word.str());
    int found = 0;
    ForEachSlotUpTo(file, groupKey, CountOf(file, groupKey), [&](int slot, std::string_view text) {
        if (found == 0 && text == word.str())
            found = slot;
    });
    return found;
}

CWriteStatus CWordDictionary::AddWord(const CString& word)
{
    std::vector<Fate> fates;
    const CWriteStatus written =
        FileBatch(1, [&word](std::size_t) { return std::string_view(word.str()); }, Batch::Stored::FiledAgain, fates);
    return fates.front() == Fate::GroupFull ? GroupIsFull(word.str()) : written;
}

CWriteStatus CWordDictionary::AddWords(const std::vector<CString>& words, std::vector<bool>* filed)
{
    std::vector<Fate> fates;
    const CWriteStatus written =
        AddBatch(words.size(), [&words](std::size_t at) { return std::string_view(words[at].str()); }, &fates);
    if (filed) {
        filed->assign(words.size(), false);
        for (std::size_t at = 0; at < fates.size(); ++at)
            (*filed)[at] = fates[at] == Fate::Filed;
    }
    return written;
}

CWriteStatus CWordDictionary::AddBatch(std::size_t count, const TextAt& textAt, std::vector<Fate>* fates)
{
    std::vector<Fate> filed;
    const CWriteStatus written = FileBatch(count, textAt, Batch::Stored::PassedOver, filed);
    if (fates)
        *fates = written ? filed : std::vector<Fate>();
    const auto full = std::find(filed.begin(), filed.end(), Fate::GroupFull);
    if (!written || full == filed.end())
        return written;
    return GroupIsFull(textAt(static_cast<std::size_t>(full - filed.begin())));
}

std::vector<CWordDictionary::Fate> CWordDictionary::FatesOf(std::size_t count, const TextAt& textAt) const
{
    Batch batch(CProfileSnapshot(CProfileLocation::DICTIONARY_FILE), count, textAt, Batch::Stored::PassedOver);
    batch.Number([](const Batch::Group&, std::size_t) {});
    return batch.Fates();
}

bool CWordDictionary::DeleteWord(const CString& word, CWriteStatus* written)
{
    if (written)
        *written = CWriteStatus();
    const CString groupKey = CWordRule::GroupKeyOf(word.str());
    // A deletion from an empty group or a missing file needs neither the lock nor a write. The
    // look takes this process's own last write as the transaction does, without comparing it.
    if (CountOf(CProfileSnapshot::BeforeWriting(CProfileLocation::DICTIONARY_FILE), groupKey) < 1)
        return false;
    CProfileTransaction file(CProfileLocation::DICTIONARY_FILE);
    const int count = CountOf(file, groupKey);
    // The match and the words after it, copied: the writes move the document's text.
    std::vector<std::pair<int, CString>> moved;
    ForEachSlotUpTo(file, groupKey, count, [&](int slot, std::string_view text) {
        if (!moved.empty() || text == word.str())
            moved.emplace_back(slot, text);
    });
    if (moved.empty())
        return false;
    // Each later word moves one slot down; a slot whose successor has no key is emptied.
    SlotWrites writes(file, moved.size() + 1);
    for (std::size_t at = 0; at < moved.size(); ++at) {
        const int slot = moved[at].first;
        if (at > 0)
            writes.Add(groupKey, slot - 1, moved[at].second.str());
        if (at + 1 == moved.size() || moved[at + 1].first != slot + 1)
            writes.Add(groupKey, slot, std::string_view());
    }
    writes.Flush();
    file.WriteString(kNumberSection, groupKey, CString(std::to_string(count - 1)));
    const CWriteStatus result = file.Commit();
    if (written)
        *written = result;
    return static_cast<bool>(result);
}

// Group after group, each read from its first slot as DeleteWord reads it, so that the list is in
// its order whatever the order of the file's lines: a word added later goes to the end of the
// section, after other groups.
std::vector<CString> CWordDictionary::ListWords() const
{
    const CProfileSnapshot file(CProfileLocation::DICTIONARY_FILE);
    std::vector<CString> words;
    words.reserve(static_cast<std::size_t>(file.KeyCount(kWordSection)));
    for (int index = 0; index < GROUP_COUNT; ++index) {
        const CString groupKey = GroupKeyAt(index);
        ForEachSlotUpTo(file, groupKey, CountOf(file, groupKey), [&words](int, std::string_view text) {
            if (text.size() > 2)
                words.emplace_back(text);
        });
    }
    return words;
}

CProfileSnapshot CWordDictionary::File() const
{
    return m_moment ? *m_moment : CProfileSnapshot(CProfileLocation::DICTIONARY_FILE);
}

CWordDictionary::Snapshot::Snapshot() : CWordDictionary(CProfileLocation::DICTIONARY_FILE) {}
