// Where the game's profile files live: "Lexigrid.ini" among the user's settings and
// "Lexigrid.dct" among the user's data, following the XDG base directories. No other name becomes a path.
#pragma once

#include <string>

class CProfileLocation {
public:
    static constexpr const char* SETTINGS_FILE = "Lexigrid.ini";
    static constexpr const char* DICTIONARY_FILE = "Lexigrid.dct";
    // Why a file without a path can be neither read nor written.
    static constexpr const char* NO_FOLDER = "No folder is known for this file";

    // The full path of one of the two files; empty for any other name or when no home is known.
    static std::string PathOf(const char* fileName);
    // The folder that holds the file of a path ("." for a bare name).
    static std::string FolderOf(const std::string& path);
};
