/*
 * Turns the two accepted file names into absolute paths in the user's folders. An absolute
 * environment setting wins, then the home folder, from HOME or else the user database. An empty
 * string means no path and is passed up to the caller.
 */
#include "CProfileLocation.h"

#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <unistd.h>
#include <cstddef>
#include <vector>

namespace {

bool IsAbsolute(const char* path)
{
    return path && path[0] == '/';
}

} // namespace

std::string CProfileLocation::PathOf(const char* fileName)
{
    if (!fileName)
        return std::string();
    std::string folder;
    if (std::strcmp(fileName, SETTINGS_FILE) == 0)
        folder = BaseFolder("XDG_CONFIG_HOME", ".config");
    else if (std::strcmp(fileName, DICTIONARY_FILE) == 0)
        folder = BaseFolder("XDG_DATA_HOME", ".local/share");
    else
        return std::string();
    if (folder.empty())
        return std::string();
    // With XDG_DATA_HOME unset and HOME=/home/u, DICTIONARY_FILE lands in
    // /home/u/.local/share/lexigrid/.
    return folder + "/lexigrid/" + fileName;
}

std::string CProfileLocation::BaseFolder(const char* variable, const char* fallbackBelowHome)
{
    // A relative or empty setting is to be ignored, so the files never land in the working directory.
    const char* value = std::getenv(variable);
    if (IsAbsolute(value))
        return value;
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : home + "/" + fallbackBelowHome;
}

std::string CProfileLocation::HomeFolder()
{
    const char* home = std::getenv("HOME");
    if (IsAbsolute(home))
        return home;
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd* found = nullptr;
    // A user without an entry also gives 0, so found is tested too; pw_dir points into buffer and
    // is copied on return.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found
        && IsAbsolute(found->pw_dir))
        return found->pw_dir;
    return std::string();
}

std::string CProfileLocation::FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    // Cutting at slash 0 would leave nothing, so "/a" gives "/", while "/a/b" gives "/a".
    return slash == std::string::npos || slash == 0 ? std::string("/") : path.substr(0, slash);
}
