// The application and the main window: first start, New, Difficulty Level, Exit, Escape, the
// system menu, the dialog commands and the hidden guess field, driven with real keys and clicks.
#include "CMenu.h"
#include "CWordDictionary.h"
#include "FullDisk.h"
#include "GameTestFixture.h"
#include "LevelSetting.h"
#include "PictureImages.h"
#include "RowName.h"
#include "resource.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <filesystem>
#include <functional>
#include <string>

namespace {

using RowPrinting::operator<<;

// Runs the application from InitInstance until the main window is gone, with queued steps playing
// the user. A test queues its steps in the order the windows will ask for them, then calls
// RunGame, which blocks until the program ends. A step that opens a further window, for instance
// by a menu choice, is held up there while a later step answers it. Checks on the running game
// therefore sit in the main-window step, while Game() still has a window to point to, and checks
// on stored files come after RunGame.
class GameWindowTest : public GameTestFixture {
protected:
    // Runs the program's start-up to its end; the steps answer everything in between.
    void RunGame()
    {
        // The dialogs and the main window run modally inside InitInstance. As in an MFC dialog
        // application, FALSE tells the caller that the work is over and no message loop should
        // follow.
        EXPECT_FALSE(m_app.InitInstance());
        // Game() dereferences this pointer, so it can be used in the main-window step but not
        // after RunGame.
        EXPECT_EQ(m_app.m_pMainWnd, nullptr);
        // A step left over means that a window the test expected did not open.
        EXPECT_TRUE(m_answers.AllAnswered()) << m_answers.StepsLeft() << " windows were not answered";
    }

    void ExpectNewGameQuestion(QMessageBox::StandardButton answer)
    {
        // The new-game question and the quit question share their caption, so the text is what
        // tells a test which of the two has opened.
        m_answers.MessageBox("Confirm: Exit", "Are you sure you want to start a new game?", QMessageBox::Critical,
                             QMessageBox::Yes | QMessageBox::No, answer);
    }

    void ExpectQuitQuestion(QMessageBox::StandardButton answer)
    {
        m_answers.MessageBox("Confirm: Exit", "Are you sure you want to quit?", QMessageBox::Critical,
                             QMessageBox::Yes | QMessageBox::No, answer);
    }
};

// The home is fresh, so level, word and score come from the program's defaults. The level dialog
// is left by Escape to show that the offered 0 is then stored and played, not dropped.
TEST_F(GameWindowTest, FirstStartWithoutFilesShowsLevelZeroAndEscapeStoresItAndStartsAGame)
{
    m_answers.Dialog(kLevelCaption, [](QWidget* window) {
        EXPECT_EQ(Field(window, IDC_LEVEL)->text(), "0");
        EXPECT_EQ(window->windowType(), Qt::Dialog);
        EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
        // The window is searched for by title among the top-level widgets, which include hidden
        // ones. It must already exist at this point but not be visible.
        QWidget* mainWindow = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowTitle() == kMainCaption)
                mainWindow = top;
        // The ASSERT macros return from the enclosing function, here the step's lambda. The test
        // itself goes on in RunGame.
        ASSERT_NE(mainWindow, nullptr);
        EXPECT_FALSE(mainWindow->isVisible()) << "the level dialog comes before the main window is shown";
        ModalAnswerer::Screenshot(window, "level_dialog_first_start");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    // A fresh home holds too few words to draw from, so the notice comes after the level is
    // settled and before the main window opens.
    ExpectThinDictionaryNotice();
    m_answers.Dialog(kMainCaption, [this](QWidget* window) {
        EXPECT_TRUE(Game().m_game.m_inProgress);
        EXPECT_EQ(Game().m_game.m_level, 0);
        EXPECT_EQ(Game().m_game.m_secret.GetLength(), 3) << "level 0 draws three-letter words";
        EXPECT_EQ(Field(window, IDC_SCORE)->text(), "0");
        EXPECT_TRUE(Field(window, IDC_SCORE)->isVisible());
        // The guess field exists and takes the keys although the player doesn't see it;
        // HiddenGuessFieldTakesTheTypingUpToSevenCharacters tests the typing itself.
        EXPECT_FALSE(Field(window, IDC_GUESS)->isVisible());
        auto* bar = window->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        QStringList titles;
        for (QAction* title : bar->actions())
            titles << title->text();
        EXPECT_EQ(titles, (QStringList{"&Game", "&Clue", "&Dictionary", "&Help"}));
        ModalAnswerer::Screenshot(window, "main_window_first_start");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    RunGame();
    // The dialog offered 0 before any file existed, so a 0 read here does not show that something
    // was saved. The check that the settings file exists does.
    EXPECT_EQ(LoadLevel(), 0);
    EXPECT_TRUE(std::filesystem::exists(m_home.SettingsPath())) << "the level is stored even after Escape";
}

// The refused 12 must leave no trace: the game that starts after Escape and the stored setting
// both have level 0.
TEST_F(GameWindowTest, LevelRefusedForItsRangeThenEscapeStoresAndUsesZero)
{
    m_answers
        .Dialog(kLevelCaption,
                [](QWidget* window) {
                    ModalAnswerer::Type(window, "12");
                    // Enter opens the range warning, which the next queued step answers. Press
                    // returns once the warning is gone, and the level dialog is still open to take
                    // the Escape.
                    ModalAnswerer::Press(window, Qt::Key_Return);
                    ModalAnswerer::Press(window, Qt::Key_Escape);
                })
        .MessageBox("Lexigrid", "Please enter an integer between 0 and 9.", QMessageBox::Warning, QMessageBox::Ok,
                    QMessageBox::Ok);
    ExpectThinDictionaryNotice();
    m_answers.Dialog(kMainCaption, [this](QWidget* window) {
        EXPECT_EQ(Game().m_game.m_level, 0);
        EXPECT_TRUE(Game().m_game.m_inProgress);
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    RunGame();
    EXPECT_EQ(LoadLevel(), 0);
}

TEST_F(GameWindowTest, ALevelThatCouldNotBeSavedIsReportedAndStillUsedForThisRun)
{
    // The object lives to the end of the test, so the save made during RunGame happens while the
    // disk counts as full.
    const FullDisk disk;
    ChooseLevelByTyping("3");
    // The warning is queued between the level dialog and the dictionary notice, which fixes the
    // order: the level is saved before the first word is drawn.
    m_answers.MessageBox("Lexigrid", FullDisk::Message("The difficulty level", m_home.SettingsPath()),
                         QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
    ExpectThinDictionaryNotice();
    m_answers.Dialog(kMainCaption, [this](QWidget* window) {
        EXPECT_EQ(Game().m_game.m_level, 3);
        EXPECT_TRUE(Game().m_game.m_inProgress) << "the game goes on";
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    RunGame();
    // A failed save must not leave a partial settings file behind either.
    EXPECT_FALSE(std::filesystem::exists(m_home.SettingsPath()));
}

// Two identical menu choices meet two different answers. The question steps are queued No first
// and Yes second, in step with the two ChooseMenuItem calls.
TEST_F(GameWindowTest, NewDuringAGameAnsweredNoChangesNothingAndYesStartsAnother)
{
    // The level is stored before the application starts, so this run has a settings file to begin
    // with, unlike the first-start test.
    SaveLevel(4);
    ChooseLevelByTyping("");
    ExpectThinDictionaryNotice();
    m_answers.Dialog(kMainCaption, [this](QWidget* window) {
        // A copy of the word, taken before New, so that the later comparison is with the old value
        // and not with the member itself.
        const CString secret = Game().m_game.m_secret;
        // A half-typed guess is something the player could lose. After No it must still be in the
        // field, and after Yes it must be gone.
        ModalAnswerer::Type(window, "ab");
        ModalAnswerer::ChooseMenuItem(window, ID_GAME_NEW);
        EXPECT_EQ(Game().m_game.m_secret, secret);
        EXPECT_TRUE(Game().m_game.m_inProgress);
        EXPECT_EQ(Field(window, IDC_GUESS)->text(), "ab");

        // The new secret is not compared with the old one, because a random draw may give the same
        // word again. The reset count, field and score show the new game instead.
        ModalAnswerer::ChooseMenuItem(window, ID_GAME_NEW);
        EXPECT_TRUE(Game().m_game.m_inProgress);
        EXPECT_EQ(Game().m_game.m_guessCount, 0);
        EXPECT_EQ(Field(window, IDC_GUESS)->text(), "") << "the guess field is emptied";
        EXPECT_EQ(Field(window, IDC_SCORE)->text(), "0");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    ExpectNewGameQuestion(QMessageBox::No);
    ExpectNewGameQuestion(QMessageBox::Yes);
    // Drawing a word for the second game meets the same thin dictionary, so the notice comes once
    // more. The game refused with No draws nothing and needs no step.
    ExpectThinDictionaryNotice();
    RunGame();
}

// The timers that the program's widgets, and the objects they own, have running, one a line.
std::string RunningTimers()
{
    // One line reads like this: QTimer "" every 500 ms, for an unnamed timer object with that
    // interval.
    std::string running;
    // Hidden widgets are in this list too. A timer object is no widget itself, so it is reached as
    // a descendant of one. A nested widget is met again under each of its ancestors, so the lines
    // show whether timers run, not how many.
    for (QWidget* widget : QApplication::allWidgets()) {
        QObjectList objects = widget->findChildren<QObject*>();
        objects.prepend(widget);
        for (QObject* object : objects) {
            // The dispatcher is that of the calling thread, so this must run on the thread of the
            // widgets, as the steps do.
            for (const QAbstractEventDispatcher::TimerInfo& timer :
                 QAbstractEventDispatcher::instance()->registeredTimers(object))
                running += std::string(object->metaObject()->className()) + " \"" + object->objectName().toStdString()
                    + "\" every " + std::to_string(timer.interval) + " ms\n";
        }
    }
    return running;
}

// A waiting game takes no time: nothing that a new game starts is left running, however many
// were started.
TEST_F(GameWindowTest, ManyNewGamesLeaveNoTimerRunningAndNoWindowBehind)
{
    // Large enough that one timer or window left behind by each game would add up to 200 of them.
    constexpr int kNewGames = 200;
    ChooseLevelByTyping("0");
    ExpectThinDictionaryNotice();
    m_answers.Dialog(kMainCaption, [](QWidget* window) {
        // Events still pending from the opening of the window are handled first, so that they
        // don't blur the state taken as the starting point.
        QCoreApplication::processEvents();
        const std::string runningBefore = RunningTimers();
        const QWidgetList windowsBefore = QApplication::topLevelWidgets();
        // Each choice returns after its question and its notice have been answered, so the games
        // start strictly one after another.
        for (int game = 0; game < kNewGames; ++game)
            ModalAnswerer::ChooseMenuItem(window, ID_GAME_NEW);
        // Whatever the last game has put in the event queue gets its turn before the second look.
        QCoreApplication::processEvents();
        EXPECT_EQ(runningBefore, "");
        EXPECT_EQ(RunningTimers(), "");
        EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore.size());
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    // The step count has to match the loop in the main-window step: 200 games with a question and
    // a notice each make 400 steps, besides the notice of the first game.
    for (int game = 0; game < kNewGames; ++game) {
        ExpectNewGameQuestion(QMessageBox::Yes);
        ExpectThinDictionaryNotice();
    }
    RunGame();
}

// Level 9 asks a second player for the word in place of a draw, so no dictionary notice is queued
// in this test.
TEST_F(GameWindowTest, LevelNineTakesTheSecondPlayersWordAsTypedAndEscapeThereStartsNoGame)
{
    ChooseLevelByTyping("9");
    m_answers.Dialog(kWordCaption, [](QWidget* window) {
        ModalAnswerer::Type(window, "Cat");
        ModalAnswerer::Press(window, Qt::Key_Return);
    });
    m_answers.Dialog(kMainCaption, [this](QWidget* window) {
        // The capital C is kept: the word is stored as typed, not folded to lower case.
        EXPECT_EQ(Game().m_game.m_secret, "Cat");
        EXPECT_EQ(Game().m_game.m_level, HUMAN_OPPONENT_LEVEL);
        EXPECT_TRUE(Game().m_game.m_inProgress);
        // Yes to the question gives up the running game before the word dialog opens. Escape in
        // that dialog then supplies no word, and the old game does not come back.
        ModalAnswerer::ChooseMenuItem(window, ID_GAME_NEW);
        EXPECT_FALSE(Game().m_game.m_inProgress) << "the abandoned game stays abandoned";
        ModalAnswerer::Screenshot(window, "main_window_no_game");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    ExpectNewGameQuestion(QMessageBox::Yes);
    m_answers.Dialog(kWordCaption, [](QWidget* window) { ModalAnswerer::Press(window, Qt::Key_Escape); });
    RunGame();
    EXPECT_EQ(LoadLevel(), 9);
}

// The level and the word change at different times: m_level becomes 9 as soon as the dialog
// closes, while the word drawn at level 3 stays in play until New.
TEST_F(GameWindowTest, DifficultyLevelChangedDuringAGameCountsFromTheNextNew)
{
    ChooseLevelByTyping("3");
    ExpectThinDictionaryNotice();
    m_answers.Dialog(kMainCaption, [this](QWidget* window) {
        const CString secret = Game().m_game.m_secret;
        ModalAnswerer::ChooseMenuItem(window, ID_GAME_DIFFICULTYLEVEL);
        EXPECT_EQ(Game().m_game.m_level, 9);
        EXPECT_EQ(Game().m_game.m_secret, secret);
        EXPECT_TRUE(Game().m_game.m_inProgress);
        ModalAnswerer::ChooseMenuItem(window, ID_GAME_NEW);
        // Dog can only have come from the word dialog, which shows that the new game was started
        // at level 9.
        EXPECT_EQ(Game().m_game.m_secret, "Dog");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    m_answers.Dialog(kLevelCaption, [](QWidget* window) {
        EXPECT_EQ(Field(window, IDC_LEVEL)->text(), "3");
        // Typing replaces the 3 that the dialog shows. Added to it, the 9 would give 39 or 93,
        // both out of range.
        ModalAnswerer::Type(window, "9");
        ModalAnswerer::Press(window, Qt::Key_Return);
    });
    // No dictionary notice follows this question, because the new game takes its word from a
    // player.
    ExpectNewGameQuestion(QMessageBox::Yes);
    m_answers.Dialog(kWordCaption, [](QWidget* window) {
        ModalAnswerer::Type(window, "Dog");
        ModalAnswerer::Press(window, Qt::Key_Return);
    });
    RunGame();
    EXPECT_EQ(LoadLevel(), 9);
}

TEST_F(GameWindowTest, ExitDuringAGameAsksAndNoKeepsItGoingWhileYesCloses)
{
    ChooseLevelByTyping("0");
    ExpectThinDictionaryNotice();
    m_answers.Dialog(kMainCaption, [this](QWidget* window) {
        ModalAnswerer::ChooseMenuItem(window, ID_GAME_EXIT);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(Game().m_game.m_inProgress);
        // This time the answer is Yes and the window closes, so nothing of the game is read after
        // this line.
        ModalAnswerer::ChooseMenuItem(window, ID_GAME_EXIT);
    });
    ExpectQuitQuestion(QMessageBox::No);
    ExpectQuitQuestion(QMessageBox::Yes);
    RunGame();
}

TEST_F(GameWindowTest, ExitWithoutARunningGameClosesWithoutAQuestion)
{
    ChooseLevelByTyping("9");
    // Escape in the word dialog is the way to reach the main window with no game in progress.
    m_answers.Dialog(kWordCaption, [](QWidget* window) { ModalAnswerer::Press(window, Qt::Key_Escape); });
    m_answers.Dialog(kMainCaption, [this](QWidget* window) {
        EXPECT_FALSE(Game().m_game.m_inProgress);
        ModalAnswerer::ChooseMenuItem(window, ID_GAME_EXIT);
    });
    // No quit question was queued, so one that opened here would have no step meant for it.
    RunGame();
}

// Exit from the menu asks first during a game; these two ways out do not, so no question is queued
// for them.
TEST_F(GameWindowTest, EscapeAndTheCloseBoxEndADuringGameAtOnceWithoutAQuestion)
{
    const std::function<void(QWidget*)> ways[] = {
        [](QWidget* window) { ModalAnswerer::Press(window, Qt::Key_Escape); },
        [](QWidget* window) { window->close(); },
    };
    // Both rounds use the same application object, so InitInstance must also work a second time
    // after the first main window has gone. The second round finds the level file left by the
    // first.
    for (const auto& way : ways) {
        ChooseLevelByTyping("0");
        ExpectThinDictionaryNotice();
        m_answers.Dialog(kMainCaption, [this, way](QWidget* window) {
            EXPECT_TRUE(Game().m_game.m_inProgress);
            way(window);
        });
        RunGame();
    }
}

TEST_F(GameWindowTest, SystemMenuEndsWithASeparatorAndTheAboutItem)
{
    ChooseLevelByTyping("0");
    ExpectThinDictionaryNotice();
    m_answers.Dialog(kMainCaption, [this](QWidget* window) {
        CMenu* menu = Game().GetSystemMenu(FALSE);
        ASSERT_NE(menu, nullptr);
        // Positions count from 0, so the last item is at count - 1 and the separator before it at
        // count - 2. The check for at least two items keeps both from going negative.
        const int count = menu->GetMenuItemCount();
        ASSERT_GE(count, 2);
        EXPECT_EQ(menu->GetMenuItemID(count - 2), 0u) << "a separator";
        EXPECT_EQ(menu->GetMenuString(count - 1), "&About Lexigrid...");
        EXPECT_EQ(menu->GetMenuItemID(count - 1), static_cast<UINT>(ID_SYSMENU_ABOUT));

        const CString secret = Game().m_game.m_secret;
        auto* popup = window->findChild<QMenu*>(QStringLiteral("SystemMenu"));
        ASSERT_NE(popup, nullptr);
        ModalAnswerer::Press(window, Qt::Key_Space, Qt::AltModifier);
        // The popup may appear only after further events, so the test lets them run for a while
        // instead of looking once.
        ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }));
        ModalAnswerer::Screenshot(popup, "main_window_system_menu");
        // A real click in the middle of the last entry. It opens the About box, and the step
        // queued below closes that before the checks that follow.
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(popup->actions().last()).center());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Game().m_game.m_secret, secret);
        EXPECT_TRUE(Game().m_game.m_inProgress);
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    m_answers.Dialog("About Lexigrid", [](QWidget* about) { ModalAnswerer::Press(about, Qt::Key_Escape); });
    RunGame();
}

// One row of the menu test: a name for the test, the command to choose and the caption of the
// dialog that must open.
struct DialogCommand {
    const char* name;
    unsigned command;
    const char* caption;
};

// Adds the row to the window fixture, so the parameterised test keeps RunGame and the queued
// answers.
class DialogCommandTest : public GameWindowTest, public ::testing::WithParamInterface<DialogCommand> {};

TEST_P(DialogCommandTest, RunsItsDialogAndLeavesTheRunningGameAsItWas)
{
    const DialogCommand command = GetParam();
    ChooseLevelByTyping("0");
    ExpectThinDictionaryNotice();
    m_answers.Dialog(kMainCaption, [this, command](QWidget* window) {
        ModalAnswerer::Type(window, "ab");
        // The guess goes straight to the game state and not through the field. That gives the
        // state a guess to preserve while the typed ab stays where it is.
        ASSERT_EQ(Game().m_game.SubmitGuess("qqq"), GR_CONTINUE) << "no built-in word is qqq";
        // The direct call has bypassed the window, so the window is told to paint itself anew.
        Game().InvalidateRect(nullptr, TRUE);
        // A copy of the whole state, so the members compared below are those from before the
        // command.
        const CGameState before = Game().m_game;
        ModalAnswerer::ChooseMenuItem(window, command.command);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Game().m_game.m_secret, before.m_secret);
        EXPECT_EQ(Game().m_game.m_guessCount, before.m_guessCount);
        EXPECT_EQ(Game().m_game.m_score, before.m_score);
        EXPECT_TRUE(Game().m_game.m_inProgress);
        EXPECT_EQ(Field(window, IDC_GUESS)->text(), "ab");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    m_answers.Dialog(command.caption, [](QWidget* dialog) { ModalAnswerer::Press(dialog, Qt::Key_Escape); });
    RunGame();
}

// Each caption must be the exact title of the dialog its command opens, since the step waits for a
// window by that title.
INSTANTIATE_TEST_SUITE_P(
    Menu, DialogCommandTest,
    ::testing::Values(DialogCommand{"About", ID_HELP_ABOUT, "About Lexigrid"},
                      DialogCommand{"Rules", ID_HELP_RULES, "Lexigrid: Rules"},
                      DialogCommand{"AddWord", ID_DICTIONARY_ADDWORD, "Dictionary: Add Word"},
                      DialogCommand{"DeleteWord", ID_DICTIONARY_DELETEWORD, "Dictionary: Delete Word"},
                      DialogCommand{"ImportWordList", ID_DICTIONARY_IMPORTWORDLIST, "Import Word List"}),
    RowName());

TEST_F(GameWindowTest, TheMainWindowShowsTheProgramIconAtEveryWindowIconSize)
{
    ChooseLevelByTyping("0");
    ExpectThinDictionaryNotice();
    m_answers.Dialog(kMainCaption, [](QWidget* window) {
        HICON icon = PictureImages::LoadIcon(IDR_MAINFRAME);
        ASSERT_NE(icon, nullptr);
        for (int size : { 16, 24, 32, 48, 64 }) {
            // The exact size must be present in the icon, because QIcon would otherwise give a
            // pixmap made from another size.
            ASSERT_TRUE(window->windowIcon().availableSizes().contains(QSize(size, size))) << size << " px";
            // QImage counts images of different formats as unequal, so the pixmap is converted
            // before the pixels are compared.
            EXPECT_EQ(window->windowIcon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                      PictureImages::IconAtSize(icon, size))
                << size << " px";
        }
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    RunGame();
}

TEST_F(GameWindowTest, AWordAddedFromTheMenuIsStoredAndListedForDeletion)
{
    ChooseLevelByTyping("0");
    ExpectThinDictionaryNotice();
    m_answers.Dialog(kMainCaption, [](QWidget* window) {
        // The three steps for adding the word run inside this call, so the word is stored before
        // the delete dialog opens.
        ModalAnswerer::ChooseMenuItem(window, ID_DICTIONARY_ADDWORD);
        ModalAnswerer::ChooseMenuItem(window, ID_DICTIONARY_DELETEWORD);
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    m_answers.Dialog("Dictionary: Add Word", [](QWidget* add) {
        ModalAnswerer::Type(add, "Lynx");
        ModalAnswerer::Press(add, Qt::Key_Return);
    });
    m_answers.MessageBox("Confirm", "Are you sure to add the word: \"Lynx\" to the current dictionary?",
                         QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // The add dialog stays open after a word is confirmed, so it needs a second step to check the
    // field and leave.
    m_answers.Dialog("Dictionary: Add Word", [](QWidget* add) {
        EXPECT_EQ(Field(add, IDC_NEW_WORD)->text(), "") << "the field empties for the next word";
        ModalAnswerer::Press(add, Qt::Key_Escape);
    });
    m_answers.Dialog("Dictionary: Delete Word", [](QWidget* remove) {
        auto* list = ModalAnswerer::Control<QComboBox>(remove, IDC_STORED_WORDS);
        ASSERT_NE(list, nullptr);
        // The private dictionary held no words before, so Lynx is the first entry. findText would
        // give -1 if it were missing.
        EXPECT_EQ(list->findText("Lynx"), 0);
        ModalAnswerer::Press(remove, Qt::Key_Escape);
    });
    RunGame();
    // A new dictionary object, made after the program has ended, finds the word, so it was stored
    // and not just listed. Being the first of its kind, it has slot 1.
    EXPECT_EQ(CWordDictionary().FindSlot("Lynx"), 1);
}

TEST_F(GameWindowTest, HiddenGuessFieldTakesTheTypingUpToSevenCharacters)
{
    ChooseLevelByTyping("0");
    ExpectThinDictionaryNotice();
    m_answers.Dialog(kMainCaption, [this](QWidget* window) {
        QLineEdit* guess = Field(window, IDC_GUESS);
        ModalAnswerer::Type(window, "abcdefghij");
        // Ten letters are typed and the last three are refused; the first seven stay as they were.
        EXPECT_EQ(guess->text(), "abcdefg");
        ModalAnswerer::Press(window, Qt::Key_Backspace);
        // UpdateData(TRUE) copies the field into m_guess, so the member follows the Backspace only
        // from here on.
        EXPECT_TRUE(Game().UpdateData(TRUE));
        EXPECT_EQ(Game().m_guess, "abcdef");
        ModalAnswerer::Press(window, Qt::Key_Tab);
        // Six letters are in the field and one more would fit. Without the selection made by Tab,
        // the result would be abcdefx and not xy.
        ModalAnswerer::Type(window, "xy");
        EXPECT_EQ(guess->text(), "xy") << "Tab keeps the focus on the only tab stop and selects its text";
        ModalAnswerer::Screenshot(window, "main_window_typing");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    RunGame();
}

} // namespace
