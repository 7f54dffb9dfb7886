/*
 * Reads the high contrast switch; any nonzero integer turns it on.
 */
#include "DisplaySetting.h"

#include "CProfileFile.h"
#include "CProfileLocation.h"

bool LoadHighContrast()
{
    return CProfileFile::GetInt("Display", "HighContrast", 0, CProfileLocation::SETTINGS_FILE) != 0;
}
