/*
 * Keeps words, scores, the level and statistics as text in two profiles, and holds no state
 * between calls besides these. A word's length and repeated letters give its group, and its place
 * there is a numbered slot: the key of the text is the group key with the slot appended, and
 * section "Number" holds the group's count. Reads cut texts to a buffer's size, while writes store
 * them whole, so an operation works on what a read gives back. Changes follow a fixed order of Set
 * calls: words before counts, scores before names.
 */
#include "StoreModel.h"

#include "ScoreText.h"

#include <algorithm>
#include <climits>
#include <set>
#include <stdexcept>

namespace {

// One place goes to the terminating null, so a read gives at most 19 characters of a word.
constexpr int kWordBufferSize = 20;
constexpr int kTableBufferSize = 10;
const char* const kScoreKeys[3] = {"1", "2", "3"};
const char* const kNameKeys[3] = {"1n", "2n", "3n"};

// Changes ASCII letters only, whatever the locale; other bytes stay as they are.
char Upper(char ch)
{
    return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

// The slot that a key of section "Word" names in the group: the group key in any case, then a
// number from 1 to the largest int without leading zeros; 0 when it names none.
int SlotOf(const std::string& key, const std::string& groupKey)
{
    // A key no longer than the group key has no digits, and going on with it would call front() on
    // an empty string.
    if (key.size() <= groupKey.size() || !ProfileModel::SameFolded(key.substr(0, groupKey.size()), groupKey))
        return 0;
    const std::string digits = key.substr(groupKey.size());
    // Ten digits are enough for the largest int and fit a long long, so stoll below cannot
    // overflow. For group "WORD40", "Word4012" gives slot 12 and "Word4001" gives 0.
    if (digits.size() > 10 || digits.front() == '0' || digits.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    const long long slot = std::stoll(digits);
    return slot > INT_MAX ? 0 : static_cast<int>(slot);
}

// A stored word as a read of the dictionary gives it.
std::string AsRead(const std::string& value)
{
    // Without a null character find gives npos, and the minimum is then the 19 characters of the
    // buffer.
    return value.substr(0, std::min(value.find('\0'), std::size_t(kWordBufferSize - 1)));
}

std::string SlotKey(const std::string& groupKey, int slot)
{
    return groupKey + std::to_string(slot);
}

StoreModel::Row RowOf(const std::string& name, float value)
{
    return StoreModel::Row {name, FormatScore(value).str(), value};
}

} // namespace

// ListWords visits the groups in this order and no others, so a word of eight letters can be
// stored but is not listed.
const char* const StoreModel::GROUP_KEYS[9] = {
    "Word3", "Word40", "Word41", "Word50", "Word51", "Word60", "Word61", "Word70", "Word71",
};

std::string StoreModel::GetString(const ProfileModel& file, const std::string& section, const std::string& key,
                                  const std::string& defaultText, int bufferSize)
{
    // Also keeps the subtraction below from going negative, which as a size_t would be a huge
    // length. The default text is cut in the same way as a stored one.
    if (bufferSize <= 0)
        return std::string();
    std::string text = file.Find(section, key).value_or(defaultText);
    text = text.substr(0, text.find('\0'));
    return text.substr(0, static_cast<std::size_t>(bufferSize - 1));
}

// The default stands in for a missing key only; a value that is there, even an empty one, goes
// through LeadingInteger.
int StoreModel::GetInt(const ProfileModel& file, const std::string& section, const std::string& key, int defaultValue)
{
    const auto value = file.Find(section, key);
    return value ? ProfileModel::LeadingInteger(*value) : defaultValue;
}

// Three letters make one group whether or not a letter repeats. Otherwise the last digit tells it,
// in any case of the letters: "HOUSE" gives "WORD50" and "Level" gives "WORD51".
std::string StoreModel::GroupKeyOf(const std::string& word)
{
    bool repeated = false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        for (std::size_t j = i + 1; j < word.size(); ++j)
            repeated = repeated || Upper(word[i]) == Upper(word[j]);
    }
    if (word.size() == 3)
        return "WORD3";
    return "WORD" + std::to_string(word.size()) + (repeated ? "1" : "0");
}

int StoreModel::GetCount(const std::string& groupKey) const
{
    return GetInt(dictionary, "Number", groupKey, 0);
}

std::string StoreModel::GetWord(const std::string& groupKey, int slot, const std::string& defaultText) const
{
    return GetString(dictionary, "Word", SlotKey(groupKey, slot), defaultText, kWordBufferSize);
}

// Slots with an empty text are included, since their key exists. DeleteWord relies on the sorting,
// because the lines may stand in the file in any order.
std::vector<std::pair<int, std::string>> StoreModel::PresentSlots(const std::string& groupKey, int count) const
{
    std::vector<std::pair<int, std::string>> present;
    for (const ProfileModel::KeyValue& line : dictionary.Keys("Word")) {
        const int slot = SlotOf(line.key, groupKey);
        if (slot >= 1 && slot <= count)
            present.emplace_back(slot, AsRead(line.value));
    }
    std::sort(present.begin(), present.end());
    return present;
}

// A negative count is taken as 0. With a count of 3 and a text at slot 5 the result is 5, so the
// next word goes to 6 and overwrites nothing; an emptied slot above the count is used again.
int StoreModel::LastSlot(const std::string& groupKey) const
{
    int last = std::max(GetCount(groupKey), 0);
    for (const ProfileModel::KeyValue& line : dictionary.Keys("Word")) {
        if (!line.value.empty())
            last = std::max(last, SlotOf(line.key, groupKey));
    }
    return last;
}

// Compares the exact case and gives the lowest matching slot; 0 means not found, as slots start at
// 1. A word longer than 19 characters never matches, because the stored text is read cut.
int StoreModel::FindSlot(const std::string& word) const
{
    const std::string groupKey = GroupKeyOf(word);
    for (const auto& [slot, text] : PresentSlots(groupKey, GetCount(groupKey))) {
        if (text == word)
            return slot;
    }
    return 0;
}

// Does not look for the word first, so the same word can be added twice. The new count is the new
// slot, which also brings texts that lay above the old count within it.
bool StoreModel::AddWord(const std::string& word)
{
    const std::string groupKey = GroupKeyOf(word);
    const int last = LastSlot(groupKey);
    if (last == INT_MAX)
        return false;
    dictionary.Set("Word", SlotKey(groupKey, last + 1), word);
    dictionary.Set("Number", groupKey, std::to_string(last + 1));
    return true;
}

// As AddWord word by word, less the words that the group holds already (at any slot) or that came
// before in the batch; the counts are written once, after all words, in the order the groups took
// their first word.
std::vector<bool> StoreModel::AddWords(const std::vector<std::string>& words, bool& allStored)
{
    struct Group {
        std::string key;
        int last = 0;
        std::set<std::string> texts;
    };
    std::vector<Group> groups;
    const auto groupNamed = [&groups](const std::string& key) -> Group& {
        for (Group& group : groups) {
            if (group.key == key)
                return group;
        }
        throw std::logic_error("no group " + key);
    };
    // Takes in each group once before anything is written; the second pass then keeps last and
    // texts up to date itself instead of reading the dictionary again.
    for (const std::string& word : words) {
        const std::string key = GroupKeyOf(word);
        const bool known = std::any_of(groups.begin(), groups.end(), [&key](const Group& g) { return g.key == key; });
        if (known)
            continue;
        Group group {key, LastSlot(key), {}};
        for (const ProfileModel::KeyValue& line : dictionary.Keys("Word")) {
            if (SlotOf(line.key, key) > 0 && !line.value.empty())
                group.texts.insert(AsRead(line.value));
        }
        groups.push_back(group);
    }
    allStored = true;
    std::vector<bool> filed(words.size(), false);
    std::vector<std::string> counted;
    for (std::size_t at = 0; at < words.size(); ++at) {
        Group& group = groupNamed(GroupKeyOf(words[at]));
        // The word joins the set even if its group then proves full, so a later copy of it in the
        // batch is passed over here too.
        if (!group.texts.insert(words[at]).second)
            continue;
        if (group.last == INT_MAX) {
            allStored = false;
            continue;
        }
        dictionary.Set("Word", SlotKey(group.key, ++group.last), words[at]);
        filed[at] = true;
        if (std::find(counted.begin(), counted.end(), group.key) == counted.end())
            counted.push_back(group.key);
    }
    // With an empty dictionary, the batch CAT, HOUSE, DOG writes the words at WORD31, WORD501 and
    // WORD32, then the counts WORD3=2 and WORD50=1.
    for (const std::string& key : counted)
        dictionary.Set("Number", key, std::to_string(groupNamed(key).last));
    return filed;
}

// Every later word of the group moves one slot down; a slot whose next slot up to the count has
// no key is emptied, and the count goes down by one.
bool StoreModel::DeleteWord(const std::string& word)
{
    const std::string groupKey = GroupKeyOf(word);
    const int count = GetCount(groupKey);
    const std::vector<std::pair<int, std::string>> present = PresentSlots(groupKey, count);
    std::size_t first = 0;
    while (first < present.size() && present[first].second != word)
        ++first;
    if (first == present.size())
        return false;
    // With A, B, D, E at slots 1, 2, 4, 5 and a count of 5, deleting A puts B in 1, empties 2,
    // puts D in 3 and E in 4, and empties 5. The gap moves down with the words. The texts come
    // from the list read beforehand, so the writes do not disturb them.
    for (std::size_t at = first; at < present.size(); ++at) {
        const int slot = present[at].first;
        if (at > first)
            dictionary.Set("Word", SlotKey(groupKey, slot - 1), present[at].second);
        if (at + 1 == present.size() || present[at + 1].first != slot + 1)
            dictionary.Set("Word", SlotKey(groupKey, slot), "");
    }
    dictionary.Set("Number", groupKey, std::to_string(count - 1));
    return true;
}

std::vector<std::string> StoreModel::ListWords() const
{
    std::vector<std::string> words;
    for (const char* groupKey : GROUP_KEYS) {
        for (const auto& [slot, text] : PresentSlots(groupKey, GetCount(groupKey))) {
            // Leaves out emptied slots, and texts too short for the smallest group.
            if (text.size() > 2)
                words.push_back(text);
        }
    }
    return words;
}

StoreModel::Table StoreModel::LoadTable() const
{
    Table table;
    for (int row = 0; row < 3; ++row) {
        table.rows[row].score = GetString(settings, "High", kScoreKeys[row], "-100", kTableBufferSize);
        // The value comes from the text as read, so comparisons use the score as stored, not the
        // float it was once made from.
        table.rows[row].value = ParseScore(table.rows[row].score);
        table.rows[row].name = GetString(settings, "High", kNameKeys[row], "Idiot", kTableBufferSize);
    }
    return table;
}

void StoreModel::WriteTable(const Table& table)
{
    for (int row = 0; row < 3; ++row)
        settings.Set("High", kScoreKeys[row], table.rows[row].score);
    for (int row = 0; row < 3; ++row)
        settings.Set("High", kNameKeys[row], table.rows[row].name);
}

// A score that beats a row goes above it; the rows it passes move down, their scores written anew.
StoreModel::Table StoreModel::Insert(const std::string& name, float score)
{
    const Table old = LoadTable();
    // A tie does not enter the table, and neither does NaN, for which the comparison is false;
    // nothing is written then.
    if (!(score > old.rows[2].value))
        return old;
    // Short names are filled up to eight characters: "Ann" gets five spaces. The condition keeps
    // the unsigned subtraction from wrapping round.
    const Row entry = RowOf(name + std::string(name.size() < 8 ? 8 - name.size() : 0, ' '), score);
    Table table = old;
    if (score > old.rows[0].value) {
        table.rows[0] = entry;
        table.rows[1] = RowOf(old.rows[0].name, old.rows[0].value);
        table.rows[2] = RowOf(old.rows[1].name, old.rows[1].value);
    } else if (score > old.rows[1].value) {
        table.rows[1] = entry;
        table.rows[2] = RowOf(old.rows[1].name, old.rows[1].value);
    } else {
        table.rows[2] = entry;
    }
    WriteTable(table);
    // The full texts are written first; the returned rows are then cut to nine characters and
    // their values parsed again, as a later LoadTable would read them.
    for (Row& row : table.rows) {
        row.name = row.name.substr(0, kTableBufferSize - 1);
        row.score = row.score.substr(0, kTableBufferSize - 1);
        row.value = ParseScore(row.score);
    }
    return table;
}

StoreModel::Table StoreModel::Reset()
{
    Table table;
    for (Row& row : table.rows)
        row = Row {"Idiot", "-100", -100};
    WriteTable(table);
    return table;
}

int StoreModel::SaveLevel(int level)
{
    // A level outside 0 to 9 is saved and returned as 0. LoadLevel makes no such check and gives
    // the number as stored.
    if (level < 0 || level > 9)
        level = 0;
    settings.Set("Level", "level", std::to_string(level));
    return level;
}

int StoreModel::LoadLevel() const
{
    return GetInt(settings, "Level", "Level", 0);
}

void StoreModel::LoadStatistics(LEVELSTATISTICS (&levels)[STATISTICS_LEVELS]) const
{
    for (int level = 0; level < STATISTICS_LEVELS; ++level) {
        const std::string text = GetString(settings, "Statistics", "Level" + std::to_string(level), "", 256);
        // A missing or unreadable line gives fresh figures, so nothing half parsed stays in the
        // entry.
        if (!CStatisticsTable::ParseValue(text.c_str(), levels[level]))
            levels[level] = LEVELSTATISTICS();
    }
}

void StoreModel::UpdateStatistics(int level, const std::function<void(LEVELSTATISTICS&)>& change)
{
    if (level < 0 || level >= STATISTICS_LEVELS)
        return;
    // All levels are loaded, but only the changed one is written back; the lines of the others
    // keep their text.
    LEVELSTATISTICS levels[STATISTICS_LEVELS];
    LoadStatistics(levels);
    change(levels[level]);
    settings.Set("Statistics", "Level" + std::to_string(level), CStatisticsTable::FormatValue(levels[level]));
}

void StoreModel::ResetStatistics(int level)
{
    for (int each = 0; each < STATISTICS_LEVELS; ++each) {
        // Fresh figures are written out rather than the key removed. A number that is neither a
        // level nor ALL_LEVELS changes nothing.
        if (level == CStatisticsTable::ALL_LEVELS || level == each)
            settings.Set("Statistics", "Level" + std::to_string(each), CStatisticsTable::FormatValue(LEVELSTATISTICS()));
    }
}
