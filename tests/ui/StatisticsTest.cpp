// The statistics of whole games as the main window counts them, and the Statistics dialog over
// the settings file, driven with real keys and clicks.
#include "CStatisticsDlg.h"
#include "CProfileFile.h"
#include "DialogTestFixture.h"
#include "FileBytes.h"
#include "FullDisk.h"
#include "PlayTestFixture.h"
#include "resource.h"

#include <QComboBox>
#include <QImage>
#include <QTest>

#include <string>

namespace {

// The default "(missing)" tells a key that was never written from one that holds zeros.
CString StoredStatistics(const char* key)
{
    return CProfileFile::GetString("Statistics", key, "(missing)", 300, "Lexigrid.ini");
}

QComboBox* LevelList(QWidget* window)
{
    return ModalAnswerer::Control<QComboBox>(window, IDC_STATISTICS_LEVEL);
}

// The figures as the texts the dialog shows. wins[0] belongs to games won with one guess, wins[8]
// to those won with nine.
struct Figures {
    const char* played;
    const char* won;
    const char* percent;
    const char* streak;
    const char* best;
    const char* wins[9];
};

// Reads the nine win fields by adding to IDC_STATISTICS_WINS1, so their ids in resource.h must
// stay consecutive and in the order of the guesses.
void ExpectFigures(QWidget* window, const Figures& expected)
{
    const std::pair<int, const char*> figures[] = {{IDC_STATISTICS_PLAYED, expected.played},
                                                   {IDC_STATISTICS_WON, expected.won},
                                                   {IDC_STATISTICS_PERCENT, expected.percent},
                                                   {IDC_STATISTICS_STREAK, expected.streak},
                                                   {IDC_STATISTICS_BEST, expected.best}};
    for (const auto& [id, text] : figures)
        EXPECT_EQ(Edit(window, id)->text(), QString(text)) << "field " << id;
    for (int guesses = 0; guesses < 9; ++guesses)
        EXPECT_EQ(Edit(window, IDC_STATISTICS_WINS1 + guesses)->text(), QString(expected.wins[guesses]))
            << "wins with " << guesses + 1 << " guesses";
}

// The white of a bar, in logical pixels, in the row of its count: from the dialog's left edge
// up to the count.
int BarLength(QWidget* window, int guesses)
{
    // Here guesses counts from 1, so 1 must give the id IDC_STATISTICS_WINS1 itself.
    QLineEdit* count = Edit(window, IDC_STATISTICS_WINS1 + guesses - 1);
    // The picture is in device pixels and the widgets in logical ones, so each point is multiplied
    // by the ratio before it is looked up: at 1.5 the logical x of 100 is read at 150.
    const QImage picture = window->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    const QPoint middle = count->mapTo(window, QPoint(0, count->height() / 2));
    int white = 0;
    for (int x = 0; x < middle.x(); ++x)
        if (picture.pixelColor(QPoint(x, middle.y()) * ratio) == kWhiteBar)
            ++white;
    return white;
}

// Samples one point, halfway between the dialog's left edge and the count. It tells an empty bar
// on the board's colour from a place where nothing of the board was painted, which BarLength
// reports as 0 too.
bool ShowsBoardColourAt(QWidget* window, int guesses)
{
    QLineEdit* count = Edit(window, IDC_STATISTICS_WINS1 + guesses - 1);
    const QImage picture = window->grab().toImage();
    const QPoint middle = count->mapTo(window, QPoint(0, count->height() / 2));
    return picture.pixelColor(QPoint(middle.x() / 2, middle.y()) * picture.devicePixelRatio()) == kBoardColour;
}

// The ratio as a part of a picture's file name, with the point replaced: 1.5 becomes 1_5.
QString Ratio(QWidget* window)
{
    return QString::number(window->devicePixelRatioF()).replace(QLatin1Char('.'), QLatin1Char('_'));
}

// --- Whole games in the main window

using StatisticsGameTest = PlayTestFixture;

// A stored value holds thirteen numbers: games played, games won, present streak, best streak,
// then the wins with one to nine guesses. The windows are announced before RunProgram, in the
// order in which they open.
TEST_F(StatisticsGameTest, AWonAndALostGameAtLevelNineAreCountedAndShownFromTheGameMenu)
{
    PlayAgainst("Cat", [](QWidget* window) {
        Guess(window, "cat");
        // One game won at the first guess: played, won, both streaks and the first of the nine win
        // counts are 1.
        EXPECT_EQ(StoredStatistics("Level9"), "1,1,1,1,1,0,0,0,0,0,0,0,0");
        ModalAnswerer::ChooseMenuItem(window, ID_GAME_NEW);
        // Level 9 allows nine guesses, so the ninth wrong one loses the game against "Dog".
        for (int guess = 0; guess < 9; ++guess)
            Guess(window, "pen");
        // The loss raises the games played to 2 and sets the present streak back to 0. The best
        // streak stays 1, and no win count changes.
        EXPECT_EQ(StoredStatistics("Level9"), "2,1,0,1,1,0,0,0,0,0,0,0,0");
        // The Statistics dialog is later checked to be centred on its parent, so it has to follow
        // the window to this place.
        window->move(40, 30);
        ModalAnswerer::ChooseMenuItem(window, ID_GAME_STATISTICS);
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    ExpectWin("93.");
    ExpectNameTyped("Ann");
    ExpectBestScores([](QWidget*) {});
    m_answers.Dialog(kWordCaption, [](QWidget* window) {
        ModalAnswerer::Type(window, "Dog");
        ModalAnswerer::Press(window, Qt::Key_Return);
    });
    ExpectLoss("Dog");
    ExpectNameEscaped();
    ExpectBestScores([](QWidget*) {});
    m_answers.Dialog("Statistics", [](QWidget* window) {
        ExpectCentredOn(window, window->parentWidget()->geometry());
        EXPECT_EQ(LevelList(window)->currentText(), "Level 9");
        // One win in two games makes 50%. The streak reads 0 after the loss, and the best streak
        // still reads 1.
        ExpectFigures(window, {"2", "1", "50%", "0", "1", {"1", "0", "0", "0", "0", "0", "0", "0", "0"}});
        EXPECT_GT(BarLength(window, 1), 100);
        EXPECT_EQ(BarLength(window, 2), 0);
        ModalAnswerer::Screenshot(window, "statistics_after_a_win_and_a_loss");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    RunProgram();
    // Read again after the program has ended: showing the dialog and closing the window must not
    // have changed the count.
    EXPECT_EQ(StoredStatistics("Level9"), "2,1,0,1,1,0,0,0,0,0,0,0,0");
}

// The level dialog sets 4 while the game begun at level 9 is still open. The two guesses that
// follow belong to that game, so the win has to be stored under Level9.
TEST_F(StatisticsGameTest, AGameCountsAtTheLevelItWasStartedAtThoughAnotherWasChosenMeanwhile)
{
    PlayAgainst("Cat", [](QWidget* window) {
        ModalAnswerer::ChooseMenuItem(window, ID_GAME_DIFFICULTYLEVEL);
        Guess(window, "pen");
        Guess(window, "cat");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    m_answers.Dialog(kLevelCaption, [](QWidget* window) {
        ModalAnswerer::Press(window, Qt::Key_Backspace);
        ModalAnswerer::Type(window, "4");
        ModalAnswerer::Press(window, Qt::Key_Return);
    });
    ExpectWin("83.");
    ExpectNameTyped("Ann");
    ExpectBestScores([](QWidget*) {});
    RunProgram();
    // The win took two guesses, "pen" and "cat", so the 1 stands in the sixth place, the second of
    // the win counts.
    EXPECT_EQ(StoredStatistics("Level9"), "1,1,1,1,0,1,0,0,0,0,0,0,0");
    EXPECT_EQ(StoredStatistics("Level4"), "(missing)");
}

TEST_F(StatisticsGameTest, AGameThatCouldNotBeCountedIsReportedRightAfterItsMessage)
{
    FullDisk disk;
    // The disk has room while the program starts and is filled just before the winning guess, so
    // that the writes which follow the win are the ones that fail.
    disk.Free();
    PlayAgainst("Cat", [&disk](QWidget* window) {
        disk.Fill();
        Guess(window, "cat");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    ExpectWin("93.");
    // The order is part of the test: the warning about the statistics comes between the win
    // message and the question for the name, and the one about the high score only after the name.
    m_answers.MessageBox("Lexigrid", FullDisk::Message("The statistics of this game", m_home.SettingsPath()),
                         QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
    ExpectNameTyped("Ann");
    m_answers.MessageBox("Lexigrid", FullDisk::Message("Your high score", m_home.SettingsPath()),
                         QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
    ExpectBestScores([](QWidget*) {});
    RunProgram();
    EXPECT_EQ(StoredStatistics("Level9"), "(missing)");
}

// --- The dialog over a settings file

class StatisticsDlgTest : public DialogTest {
protected:
    void SetUp() override
    {
        // Two levels with games, one with a value that can't be read as figures, and the other
        // seven with no key at all. The constants below are worked out from these lines, so they
        // must change together.
        WriteBytes(m_home.SettingsPath(), "[Statistics]\nLevel3=5,3,2,2,0,2,1,0,0,0,0,0,0\n"
                                          "Level9=2,1,0,1,1,0,0,0,0,0,0,0,0\nLevel5=junk\n");
    }

    // The dialog's look, which ends with closing it; the windows expected after it come from within.
    void Expect(const std::function<void(QWidget*)>& look) { m_answers.Dialog("Statistics", look); }
    // The question names what is about to be cleared, so which must match the text exactly, as in
    // "level 3" or "all levels".
    void ExpectResetQuestion(const QString& which, QMessageBox::StandardButton answer)
    {
        m_answers.MessageBox("Confirm: Reset", "Are you sure you want to clear the statistics of " + which + "?",
                             QMessageBox::Critical, QMessageBox::Yes | QMessageBox::No, answer);
    }
    // Runs the dialog opened at the level through the windows expected.
    INT_PTR Run(int level = 3)
    {
        // A fresh dialog for each run, with the level set before DoModal because it decides which
        // entry the list opens on. Announce the windows first: DoModal returns only when the
        // dialog has closed, and by then none may be left waiting.
        CStatisticsDlg dlg;
        dlg.m_level = level;
        const INT_PTR result = dlg.DoModal();
        EXPECT_TRUE(m_answers.AllAnswered());
        return result;
    }

    ModalAnswerer m_answers;

    // Three wins in five games are 60%. The wins are two with two guesses and one with three,
    // which add up to the three games won.
    static constexpr Figures kLevel3 = {"5", "3", "60%", "2", "2", {"0", "2", "1", "0", "0", "0", "0", "0", "0"}};
    // With no games played the share of wins is shown as 0%, so the zero must not reach a
    // division.
    static constexpr Figures kNone = {"0", "0", "0%", "0", "0", {"0", "0", "0", "0", "0", "0", "0", "0", "0"}};
    // Levels 3 and 9 together: 5 + 2 played and 3 + 1 won, and 4 of 7 is 57%. The best streak is
    // the larger of 2 and 1, not their sum.
    static constexpr Figures kAll = {"7", "4", "57%", "2", "2", {"1", "2", "1", "0", "0", "0", "0", "0", "0"}};
};

TEST_F(StatisticsDlgTest, OpensOnTheCurrentLevelWithTheListInItsOrderAndTheFocus)
{
    const std::string before = SettingsBytes();
    Expect([](QWidget* window) {
        EXPECT_EQ(FocusId(), IDC_STATISTICS_LEVEL);
        QStringList entries;
        for (int entry = 0; entry < LevelList(window)->count(); ++entry)
            entries << LevelList(window)->itemText(entry);
        // The current level comes first, the others follow in rising order without it, and the sum
        // of all stands last.
        EXPECT_EQ(entries, (QStringList{"Level 3", "Level 0", "Level 1", "Level 2", "Level 4", "Level 5", "Level 6",
                                        "Level 7", "Level 8", "Level 9", "All levels"}));
        EXPECT_EQ(LevelList(window)->currentText(), "Level 3");
        ExpectFigures(window, kLevel3);
        ModalAnswerer::Screenshot(window, "statistics_level_3_at_ratio_" + Ratio(window));
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(SettingsBytes(), before) << "looking writes nothing";
}

TEST_F(StatisticsDlgTest, TheArrowKeysChooseALevelAndAllLevelsSumTheGames)
{
    Expect([](QWidget* window) {
        // The list starts on Level 3, its first entry, so one step down leads to Level 0 and not
        // to Level 4.
        ModalAnswerer::Press(window, Qt::Key_Down);
        EXPECT_EQ(LevelList(window)->currentText(), "Level 0");
        ExpectFigures(window, kNone);
        ModalAnswerer::Press(window, Qt::Key_End);
        EXPECT_EQ(LevelList(window)->currentText(), "All levels");
        ExpectFigures(window, kAll);
        ModalAnswerer::Press(window, Qt::Key_Up);
        EXPECT_EQ(LevelList(window)->currentText(), "Level 9");
        ExpectFigures(window, {"2", "1", "50%", "0", "1", {"1", "0", "0", "0", "0", "0", "0", "0", "0"}});
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    Run();
}

// Level5 holds "junk" in the settings file. The dialog must open on it all the same and show
// zeros.
TEST_F(StatisticsDlgTest, ALevelWhoseValueIsNotThirteenNumbersShowsNoGames)
{
    Expect([](QWidget* window) {
        ExpectFigures(window, kNone);
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    Run(5);
}

// At level 3 the most frequent count is 2, so its bar has the full length and the bar of the
// single win half of it: 200 pixels would go with 100. Two pixels either way are left for
// rounding. A count of 0 must leave no white at all.
TEST_F(StatisticsDlgTest, TheBarsAreAsLongAsTheirCountsShareOfTheMostFrequent)
{
    Expect([](QWidget* window) {
        const int two = BarLength(window, 2);
        const int one = BarLength(window, 3);
        EXPECT_GT(two, 100);
        EXPECT_NEAR(one, two / 2, 2);
        EXPECT_EQ(BarLength(window, 1), 0);
        EXPECT_TRUE(ShowsBoardColourAt(window, 1)) << "a bar stands on the board's colour";
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    Run();
}

TEST_F(StatisticsDlgTest, ResetAsksFirstAndNoKeepsEverything)
{
    const std::string before = SettingsBytes();
    Expect([](QWidget* window) {
        Click(window, IDC_STATISTICS_RESET);
        // The question is opened and answered within the click, so the figures seen here are
        // already those after the answer.
        ExpectFigures(window, kLevel3);
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    ExpectResetQuestion("level 3", QMessageBox::No);
    Run();
    EXPECT_EQ(SettingsBytes(), before);
}

TEST_F(StatisticsDlgTest, YesClearsTheLevelShownAndNoOther)
{
    Expect([](QWidget* window) {
        // Mnemonics work in the active window only, and press their button a moment later.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        ModalAnswerer::Press(window, Qt::Key_R, Qt::AltModifier);
        // The figures are polled because the button is pressed only after Press has returned;
        // reading them at once could still find those of level 3.
        EXPECT_TRUE(QTest::qWaitFor([window] { return Edit(window, IDC_STATISTICS_PLAYED)->text() == "0"; }));
        ExpectFigures(window, kNone);
        EXPECT_EQ(BarLength(window, 2), 0);
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    ExpectResetQuestion("level 3", QMessageBox::Yes);
    Run();
    // A reset writes thirteen zeros under the key instead of removing it, which would read as
    // "(missing)".
    EXPECT_EQ(StoredStatistics("Level3"), "0,0,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(StoredStatistics("Level9"), "2,1,0,1,1,0,0,0,0,0,0,0,0");
}

// With All levels chosen, a reset also writes the levels that had no figures: Level0 had no key
// and Level5 held junk, and both must end as thirteen zeros.
TEST_F(StatisticsDlgTest, ResetOfAllLevelsAsksSoAndClearsEveryLevel)
{
    Expect([](QWidget* window) {
        ModalAnswerer::Press(window, Qt::Key_End);
        Click(window, IDC_STATISTICS_RESET);
        ExpectFigures(window, kNone);
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    ExpectResetQuestion("all levels", QMessageBox::Yes);
    Run();
    for (const char* key : {"Level0", "Level3", "Level5", "Level9"})
        EXPECT_EQ(StoredStatistics(key), "0,0,0,0,0,0,0,0,0,0,0,0,0") << key;
}

TEST_F(StatisticsDlgTest, AResetThatCouldNotBeSavedIsReportedAndTheStoredFiguresStayShown)
{
    const std::string before = SettingsBytes();
    // No call to Fill is needed here, as the disk is full from the moment the object is made. It
    // must therefore come after SetUp has written the settings file.
    FullDisk disk;
    Expect([](QWidget* window) {
        Click(window, IDC_STATISTICS_RESET);
        // The write failed, so the dialog has to go on showing what the file still holds and not
        // the zeros that were asked for.
        ExpectFigures(window, kLevel3);
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    ExpectResetQuestion("level 3", QMessageBox::Yes);
    m_answers.MessageBox("Lexigrid", FullDisk::Message("The reset of the statistics", m_home.SettingsPath()),
                         QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
    Run();
    EXPECT_EQ(SettingsBytes(), before);
}

// Two dialogs run one after the other, each announced just before its own run. Enter counts as OK,
// while the close box gives the same result as Escape.
TEST_F(StatisticsDlgTest, EnterAndTheCloseBoxEndTheDialogToo)
{
    Expect([](QWidget* window) { ModalAnswerer::Press(window, Qt::Key_Return); });
    EXPECT_EQ(Run(), IDOK);
    Expect([](QWidget* window) { window->close(); });
    EXPECT_EQ(Run(), IDCANCEL);
}

} // namespace
