#include "LevelSetting.h"

#include "CProfileFile.h"
#include "CProfileLocation.h"

#include <string>

namespace {

constexpr const char* kLevelSection = "Level";

} // namespace

int LoadLevel()
{
    return CProfileFile::GetInt(kLevelSection, "Level", 0, CProfileLocation::SETTINGS_FILE);
}

int SaveLevel(int level)
{
    if (level < 0 || level > 9)
        level = 0;
    CProfileFile::WriteString(kLevelSection, "level", std::to_string(level).c_str(), CProfileLocation::SETTINGS_FILE);
    return level;
}
