#include "LevelSetting.h"

#include "CProfileFile.h"
#include "CProfileLocation.h"

#include <string>

// The key is read as "Level" and written as "level", as ever; keys match without regard to case.

int LoadLevel()
{
    return CProfileFile::GetInt("Level", "Level", 0, CProfileLocation::SETTINGS_FILE);
}

int SaveLevel(int level, CWriteStatus* written)
{
    if (level < LOWEST_LEVEL || level > HIGHEST_LEVEL)
        level = LOWEST_LEVEL;
    const CWriteStatus result =
        CProfileFile::WriteString("Level", "level", std::to_string(level).c_str(), CProfileLocation::SETTINGS_FILE);
    if (written)
        *written = result;
    return level;
}
