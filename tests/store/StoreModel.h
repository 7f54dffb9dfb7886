// A plain reference for what the store keeps in its two files: the dictionary, the score table,
// the level and the statistics, each operation written on the profile model's reads and writes
// step by step as its algorithm goes. The random store check compares the store with it. The
// texts of numbers (FormatScore, ParseScore, a level's statistics) are the store's own functions,
// which have tests of their own.
#pragma once

#include "CStatisticsTable.h"
#include "ProfileModel.h"

#include <functional>

#include <string>
#include <vector>

class StoreModel {
public:
    ProfileModel settings;   // "Lexigrid.ini"
    ProfileModel dictionary; // "Lexigrid.dct"

    // A profile read as CProfileFile::GetString gives it.
    static std::string GetString(const ProfileModel& file, const std::string& section, const std::string& key,
                                 const std::string& defaultText, int bufferSize);
    static int GetInt(const ProfileModel& file, const std::string& section, const std::string& key, int defaultValue);

    // The dictionary.
    static const char* const GROUP_KEYS[9];
    static std::string GroupKeyOf(const std::string& word);
    int GetCount(const std::string& groupKey) const;
    std::string GetWord(const std::string& groupKey, int slot, const std::string& defaultText) const;
    int FindSlot(const std::string& word) const;
    // False when the word's group is full.
    bool AddWord(const std::string& word);
    // Which words were filed; allStored false when some group was full.
    std::vector<bool> AddWords(const std::vector<std::string>& words, bool& allStored);
    bool DeleteWord(const std::string& word);
    std::vector<std::string> ListWords() const;

    // The score table and the level.
    struct Row {
        std::string name;
        std::string score;
        float value = 0;
    };
    struct Table {
        Row rows[3];
    };
    Table LoadTable() const;
    // The table as the score table holds it afterwards.
    Table Insert(const std::string& name, float score);
    Table Reset();
    int SaveLevel(int level);
    int LoadLevel() const;

    // The statistics: a level's figures, read, changed and written back; reset, one level or all.
    void LoadStatistics(LEVELSTATISTICS (&levels)[STATISTICS_LEVELS]) const;
    void UpdateStatistics(int level, const std::function<void(LEVELSTATISTICS&)>& change);
    void ResetStatistics(int level);

private:
    // The group's slots from 1 to its count that have a key, with their texts as read, in slot order.
    std::vector<std::pair<int, std::string>> PresentSlots(const std::string& groupKey, int count) const;
    // The slot after which the group's next word goes: the count, or a higher slot holding a text.
    int LastSlot(const std::string& groupKey) const;
    void WriteTable(const Table& table);
};
