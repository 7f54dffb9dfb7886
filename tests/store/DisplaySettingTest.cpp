// The high-contrast switch of the board, as a player writes it by hand into the settings file.
#include "DisplaySetting.h"

#include "FileBytes.h"
#include "LevelSetting.h"
#include "RowName.h"
#include "TempXdg.h"

#include <gtest/gtest.h>

namespace {

using RowPrinting::operator<<;

struct Settings {
    const char* name;
    const char* file; // nullptr: there is no settings file
    bool highContrast;
};

// GoogleTest builds a new fixture for each row, so each row has its own home and no settings file
// is left over from the row before.
class HighContrastSettingTest : public ::testing::TestWithParam<Settings> {
protected:
    TempXdg m_home;
};

TEST_P(HighContrastSettingTest, IsReadFromTheDisplaySection)
{
    // A null text must not become an empty file, since the first row is about a file that does not
    // exist.
    if (GetParam().file)
        WriteBytes(m_home.SettingsPath(), GetParam().file);
    EXPECT_EQ(LoadHighContrast(), GetParam().highContrast);
}

// High contrast is off unless the Display section itself switches it on. A missing file, a missing
// section, a value that is no number and the same key under another section all read as off.
INSTANTIATE_TEST_SUITE_P(
    Files, HighContrastSettingTest,
    ::testing::Values(Settings{"NoFile", nullptr, false},
                      Settings{"NoDisplaySection", "[Level]\nlevel=3\n", false},
                      Settings{"SwitchedOn", "[Display]\nHighContrast=1\n", true},
                      Settings{"SwitchedOff", "[Display]\nHighContrast=0\n", false},
                      Settings{"NamesInAnyCase", "[display]\nhighcontrast=1\n", true},
                      Settings{"NotANumber", "[Display]\nHighContrast=yes\n", false},
                      Settings{"OtherSectionsKey", "[Level]\nHighContrast=1\n", false}),
    RowName());

TEST(HighContrastSetting, SurvivesTheGameStoringTheLevel)
{
    TempXdg home;
    WriteBytes(home.SettingsPath(), "[Display]\nHighContrast=1\n");
    // The level goes into the same file under another section, so the write has to carry the
    // hand-written lines along.
    SaveLevel(4);
    EXPECT_TRUE(LoadHighContrast());
    EXPECT_EQ(LoadLevel(), 4);
}

} // namespace
