// Whole games to their end: the win and loss messages, the final score, the High Score! dialog
// and the Best Scores dialog that follow, and the board that stays.
#include "BoardPicture.h"
#include "FileBytes.h"
#include "FullDisk.h"
#include "LevelSetting.h"
#include "PlayTestFixture.h"

#include <QPushButton>
#include <QTest>

#include <string>
#include <utility>

namespace {

// Each test sets the answer word and the moves on the board with PlayAgainst, then queues the
// messages and dialogs in the order in which they are to appear. Nothing is played until
// RunProgram, which works through that queue. What was stored is checked afterwards, either as a
// table read back or as the bytes of the settings file. Leaving the board with Escape is what lets
// the closing messages and dialogs follow.
class GameEndTest : public PlayTestFixture {
protected:
    std::string SettingsBytes() const
    {
        return ReadBytes(m_home.SettingsPath());
    }

    // Fills all three rows, lowest score first, so each new one goes on top: Al 120, Bea 110, Cy
    // 100. The score to beat is then 100.
    static void StoreHighScores()
    {
        CHighScoreTable table;
        table.Load();
        // The first element names the pair type, which the other braces take over.
        for (const auto& [name, score] : {std::pair{"Cy", 100.0f}, {"Bea", 110.0f}, {"Al", 120.0f}})
            table.Insert(name, score);
    }
};

TEST_F(GameEndTest, AWinWithTheFirstGuessAnnouncesTheScoreThatEntersTheTableWithTheName)
{
    PlayAgainst("Lexis", [this](QWidget* window) {
        Guess(window, "lexis");
        // The game is over as soon as the guess is entered, while the board window is still open.
        EXPECT_FALSE(Game().m_game.m_inProgress);
        EXPECT_EQ(ScoreShown(window), "95");
        ModalAnswerer::Screenshot(window, "board_won");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    ExpectWin("95.");
    ExpectNameTyped("Ann");
    ExpectBestScores([](QWidget* best) {
        // Names are padded with blanks to eight characters, so "Ann" gets five.
        ExpectTopRow(best, "Ann     ", "95.");
        EXPECT_EQ(Field(best, IDC_BEST_SCORE2)->text(), "-100.");
    });
    RunProgram();
    const CHighScoreTable table = StoredTable();
    EXPECT_EQ(table.m_entries[0].strName, "Ann     ");
    EXPECT_EQ(table.m_entries[0].fScore, 95.0f);
}

TEST_F(GameEndTest, ANameBeyondLatin1IsShownAndStoredAsTyped)
{
    // The first letter takes two bytes in UTF-8 but counts as one character, so the six-letter
    // name is padded with two blanks, not one.
    const QString lukasz = QString::fromUtf8("\xC5\x81ukasz");
    PlayAgainst("Lexis", [](QWidget* window) {
        Guess(window, "lexis");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    ExpectWin("95.");
    ExpectNameTyped(lukasz);
    ExpectBestScores([&lukasz](QWidget* best) { ExpectTopRow(best, lukasz + "  ", "95."); });
    RunProgram();
    EXPECT_NE(SettingsBytes().find("1n=\"\xC5\x81ukasz  \"\n"), std::string::npos) << SettingsBytes();
}

TEST_F(GameEndTest, AHighScoreThatCouldNotBeSavedIsReportedAndNotShownAmongTheBestScores)
{
    // This table is gone after the statement, so the program can know of Al only through the
    // settings that Insert writes. It has to run before the disk is filled.
    CHighScoreTable().Insert("Al", 50.0f);
    FullDisk disk;
    disk.Free();
    PlayAgainst("Lexis", [&disk](QWidget* window) {
        // Filled only now, before the winning guess, so that the program starts with room to write
        // and both saves at the end of the game fail.
        disk.Fill();
        Guess(window, "lexis");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    ExpectWin("95.");
    // The statistics are saved before the name is asked and the high score after it, which fixes
    // the places of the two warnings in the queue.
    m_answers.MessageBox("Lexigrid", FullDisk::Message("The statistics of this game", m_home.SettingsPath()),
                         QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
    ExpectNameTyped("Ann");
    m_answers.MessageBox("Lexigrid", FullDisk::Message("Your high score", m_home.SettingsPath()),
                         QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
    ExpectBestScores([](QWidget* best) {
        // Ann's 95 would stand above 50, so Al on top shows that the dialog lists what is stored,
        // not what was just entered.
        ExpectTopRow(best, "Al      ", "50.");
        EXPECT_EQ(Field(best, IDC_BEST_NAME2)->text(), "Idiot");
    });
    RunProgram();
    const CHighScoreTable table = StoredTable();
    EXPECT_EQ(table.m_entries[0].strName, "Al      ");
    EXPECT_EQ(table.m_entries[1].strName, "Idiot");
}

TEST_F(GameEndTest, EarlierRowsEnteredWithoutAPauseCountOnceInTheAnnouncedAndTheRecordedScore)
{
    // PEN earns 1; the win with the second guess adds 80 and the three white bars of RED.
    PlayAgainst("RED", [](QWidget* window) {
        Guess(window, "pen");
        Guess(window, "red");
        // 1 + 80 + 3 = 84; counting the row of PEN twice would give 85.
        EXPECT_EQ(ScoreShown(window), "84");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    ExpectWin("84.");
    ExpectNameTyped("Fernando");
    // Eight letters fill the name exactly, so no blanks follow.
    ExpectBestScores([](QWidget* best) { ExpectTopRow(best, "Fernando", "84."); });
    RunProgram();
    EXPECT_EQ(StoredTable().m_entries[0].fScore, 84.0f);
}

TEST_F(GameEndTest, AGameEndedWhileMinimizedRecordsTheRecountedScore)
{
    // A minimized window paints its icon and counts no bars, so no repaint counts the rows here.
    PlayAgainst("RED", [this](QWidget* window) {
        Game().ShowWindow(SW_MINIMIZE);
        Guess(window, "pen");
        Guess(window, "red");
        Game().ShowWindow(SW_RESTORE);
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    // The sum is the same 1 + 80 + 3 as with the window open, so the score does not depend on the
    // board being painted.
    ExpectWin("84.");
    m_answers.Dialog("High Score!", [this](QWidget* window) {
        EXPECT_TRUE(Game().IsIconic());
        ModalAnswerer::Type(window, "Min");
        ModalAnswerer::Press(window, Qt::Key_Return);
    });
    ExpectBestScores([](QWidget* best) { ExpectTopRow(best, "Min     ", "84."); });
    RunProgram();
    EXPECT_EQ(StoredTable().m_entries[0].fScore, 84.0f);
}

TEST_F(GameEndTest, NineWrongGuessesLoseWithTheAnswerAsStoredAndAnEscapedNameIsEightBlanks)
{
    PlayAgainst("Red", [this](QWidget* window) {
        // Eight guesses are entered here; the ninth is typed separately so that the board can be
        // looked at before Enter.
        for (int guess = 0; guess < 8; ++guess)
            Guess(window, "pen");
        ModalAnswerer::Type(window, "pen");
        EXPECT_TRUE(BoardPicture(window).At(82, 45) == kBoardColour) << "typing shows no bars";
        ModalAnswerer::Press(window, Qt::Key_Return);

        EXPECT_EQ(Game().m_game.m_guessCount, 9);
        // Each PEN earns 1 against RED, so nine rows make 9.
        EXPECT_EQ(ScoreShown(window), "9");
        // Taken before any further typing, as the picture to compare with below.
        const BoardPicture finished(window);
        EXPECT_EQ(finished.At(82, 45), kWhiteBar) << "the ninth row stands at y = 40";
        EXPECT_FALSE(finished.IsFilledWith(QRect(95, 35, 20, 20), kBoardColour));
        ModalAnswerer::Screenshot(window, "board_lost");

        ModalAnswerer::Type(window, "abc");
        ModalAnswerer::Press(window, Qt::Key_Return);
        const BoardPicture after(window);
        EXPECT_EQ(after.Area(QRect(0, 0, 330, 310)), finished.Area(QRect(0, 0, 330, 310)))
            << "after the end typing shows nothing and Enter does nothing";
        EXPECT_EQ(Game().m_game.m_guessCount, 9);
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    ExpectLoss("Red");
    ExpectNameEscaped();
    // A score of 9 still beats the default -100, so a lost game enters the table too.
    ExpectBestScores([](QWidget* best) { ExpectTopRow(best, "        ", "9."); });
    RunProgram();
    EXPECT_EQ(StoredTable().m_entries[0].strName, "        ");
}

TEST_F(GameEndTest, AScoreThatDoesNotBeatTheThirdAsksNoNameAndLeavesTheTable)
{
    StoreHighScores();
    SaveLevel(9); // the level dialog stores it again, unchanged
    // Read after the scores and the level are stored, so that whatever differs later was written
    // by the program.
    const std::string before = SettingsBytes();
    PlayAgainst("Red", [](QWidget* window) {
        for (int guess = 0; guess < 9; ++guess)
            Guess(window, "pen");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    ExpectLoss("Red");
    // The nine points stay below the third score of 100, so no name dialog is queued between the
    // loss and this one.
    ExpectBestScores([](QWidget* best) { ExpectTopRow(best, "Al      ", "120."); });
    RunProgram();
    // Comparing the whole file shows that the scores and the level kept their bytes and that the
    // statistics were added at the end.
    EXPECT_EQ(SettingsBytes(), before + "[Statistics]\nLevel9=1,0,0,0,0,0,0,0,0,0,0,0,0\n")
        << "only the lost game is counted";
}

TEST_F(GameEndTest, ResetScoresFromTheMenuShowsTheDefaultsAtOnceWhileTheDialogStaysOpen)
{
    StoreHighScores();
    PlayAgainst("Red", [](QWidget* window) {
        ModalAnswerer::ChooseMenuItem(window, ID_GAME_BESTSCORES);
        // No guess was made, so neither a win or loss message nor a name dialog is queued.
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    m_answers.Dialog("Best Scores", [](QWidget* best) {
        ExpectTopRow(best, "Al      ", "120.");
        QTest::mouseClick(ModalAnswerer::Control<QPushButton>(best, IDC_RESET_SCORES), Qt::LeftButton);
        EXPECT_TRUE(best->isVisible());
        // The same open dialog is read again, so the click itself must have refreshed its fields.
        // The default score reads "-100" here, without the dot it has in the row below an entered
        // score.
        ExpectTopRow(best, "Idiot", "-100");
        EXPECT_EQ(Field(best, IDC_BEST_NAME3)->text(), "Idiot");
        ModalAnswerer::Screenshot(best, "best_scores_after_reset");
        ModalAnswerer::Press(best, Qt::Key_Escape);
    });
    RunProgram();
    // Read back from the settings, which shows that the reset was stored and not just displayed.
    EXPECT_EQ(StoredTable().m_entries[0].strScore, "-100");
    EXPECT_EQ(StoredTable().m_entries[2].strName, "Idiot");
}

} // namespace
