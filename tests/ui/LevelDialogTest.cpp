// The Choose Difficulty Level dialog: the stored level, the accepted range and the refusals.
#include "CLevelDlg.h"
#include "GameTestFixture.h"
#include "LevelSetting.h"
#include "RowName.h"
#include "resource.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

using RowPrinting::operator<<;

class LevelDialogTest : public GameTestFixture {};

TEST_F(LevelDialogTest, OpensWithTheStoredLevelAndOkGivesIt)
{
    // Stored before the dialog is constructed, so the value is there whenever the dialog reads it.
    SaveLevel(5);
    CLevelDlg dlg;
    m_answers.Dialog(kLevelCaption, [](QWidget* window) {
        EXPECT_EQ(Field(window, IDC_LEVEL)->text(), "5");
        ModalAnswerer::Screenshot(window, "level_dialog_stored_5");
        ModalAnswerer::Press(window, Qt::Key_Return);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_level, 5);
}

TEST_F(LevelDialogTest, AcceptsTheEndsOfTheRange)
{
    // 0 and 9 are the lowest and the highest level that OK takes; the refusals below begin right
    // beside them, at -1 and 10.
    for (const char* typed : {"0", "9"}) {
        CLevelDlg dlg;
        ChooseLevelByTyping(typed);
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_level, std::atoi(typed));
    }
}

// A number out of range still reaches the member before it is refused: after "12" and Escape
// m_level is 12. Text that is no integer leaves the member alone, so "abc" ends with the stored 3.
struct Refusal {
    const char* name;
    const char* typed;
    const char* message;
    int levelAfterEscape; // with level 3 stored
};

class LevelRefusalTest : public LevelDialogTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(LevelRefusalTest, RefusesWithTheStandardMessageAndEscapeThenGivesWhatTheMemberHolds)
{
    const Refusal refusal = GetParam();
    SaveLevel(3);
    CLevelDlg dlg;
    m_answers
        .Dialog(kLevelCaption,
                [&](QWidget* window) {
                    // The field opens with the single digit 3, and Backspace empties it. For the
                    // row "Empty" nothing is typed after that, so OK meets an empty field.
                    ModalAnswerer::Press(window, Qt::Key_Backspace);
                    ModalAnswerer::Type(window, refusal.typed);
                    // Return brings up the message box, whose queued answer closes it before this
                    // call returns. The dialog must then still be open.
                    ModalAnswerer::Press(window, Qt::Key_Return);
                    EXPECT_TRUE(window->isVisible());
                    // An empty field has nothing to select, so the second half serves the row
                    // "Empty".
                    EXPECT_TRUE(Field(window, IDC_LEVEL)->hasSelectedText() || Field(window, IDC_LEVEL)->text().isEmpty())
                        << "the field gets the focus back with its text selected";
                    ModalAnswerer::Press(window, Qt::Key_Escape);
                })
        .MessageBox("Lexigrid", refusal.message, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_level, refusal.levelAfterEscape);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LevelRefusalTest,
    ::testing::Values(Refusal{"Twelve", "12", "Please enter an integer between 0 and 9.", 12},
                      Refusal{"Ten", "10", "Please enter an integer between 0 and 9.", 10},
                      Refusal{"MinusOne", "-1", "Please enter an integer between 0 and 9.", -1},
                      Refusal{"Letters", "abc", "Please enter an integer.", 3},
                      Refusal{"Empty", "", "Please enter an integer.", 3}),
    RowName());

TEST_F(LevelDialogTest, ShowsAHandEditedLevelOutOfRangeAndRefusesItOnOk)
{
    TempXdg& home = m_home;
    // fopen creates no directories, so the folder of the settings file has to exist first. A
    // folder that is there already is no error.
    std::filesystem::create_directories(home.SettingsPath().parent_path());
    {
        // The file is closed before the dialog is made, because only then are the buffered bytes
        // sure to be on disk for it to read.
        std::FILE* file = std::fopen(home.SettingsPath().c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs("[Level]\nLevel=15\n", file);
        std::fclose(file);
    }
    CLevelDlg dlg;
    // Nothing is typed here: the 15 comes from the file, is shown unchanged and is checked only on
    // OK. Escape then leaves it in the member.
    m_answers
        .Dialog(kLevelCaption,
                [](QWidget* window) {
                    EXPECT_EQ(Field(window, IDC_LEVEL)->text(), "15");
                    ModalAnswerer::Press(window, Qt::Key_Return);
                    EXPECT_TRUE(window->isVisible());
                    ModalAnswerer::Press(window, Qt::Key_Escape);
                })
        .MessageBox("Lexigrid", "Please enter an integer between 0 and 9.", QMessageBox::Warning, QMessageBox::Ok,
                    QMessageBox::Ok);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_level, 15);
}

} // namespace
