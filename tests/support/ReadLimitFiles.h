// Profile files made for the tests of the read limit and of the files a read cannot take: comment
// lines after a text, up to or past the limit, and a loop of links.
#pragma once

#include "CProfileCache.h"

#include <cstddef>
#include <filesystem>
#include <string>

inline std::string CommentLine()
{
    return "; " + std::string(1000, '-') + "\n";
}

// The text followed by comment lines until it is larger than the read limit.
inline std::string PastTheReadLimit(std::string text)
{
    while (text.size() <= CProfileCache::MAX_FILE_BYTES)
        text += CommentLine();
    return text;
}

// The text followed by comment lines until it is exactly room bytes short of the read limit.
inline std::string ShortOfTheReadLimit(std::string text, std::size_t room)
{
    while (text.size() + 2 * CommentLine().size() + room < CProfileCache::MAX_FILE_BYTES)
        text += CommentLine();
    return text + "; " + std::string(CProfileCache::MAX_FILE_BYTES - room - text.size() - 3, '-') + "\n";
}

// The file as a link to a link back to it, its folder made first.
inline void MakeLinkLoop(const std::filesystem::path& file)
{
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::create_symlink(file.string() + ".other", file);
    std::filesystem::create_symlink(file, file.string() + ".other");
}
