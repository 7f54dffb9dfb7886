#include "CProfileLocation.h"

#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <unistd.h>

namespace {

bool IsAbsolute(const char* path)
{
    return path && path[0] == '/';
}

std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    if (IsAbsolute(home))
        return home;
    // The store is used from one thread, so getpwuid's shared entry is safe here.
    const passwd* entry = getpwuid(getuid());
    return entry && IsAbsolute(entry->pw_dir) ? entry->pw_dir : std::string();
}

std::string BaseFolder(const char* variable, const char* fallbackBelowHome)
{
    // A relative or empty setting is to be ignored, so the files never land in the working directory.
    const char* value = std::getenv(variable);
    if (IsAbsolute(value))
        return value;
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : home + "/" + fallbackBelowHome;
}

} // namespace

std::string CProfileLocation::PathOf(const char* fileName)
{
    std::string folder;
    if (fileName && std::strcmp(fileName, SETTINGS_FILE) == 0)
        folder = BaseFolder("XDG_CONFIG_HOME", ".config");
    else if (fileName && std::strcmp(fileName, DICTIONARY_FILE) == 0)
        folder = BaseFolder("XDG_DATA_HOME", ".local/share");
    return folder.empty() ? std::string() : folder + "/lexigrid/" + fileName;
}

std::string CProfileLocation::FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}
