#include "CWordDictionary.h"

#include "CProfileLocation.h"
#include "CProfileReader.h"
#include "CProfileSnapshot.h"
#include "CProfileTransaction.h"
#include "CTextSet.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

constexpr const char* kNumberSection = "Number";
constexpr const char* kWordSection = "Word";
constexpr int kWordBufferSize = 20;
constexpr std::size_t kMaxSlotDigits = 10; // INT_MAX has ten digits
// How many words of a batch go to the file in one run of writes: few enough that the keys and
// the views of them stay in the processor's cache from one run to the next.
constexpr std::size_t kWritesPerRun = 1024;

const char* const kGroupKeys[CWordDictionary::GROUP_COUNT] = {
    "Word3", "Word40", "Word41", "Word50", "Word51", "Word60", "Word61", "Word70", "Word71",
};

CString SlotKey(const CString& groupKey, int slot)
{
    return groupKey + CString(std::to_string(slot));
}

// Writes of section "Word" gathered for one WriteStrings: the keys spelt in one buffer sized up
// front, so that the views of them stay valid, and the values views of texts the caller keeps.
class SlotWrites {
public:
    // Room for count writes under group keys of at most longestGroupKey characters.
    SlotWrites(std::size_t count, std::size_t longestGroupKey)
        : m_room(count * (longestGroupKey + kMaxSlotDigits)), m_keys(new char[m_room])
    {
        m_writes.reserve(count);
    }

    void Add(const CString& groupKey, int slot, std::string_view value)
    {
        char digits[kMaxSlotDigits];
        const auto end = std::to_chars(digits, digits + sizeof digits, slot).ptr;
        const std::string& group = groupKey.str();
        const auto digitCount = static_cast<std::size_t>(end - digits);
        if (m_used + group.size() + digitCount > m_room)
            throw std::length_error("more slot writes than room was made for");
        char* const key = m_keys.get() + m_used;
        std::memcpy(key, group.data(), group.size());
        std::memcpy(key + group.size(), digits, digitCount);
        m_used += group.size() + digitCount;
        m_writes.push_back(CProfileDocument::KeyValue {std::string_view(key, group.size() + digitCount), value});
    }

    // Empty again, for the next run of as many writes.
    void Clear()
    {
        m_used = 0;
        m_writes.clear();
    }

    const std::vector<CProfileDocument::KeyValue>& Writes() const { return m_writes; }

private:
    std::size_t m_room;
    std::unique_ptr<char[]> m_keys;
    std::size_t m_used = 0;
    std::vector<CProfileDocument::KeyValue> m_writes;
};

char Folded(char ch)
{
    return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
}

std::uint64_t Load8(const char* bytes)
{
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// The number that eight bytes of digits spell, the first byte the most significant, or -1 when
// some byte is no digit: all eight at once (the bytes as one little-endian word).
long long EightDigits(std::uint64_t bytes)
{
    const std::uint64_t high = bytes & 0xF0F0F0F0F0F0F0F0ull;
    const std::uint64_t carried = ((bytes + 0x0606060606060606ull) & 0xF0F0F0F0F0F0F0F0ull) >> 4;
    if ((high | carried) != 0x3333333333333333ull)
        return -1;
    std::uint64_t value = bytes - 0x3030303030303030ull;
    value = value * 10 + (value >> 8);
    value = (((value & 0x000000FF000000FFull) * (100 + (1000000ull << 32)))
             + (((value >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32))))
        >> 32;
    return static_cast<long long>(value);
}

// The number that digits spell, read one at a time; 0 when some character is no digit or the
// number passes the largest int.
int DigitByDigit(std::string_view digits)
{
    long long slot = 0;
    for (const char ch : digits) {
        if (ch < '0' || ch > '9')
            return 0;
        slot = slot * 10 + (ch - '0');
    }
    return slot > INT_MAX ? 0 : static_cast<int>(slot);
}

// A slot number from 1 to the largest int without leading zeros, written from key[from] to the
// key's end; 0 for any other text. Small enough to be inlined into the walks that read every key.
inline int SlotNumber(std::string_view key, std::size_t from)
{
    const std::string_view digits = key.substr(std::min(from, key.size()));
    if (digits.empty() || digits.size() > kMaxSlotDigits || digits.front() == '0')
        return 0;
    if (key.size() < 8 || digits.size() > 8)
        return DigitByDigit(digits);
    // The key's last eight bytes, with what comes before the digits read as zeros: one step for
    // every slot below a hundred million, however many digits it has.
    const std::size_t others = 8 - digits.size();
    const std::uint64_t keep = others == 0 ? ~0ull : ~0ull << (8 * others);
    const long long slot = EightDigits((Load8(key.data() + key.size() - 8) & keep) | (0x3030303030303030ull & ~keep));
    return slot < 0 ? 0 : static_cast<int>(slot);
}

// Whether the text starts with "WORD" in any case, told from its first four bytes at once: the
// small-letter bit set, only the letters W, O, R and D themselves give "word".
bool StartsWithWord(std::string_view text)
{
    std::uint32_t first = 0;
    std::memcpy(&first, text.data(), sizeof first);
    std::uint32_t word = 0;
    std::memcpy(&word, "word", sizeof word);
    return (first | 0x20202020u) == word;
}

// The slot that a key of section "Word" names in a group: the group key (in any case) followed
// by a slot number; 0 when it names none.
int SlotIn(std::string_view key, const CString& groupKey)
{
    const std::string& group = groupKey.str();
    if (key.size() <= group.size())
        return 0;
    std::size_t at = 0;
    // Every group key starts with "WORD", whose four letters are told at once.
    if (group.size() >= 4 && StartsWithWord(group)) {
        if (!StartsWithWord(key))
            return 0;
        at = 4;
    }
    for (; at < group.size(); ++at) {
        if (Folded(key[at]) != Folded(group[at]))
            return 0;
    }
    return SlotNumber(key, group.size());
}

// Moves every word to its place (placeOf is a permutation), one cycle of places at a time.
void PutInPlace(std::vector<CString>& words, std::vector<std::uint32_t>& placeOf)
{
    constexpr std::uint32_t kPlaced = UINT32_MAX;
    for (std::size_t start = 0; start < words.size(); ++start) {
        while (placeOf[start] != kPlaced && placeOf[start] != start) {
            const std::uint32_t place = placeOf[start];
            std::swap(words[start], words[place]);
            std::swap(placeOf[start], placeOf[place]);
            placeOf[place] = kPlaced;
        }
        placeOf[start] = kPlaced;
    }
}

// The group (an index of kGroupKeys) and slot that a key of section "Word" names.
struct GroupSlot {
    int group = -1;
    int slot = 0;
};

// Told from the key's own characters, as the group keys differ in their fifth or sixth: "WORD3"
// then the slot, or "WORD" with a length from 4 to 7 and a repeat flag, then the slot.
GroupSlot GroupSlotOf(std::string_view key)
{
    if (key.size() < 6 || !StartsWithWord(key))
        return {};
    const char length = key[4];
    if (length == '3')
        return GroupSlot {0, SlotNumber(key, 5)};
    const char repeat = key[5];
    if (length < '4' || length > '7' || (repeat != '0' && repeat != '1'))
        return {};
    return GroupSlot {1 + 2 * (length - '4') + (repeat - '0'), SlotNumber(key, 6)};
}

std::uint32_t Load4(const char* bytes)
{
    std::uint32_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

bool HasZeroByte(std::uint32_t word)
{
    return ((word - 0x01010101u) & ~word & 0x80808080u) != 0;
}

// False when the text surely holds no NUL byte: a word of four to eight letters is told by two
// reads of four bytes that overlap, without a loop that stops at another length each time.
bool MayHoldNul(std::string_view text)
{
    if (text.size() < 4 || text.size() > 8)
        return true;
    return HasZeroByte(Load4(text.data())) || HasZeroByte(Load4(text.data() + text.size() - 4));
}

// A stored value as a read with the dictionary's buffer gives it.
inline std::string_view AsRead(std::string_view value)
{
    value = value.substr(0, std::min(value.size(), static_cast<std::size_t>(kWordBufferSize - 1)));
    if (!MayHoldNul(value))
        return value;
    std::size_t length = 0;
    while (length < value.size() && value[length] != '\0')
        ++length;
    return value.substr(0, length);
}

int CountOf(const CProfileReader& profile, const CString& groupKey)
{
    return profile.GetInt(kNumberSection, groupKey, 0);
}

CString WordAt(const CProfileReader& profile, const CString& groupKey, int slot, const char* defaultText)
{
    return profile.GetString(kWordSection, SlotKey(groupKey, slot), defaultText, kWordBufferSize);
}

// Calls visit(slot, value) for every key of the group in section "Word", in file order.
template <typename Visit>
void ForEachSlot(const CProfileReader& profile, const CString& groupKey, Visit visit)
{
    profile.ForEachKeyRun(kWordSection, [&](const CProfileDocument::KeyValue* run, std::size_t count) {
        for (const CProfileDocument::KeyValue* line = run; line != run + count; ++line) {
            if (const int slot = SlotIn(line->key, groupKey))
                visit(slot, line->value);
        }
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

// The slots of the group up to the count that have a key, in slot order, from the first that
// holds exactly the word on; empty when none holds it.
std::vector<std::pair<int, CString>> FromFirstMatch(const CProfileReader& profile, const CString& groupKey, int count,
                                                    const CString& word)
{
    std::vector<std::pair<int, CString>> present;
    const auto keep = [&present](int slot, std::string_view value) {
        const std::string_view text = AsRead(value);
        present.emplace_back(slot, CString(text.data(), static_cast<int>(text.size())));
    };
    if (count <= profile.KeyCount(kWordSection)) {
        // The words before the match are only compared.
        const auto take = [&](int slot, std::string_view value) {
            if (present.empty() && AsRead(value) != word.str())
                return;
            if (present.empty())
                present.reserve(static_cast<std::size_t>(count - slot) + 1);
            keep(slot, value);
        };
        // A file as the writers leave it holds the group's keys in a row from slot 1 on; where
        // the row breaks, the rest are looked up slot by slot.
        int next = 1;
        profile.ForEachKeyRunFrom(kWordSection, SlotKey(groupKey, 1).str(),
                                  [&](const CProfileDocument::KeyValue* run, std::size_t lines) {
            for (const CProfileDocument::KeyValue* line = run; line != run + lines; ++line) {
                if (next > count || SlotIn(line->key, groupKey) != next)
                    return false;
                take(next++, line->value);
            }
            return true;
        });
        std::string key = groupKey.str();
        const std::size_t prefix = key.size();
        for (int slot = next; slot <= count; ++slot) {
            char digits[kMaxSlotDigits];
            key.resize(prefix);
            key.append(digits, std::to_chars(digits, digits + sizeof digits, slot).ptr);
            if (const auto value = profile.Find(kWordSection, key.c_str()))
                take(slot, *value);
        }
        return present;
    }
    // A count raised by hand above the keys present walks the keys instead.
    ForEachSlot(profile, groupKey, [&](int slot, std::string_view value) {
        if (slot <= count)
            keep(slot, value);
    });
    if (!std::is_sorted(present.begin(), present.end()))
        std::sort(present.begin(), present.end());
    const auto match = std::find_if(present.begin(), present.end(),
                                    [&word](const std::pair<int, CString>& slotted) { return slotted.second == word; });
    present.erase(present.begin(), match);
    return present;
}

// A group as a writer sees it: the slot that the next word goes after, and the texts it holds
// (views of the stored texts a batch keeps, and of the words it files).
struct GroupState {
    CString key;
    int lastSlot = 0;
    CTextSet texts;
};

// The next word may not go below a slot that holds a text, whatever the count says.
GroupState StateOf(const CProfileReader& profile, const CString& groupKey)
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

// The groups that a batch of words goes to, in the order they take their first word, and the
// group of every word.
struct BatchGroups {
    BatchGroups(const CProfileReader& profile, std::size_t count, const CWordDictionary::TextAt& textAt)
    {
        groupOfWord.reserve(count);
        // Most words are short: their group is found by length and repeat flag in a table.
        constexpr std::size_t kTabled = 64;
        std::uint32_t tabled[kTabled];
        std::fill(std::begin(tabled), std::end(tabled), UINT32_MAX);
        std::unordered_map<std::size_t, std::uint32_t> others;
        for (std::size_t at = 0; at < count; ++at) {
            const std::string_view word = textAt(at);
            const std::size_t shape = word.size() * 2 + (CWordDictionary::HasRepeatedLetter(word) ? 1 : 0);
            std::uint32_t& known =
                shape < kTabled ? tabled[shape] : others.try_emplace(shape, UINT32_MAX).first->second;
            if (known == UINT32_MAX)
                known = GroupFor(profile, word);
            groupOfWord.push_back(known);
            ++offered[known];
            offeredText[known] += word.size();
        }
    }

    std::vector<GroupState> groups;
    std::vector<std::size_t> offered; // how many words of the batch each group is offered
    std::vector<std::size_t> offeredText; // and their bytes
    std::vector<std::uint32_t> groupOfWord;
    std::size_t longestKey = 0;

private:
    // Two shapes may share a group: three-letter words go to one either way.
    std::uint32_t GroupFor(const CProfileReader& profile, std::string_view word)
    {
        const CString groupKey = CWordDictionary::GroupKeyOf(CString(word));
        const auto same = std::find_if(groups.begin(), groups.end(),
                                       [&groupKey](const GroupState& group) { return group.key == groupKey; });
        if (same != groups.end())
            return static_cast<std::uint32_t>(same - groups.begin());
        groups.push_back(GroupState {groupKey, std::max(CountOf(profile, groupKey), 0), {}});
        offered.push_back(0);
        offeredText.push_back(0);
        longestKey = std::max(longestKey, static_cast<std::size_t>(groupKey.GetLength()));
        return static_cast<std::uint32_t>(groups.size() - 1);
    }
};

// Told by powers of ten rather than by divisions, which cost a word each more than its filing.
std::size_t DigitsOf(int number)
{
    std::size_t digits = 1;
    for (long long power = 10; number >= power; power *= 10)
        ++digits;
    return digits;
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

CWriteResult CWordDictionary::AddWords(const std::vector<CString>& words, std::vector<bool>* filed)
{
    return FileBatch(words.size(), [&words](std::size_t at) { return std::string_view(words[at].str()); }, filed,
                     false);
}

CWriteResult CWordDictionary::AddDistinctWords(std::size_t count, const TextAt& textAt, std::vector<bool>* filed)
{
    return FileBatch(count, textAt, filed, true);
}

CWriteResult CWordDictionary::FileBatch(std::size_t count, const TextAt& textAt, std::vector<bool>* filed,
                                        bool distinct)
{
    if (filed)
        filed->assign(count, false);
    CProfileTransaction file(CProfileLocation::DICTIONARY_FILE);
    BatchGroups batch(file, count, textAt);
    std::vector<GroupState>& groups = batch.groups;
    // One walk over the stored words for all groups; a text kept above the count counts as stored,
    // since the next word of its group comes after it.
    // The stored texts are copied once, to a place that the writes below leave alone.
    std::deque<std::string> storedTexts;
    file.ForEachKey(kWordSection, [&groups, &storedTexts](std::string_view key, std::string_view value) {
        for (GroupState& group : groups) {
            const int slot = SlotIn(key, group.key);
            if (slot == 0 || value.empty())
                continue;
            group.lastSlot = std::max(group.lastSlot, slot);
            storedTexts.emplace_back(AsRead(value));
            group.texts.Insert(storedTexts.back());
        }
    });
    // Words known to be distinct are looked for only among the stored texts of their group; those
    // of a group that stores none are all filed, and room is made for them at once.
    std::vector<bool> looked(groups.size());
    std::size_t sure = 0;
    std::size_t sureText = 0;
    for (std::size_t index = 0; index < groups.size(); ++index) {
        GroupState& group = groups[index];
        looked[index] = !distinct || group.texts.Size() > 0;
        if (looked[index]) {
            group.texts.Reserve(group.texts.Size() + batch.offered[index]);
            continue;
        }
        const std::size_t offered = batch.offered[index];
        const auto lastSlot =
            static_cast<int>(std::min<long long>(INT_MAX, group.lastSlot + static_cast<long long>(offered)));
        const std::size_t keyLength = static_cast<std::size_t>(group.key.GetLength()) + DigitsOf(lastSlot);
        sure += offered;
        sureText += batch.offeredText[index] + offered * keyLength;
    }
    file.Reserve(kWordSection, sure, sureText);

    // The words go in first, a run at a time, and each group's count once after them, in the
    // order in which the groups took their first word: the file reads as after AddWord word by word.
    CWriteResult refused;
    SlotWrites writes(kWritesPerRun, batch.longestKey);
    const auto writeRun = [&file, &writes] {
        file.WriteStrings(kWordSection, writes.Writes());
        writes.Clear();
    };
    std::vector<std::uint32_t> counted;
    std::vector<bool> grew(groups.size(), false);
    for (std::size_t at = 0; at < count; ++at) {
        const std::string_view word = textAt(at);
        const std::uint32_t index = batch.groupOfWord[at];
        GroupState& group = groups[index];
        if (looked[index] && !group.texts.Insert(word))
            continue;
        if (group.lastSlot == INT_MAX) {
            if (refused)
                refused = GroupIsFull(CString(word));
            continue;
        }
        if (!grew[index]) {
            grew[index] = true;
            counted.push_back(index);
        }
        writes.Add(group.key, ++group.lastSlot, word);
        if (filed)
            (*filed)[at] = true;
        if (writes.Writes().size() == kWritesPerRun)
            writeRun();
    }
    if (!writes.Writes().empty())
        writeRun();
    for (const std::uint32_t index : counted)
        file.WriteString(kNumberSection, groups[index].key, CString(std::to_string(groups[index].lastSlot)));
    const CWriteResult written = file.Commit();
    if (!written) {
        if (filed)
            filed->assign(count, false);
        return written;
    }
    return refused;
}

bool CWordDictionary::DeleteWord(const CString& word, CWriteResult* written)
{
    if (written)
        *written = CWriteResult();
    const CString groupKey = GroupKeyOf(word);
    int count = 0;
    std::vector<std::pair<int, CString>> moving;
    // Most deletions of a word that is not there need neither the lock nor a write; and the
    // transaction's read of a file that did not change since shares this read's bytes and words.
    std::shared_ptr<const std::string> looked;
    {
        const CProfileSnapshot snapshot = CProfileSnapshot::BeforeWriting(CProfileLocation::DICTIONARY_FILE);
        count = CountOf(snapshot, groupKey);
        moving = FromFirstMatch(snapshot, groupKey, count, word);
        looked = snapshot.Bytes();
    }
    if (moving.empty())
        return false;
    CProfileTransaction file(CProfileLocation::DICTIONARY_FILE);
    if (file.Bytes() != looked) {
        looked.reset();
        count = CountOf(file, groupKey);
        moving = FromFirstMatch(file, groupKey, count, word);
        if (moving.empty())
            return false;
    }
    looked.reset();
    // Each later word moves one slot down; a slot whose successor has no key is emptied.
    const auto emptied = [&moving](std::size_t at) {
        return at + 1 == moving.size() || moving[at + 1].first != moving[at].first + 1;
    };
    std::size_t writeCount = moving.size() - 1;
    for (std::size_t at = 0; at < moving.size(); ++at)
        writeCount += emptied(at);
    SlotWrites writes(writeCount, static_cast<std::size_t>(groupKey.GetLength()));
    for (std::size_t at = 0; at < moving.size(); ++at) {
        const int slot = moving[at].first;
        if (at > 0)
            writes.Add(groupKey, slot - 1, moving[at].second.str());
        if (emptied(at))
            writes.Add(groupKey, slot, std::string_view());
    }
    file.WriteStrings(kWordSection, writes.Writes());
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
    std::size_t counted = 0;
    for (int index = 0; index < GROUP_COUNT; ++index) {
        counts[index] = CountOf(file, GroupKeyAt(index));
        counted += static_cast<std::size_t>(std::max(counts[index], 0));
    }
    // A listed word is the text of a slot within its group's count and of more than two characters.
    const auto listed = [&counts](GroupSlot named, std::string_view value, std::uint64_t& order,
                                  std::string_view& text) {
        if (named.slot == 0 || named.slot > counts[named.group])
            return false;
        text = AsRead(value);
        order = static_cast<std::uint64_t>(named.group) << 32 | static_cast<std::uint64_t>(named.slot);
        return text.size() > 2;
    };
    // Exact for every file this program writes; a count raised by hand is held to the keys present.
    const std::size_t room = std::min(counted, static_cast<std::size_t>(file.KeyCount(kWordSection)));
    std::vector<CString> words;
    words.reserve(room);
    // A word added later goes to the end of the section, so a group's words may follow another
    // group's; each group's own words stand in slot order all the same.
    // The group of every word, noted from the first word out of order on: the words before it
    // stand group after group.
    std::vector<std::uint8_t> groupOf;
    std::size_t inGroup[GROUP_COUNT] = {};
    std::uint64_t lastOf[GROUP_COUNT] = {};
    std::uint64_t last = 0;
    bool inOrder = true;
    bool groupsInOrder = true;
    file.ForEachKeyRun(kWordSection, [&](const CProfileDocument::KeyValue* run, std::size_t count) {
        for (const CProfileDocument::KeyValue* line = run; line != run + count; ++line) {
            std::uint64_t order = 0;
            std::string_view text;
            if (!listed(GroupSlotOf(line->key), line->value, order, text))
                continue;
            const auto group = static_cast<std::uint8_t>(order >> 32);
            if (inOrder && order <= last) {
                inOrder = false;
                groupOf.reserve(room);
                for (std::uint8_t before = 0; before < GROUP_COUNT; ++before)
                    groupOf.insert(groupOf.end(), inGroup[before], before);
            }
            if (!inOrder)
                groupOf.push_back(group);
            groupsInOrder = groupsInOrder && order > lastOf[group];
            last = lastOf[group] = order;
            ++inGroup[group];
            words.emplace_back(text);
        }
    });
    if (inOrder)
        return words;
    if (groupsInOrder) {
        // Each word's place: after the words of the groups before its own and of its own group before it.
        std::size_t next[GROUP_COUNT];
        for (std::size_t group = 0, start = 0; group < GROUP_COUNT; start += inGroup[group], ++group)
            next[group] = start;
        std::vector<std::uint32_t> placeOf(words.size());
        for (std::size_t at = 0; at < words.size(); ++at)
            placeOf[at] = static_cast<std::uint32_t>(next[groupOf[at]]++);
        groupOf = {};
        PutInPlace(words, placeOf);
        return words;
    }

    // A hand-edited file may hold its keys in any order: the list is put in slot order in place.
    groupOf = {};
    std::vector<std::pair<std::uint64_t, std::uint32_t>> orders;
    orders.reserve(words.size());
    file.ForEachKey(kWordSection, [&](std::string_view key, std::string_view value) {
        std::uint64_t order = 0;
        std::string_view text;
        if (listed(GroupSlotOf(key), value, order, text))
            orders.emplace_back(order, static_cast<std::uint32_t>(orders.size()));
    });
    std::sort(orders.begin(), orders.end());
    std::vector<std::uint32_t> placeOf(words.size());
    for (std::size_t place = 0; place < orders.size(); ++place)
        placeOf[orders[place].second] = static_cast<std::uint32_t>(place);
    orders = {};
    PutInPlace(words, placeOf);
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
