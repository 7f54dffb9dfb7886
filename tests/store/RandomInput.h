// The random things a run of the store is made of: profile files as people and old versions
// leave them, section and key names (the ones the store refuses too), values of every kind,
// words and player names.
#pragma once

#include "Choices.h"

#include <optional>
#include <string>
#include <vector>

class RandomInput {
public:
    explicit RandomInput(Choices& choices) : m_choices(choices) {}

    // A settings file or a dictionary; nothing for a file that is missing.
    std::optional<std::string> SettingsFile();
    std::optional<std::string> DictionaryFile();

    // Names the store takes, now and then one it refuses.
    std::string Section();
    std::string Key();
    // Section "Word" keys of a group, "WORD41" + slot, spelt in either case.
    std::string SlotKey();
    // Empty, blanks at the ends, quotes, '=' inside, bytes above 127, a line break, long, a number.
    std::string Value();
    // Mostly three to seven letters of a few, so that words repeat and letters come twice.
    std::string Word();
    // A player's name as the High Score! dialog takes it: at most eight characters.
    std::string Name();
    // The name with some letters in the other case.
    std::string Recased(std::string name);

private:
    std::string File(std::vector<std::string> lines);
    std::string MixedLineEnd(const std::string& line);
    std::vector<std::string> WellFormedSettings();
    std::vector<std::string> WellFormedDictionary();
    std::string Line();
    std::string Blanks();
    std::string LineValue();
    std::string ScoreText();
    std::string StatisticsText();
    std::string Long();

    Choices& m_choices;
};
