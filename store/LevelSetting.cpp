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

int SaveLevel(int level, CWriteStatus* written)
{
    if (level < LOWEST_LEVEL || level > HIGHEST_LEVEL)
        level = LOWEST_LEVEL;
    const CWriteStatus result = CProfileFile::WriteString(kLevelSection, "level", std::to_string(level).c_str(),
                                                          CProfileLocation::SETTINGS_FILE);
    if (written)
        *written = result;
    return level;
}
