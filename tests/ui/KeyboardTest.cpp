// The main window's keyboard as a player uses it, with keys and clicks through the window system:
// a menu gives the keys back to the guess however it closes, and the shortcuts of the menu
// commands do what their items do.
#include "BoardPicture.h"
#include "PlayTestFixture.h"
#include "PlayerKeys.h"
#include "RowName.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <utility>
#include <vector>

namespace {

using RowPrinting::operator<<;
using Steps = std::function<void(QWidget* window)>;

QMenuBar* MenuBar(QWidget* window)
{
    // The result is null when the window has no menu bar; the callers use it without a check.
    return window->findChild<QMenuBar*>();
}

// Presses keys one after another, such as {Alt+H, R}.
Steps Pressing(const std::vector<QKeyCombination>& keys)
{
    // The keys are captured by value because the returned function runs later, when the argument
    // of Pressing is gone.
    return [keys](QWidget* window) {
        for (const QKeyCombination key : keys)
            PlayerKeys::Press(window, key.key(), key.keyboardModifiers());
    };
}

// Opens a drop-down with a click on its title.
void ClickTitle(QWidget* window, const QString& title)
{
    // The title is compared with the action's raw text, so the ampersand of the mnemonic belongs
    // to it, as in "&Game". A title that matches nothing clicks nothing, and the caller finds out
    // because no menu opens.
    QMenuBar* bar = MenuBar(window);
    for (QAction* action : bar->actions())
        if (action->text() == title)
            PlayerKeys::Click(window, bar, bar->actionGeometry(action).center());
}

// Clicks an item of an open drop-down.
void ClickItem(const QString& dropDown, const QString& text)
{
    // qobject_cast gives null both for no popup and for a popup that is not a menu, so one
    // assertion covers these cases and the wrong drop-down. A failed assertion leaves this
    // function only; the calling lambda goes on.
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(popup && popup->objectName() == dropDown) << "the drop-down is not open";
    for (QAction* action : popup->actions())
        if (action->text() == text)
            PlayerKeys::Click(popup, popup, popup->actionGeometry(action).center());
}

// True while the menu takes the keys: a drop-down is open, or the bar waits for a mnemonic.
bool MenuHasTheKeys(QWidget* window)
{
    // The two halves are needed because the bar can hold the focus with no drop-down open, as
    // after Alt alone.
    return QApplication::activePopupWidget() != nullptr || QApplication::focusWidget() == MenuBar(window);
}

class KeyboardTest : public PlayTestFixture {
protected:
    // A guess typed and entered is judged: it fills the next row, and the game goes on.
    void ExpectGuessJudged(QWidget* window, const QString& guess = QStringLiteral("pig"))
    {
        // The count before the guess is also the index of the row it will fill: with two guesses
        // made, the third goes to m_history[2]. The guess must be a wrong one and a row must be
        // free, or the game would end and the last check fail.
        const int row = Game().m_game.m_guessCount;
        PlayerKeys::Type(window, guess);
        PlayerKeys::Press(window, Qt::Key_Return);
        ASSERT_EQ(Game().m_game.m_guessCount, row + 1) << "the guess was not entered";
        EXPECT_EQ(Game().m_game.m_history[row], CString(guess.toLatin1().constData()));
        // Rows are stacked upwards in steps of 30: row 0 is probed at y 275, row 1 at 245, row 2
        // at 215. An empty row leaves this square of 20 x 20 in the plain board colour.
        EXPECT_FALSE(BoardPicture(window).IsFilledWith(QRect(95, 275 - 30 * row, 20, 20), kBoardColour))
            << "the row shows the guess";
        EXPECT_TRUE(Game().m_game.m_inProgress);
    }
};

// One way to open a menu, paired with one way to close it. Both steps get the main window.
struct MenuClosing {
    const char* name;
    Steps open;
    Steps close;
};

class MenuClosingTest : public KeyboardTest, public ::testing::WithParamInterface<MenuClosing> {};

TEST_P(MenuClosingTest, GivesTheKeysBackToTheGuessAtOnce)
{
    const MenuClosing way = GetParam();
    // PlayAgainst only queues the level, the word and these moves. Nothing runs before RunProgram,
    // so the lambda carries its own copy of the row.
    PlayAgainst("Cat", [this, way](QWidget* window) {
        way.open(window);
        // Opening may need a turn of the event loop, so it is waited for. Closing is checked below
        // without a wait, since a key typed straight afterwards must already reach the guess.
        ASSERT_TRUE(QTest::qWaitFor([window] { return MenuHasTheKeys(window); })) << "the menu did not open";
        way.close(window);
        EXPECT_FALSE(MenuHasTheKeys(window)) << "the menu still takes the keys";
        ExpectGuessJudged(window);
        // With no menu open, Escape closes the main window. Without it RunProgram would not come
        // back.
        PlayerKeys::Press(window, Qt::Key_Escape);
    });
    RunProgram();
}

const Steps kEscape = Pressing({Qt::Key_Escape});
// The point is counted from the corner of the client area, not of the main window.
const Steps kClickOnTheBoard = [](QWidget* window) {
    PlayerKeys::Click(window, window->findChild<QWidget*>(QStringLiteral("ClientArea")), QPoint(150, 150));
};

// Eight rows close the menu with Escape and two with a click on the board. The openings cover the
// four drop-downs, the bar by itself and the system menu, by key and by mouse.
INSTANTIATE_TEST_SUITE_P(
    Ways, MenuClosingTest,
    ::testing::Values(
        MenuClosing{"AltG_Escape", Pressing({Qt::ALT | Qt::Key_G}), kEscape},
        MenuClosing{"AltC_Escape", Pressing({Qt::ALT | Qt::Key_C}), kEscape},
        MenuClosing{"AltD_Escape", Pressing({Qt::ALT | Qt::Key_D}), kEscape},
        MenuClosing{"AltH_Escape", Pressing({Qt::ALT | Qt::Key_H}), kEscape},
        MenuClosing{"F10_Escape", Pressing({Qt::Key_F10}), kEscape},
        MenuClosing{"AltAlone_Escape", Pressing({Qt::Key_Alt}), kEscape},
        MenuClosing{"SystemMenu_Escape", Pressing({Qt::ALT | Qt::Key_Space}), kEscape},
        MenuClosing{"ClickOnTitle_Escape", [](QWidget* w) { ClickTitle(w, "&Game"); }, kEscape},
        MenuClosing{"AltG_ClickElsewhere", Pressing({Qt::ALT | Qt::Key_G}), kClickOnTheBoard},
        MenuClosing{"ClickOnTitle_ClickElsewhere", [](QWidget* w) { ClickTitle(w, "&Dictionary"); }, kClickOnTheBoard}),
    RowName());

// A way to choose a menu item, with the caption by which the window it opens is recognised.
struct ChosenItem {
    const char* name;
    Steps choose;
    const char* caption; // of the window the item opens, which Escape closes
};

class ChosenItemTest : public KeyboardTest, public ::testing::WithParamInterface<ChosenItem> {};

TEST_P(ChosenItemTest, GivesTheKeysBackToTheGuessWhenItsWindowCloses)
{
    const ChosenItem item = GetParam();
    PlayAgainst("Cat", [this, item](QWidget* window) {
        // The item's window opens and is closed again by its queued answer during this call, so
        // the focus can be checked right after it without a wait.
        item.choose(window);
        EXPECT_FALSE(MenuHasTheKeys(window));
        ExpectGuessJudged(window);
        PlayerKeys::Press(window, Qt::Key_Escape);
    });
    // Queued after PlayAgainst because the main window comes first and the item's window opens
    // while the moves are running.
    m_answers.Dialog(item.caption, [](QWidget* opened) { PlayerKeys::Press(opened, Qt::Key_Escape); });
    RunProgram();
}

// The second key is the mnemonic inside the opened drop-down, so the same letter means different
// items: A after Alt+D is "&Add Word", A after Alt+C is "No. of &Alphabets".
INSTANTIATE_TEST_SUITE_P(
    Items, ChosenItemTest,
    ::testing::Values(
        ChosenItem{"RulesByKeys", Pressing({Qt::ALT | Qt::Key_H, Qt::Key_R}), "Lexigrid: Rules"},
        ChosenItem{"AddWordByKeys", Pressing({Qt::ALT | Qt::Key_D, Qt::Key_A}), "Dictionary: Add Word"},
        ChosenItem{"StatisticsByKeys", Pressing({Qt::ALT | Qt::Key_G, Qt::Key_S}), "Statistics"},
        ChosenItem{"ClueQuestionByKeys", Pressing({Qt::ALT | Qt::Key_C, Qt::Key_A}), "Confirm: Clue"},
        ChosenItem{"DifficultyLevelByMouse",
                   [](QWidget* w) {
                       // The title has to be clicked first, because ClickItem looks for its item
                       // in the popup that is open at that moment.
                       ClickTitle(w, "&Game");
                       ClickItem("Game", "Difficulty &Level");
                   },
                   "Choose Difficulty Level"}),
    RowName());

// Only a button takes the keys with a click: after a click on the score box, a label or the
// board, what the player types is the next guess.
TEST_F(KeyboardTest, AClickOnTheWindowOutsideAButtonLeavesTheKeysWithTheGuess)
{
    PlayAgainst("Cat", [this](QWidget* window) {
        // Controls with an identifier carry it in decimal as their object name, which is how the
        // score box is found. The label is simply the first QLabel named "static".
        QWidget* const score = window->findChild<QWidget*>(QString::number(IDC_SCORE));
        QWidget* const status = window->findChild<QLabel*>(QStringLiteral("static"));
        QWidget* const board = window->findChild<QWidget*>(QStringLiteral("ClientArea"));
        ASSERT_TRUE(score && status && board);
        // The score box comes a second time, after the label and the board. Each click is followed
        // by the guess "pig", so the four rounds fill rows 0 to 3, and repeating a guess must be
        // accepted.
        const std::pair<const char*, QWidget*> clicked[] = {{"the score box", score},
                                                            {"a label", status},
                                                            {"the board", board},
                                                            {"the score box again", score}};
        for (const auto& [what, widget] : clicked) {
            // ExpectGuessJudged fails with the same text for every widget; the trace adds which
            // one had been clicked.
            SCOPED_TRACE(what);
            PlayerKeys::Click(window, widget, widget->rect().center());
            ExpectGuessJudged(window);
        }
        PlayerKeys::Press(window, Qt::Key_Escape);
    });
    RunProgram();
}

TEST_F(KeyboardTest, TheMenusKeepTheirItemsAndShowTheShortcutsBesideThem)
{
    PlayAgainst("Cat", [](QWidget* window) {
        // The menus are flattened into one list, so an item that moves to another place fails the
        // comparison. A separator becomes "-", and an item without a shortcut keeps the joining
        // space at its end, as in "&Best Scores ".
        QStringList items;
        for (QAction* title : MenuBar(window)->actions())
            for (QAction* item : title->menu()->actions())
                items << (item->isSeparator()
                              ? QStringLiteral("-")
                              : item->text() + QLatin1Char(' ') + item->shortcut().toString(QKeySequence::NativeText));
        EXPECT_EQ(items, (QStringList{"&New Ctrl+N", "&Best Scores ", "&Statistics ", "-", "Difficulty &Level ", "-", "E&xit Ctrl+Q",
                                      "No. of &Alphabets ", "&Check Alphabet ", "&Add Word ", "&Delete Word ",
                                      "&Import Word List... ", "&About ", "&Rules F1"}));
        PlayerKeys::Press(window, Qt::Key_G, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        ModalAnswerer::Screenshot(QApplication::activePopupWidget(), "main_window_game_menu");
        PlayerKeys::Press(window, Qt::Key_Escape); // leaves the menu
        PlayerKeys::Press(window, Qt::Key_Escape); // ends the program
    });
    RunProgram();
}

TEST_F(KeyboardTest, CtrlNAsksAsNewDoesAndYesStartsTheNextGame)
{
    PlayAgainst("Cat", [this](QWidget* window) {
        // One guess is made first so that the count of 1 can tell a game that was kept from a new
        // one, which starts at 0.
        ExpectGuessJudged(window, "Nag");
        PlayerKeys::Press(window, Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(Game().m_game.m_guessCount, 1) << "No leaves the game as it was";
        // This key press returns only after the question and the word dialog have been answered,
        // so the new secret is in place on the next line.
        PlayerKeys::Press(window, Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(Game().m_game.m_secret, "Dog");
        EXPECT_EQ(Game().m_game.m_guessCount, 0);
        ExpectGuessJudged(window);
        PlayerKeys::Press(window, Qt::Key_Escape);
    });
    // The answers are used in the order they are queued: No for the first Ctrl+N, Yes for the
    // second, then the new word. No level dialog is queued, since the next game is expected to
    // keep level 9 and ask only for the word.
    m_answers.MessageBox("Confirm: Exit", "Are you sure you want to start a new game?", QMessageBox::Critical,
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    m_answers.MessageBox("Confirm: Exit", "Are you sure you want to start a new game?", QMessageBox::Critical,
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    m_answers.Dialog(kWordCaption, [](QWidget* window) {
        PlayerKeys::Type(window, "Dog");
        PlayerKeys::Press(window, Qt::Key_Return);
    });
    RunProgram();
}

TEST_F(KeyboardTest, CtrlQAsksAsExitDoesAndYesEndsTheProgram)
{
    PlayAgainst("Cat", [this](QWidget* window) {
        PlayerKeys::Press(window, Qt::Key_Q, Qt::ControlModifier);
        ASSERT_TRUE(window->isVisible()) << "No keeps the game";
        // A guess after No shows that the game still runs and that the closed question gave the
        // keys back. It has four letters against a secret of three, which must be accepted.
        ExpectGuessJudged(window, "Quit");
        PlayerKeys::Press(window, Qt::Key_Q, Qt::ControlModifier);
        // Yes has closed the window already, so these moves need no Escape at their end.
        EXPECT_FALSE(window->isVisible());
    });
    // The order matters: No answers the first Ctrl+Q and Yes the second.
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes})
        m_answers.MessageBox("Confirm: Exit", "Are you sure you want to quit?", QMessageBox::Critical,
                             QMessageBox::Yes | QMessageBox::No, answer);
    RunProgram();
}

TEST_F(KeyboardTest, F1ShowsTheRulesEachTimeAndTheGameGoesOn)
{
    PlayAgainst("Cat", [this](QWidget* window) {
        PlayerKeys::Press(window, Qt::Key_F1);
        ExpectGuessJudged(window);
        PlayerKeys::Press(window, Qt::Key_F1); // the main window is active again once the rules close
        ExpectGuessJudged(window, "tap");
        PlayerKeys::Press(window, Qt::Key_Escape);
    });
    // One answer for each F1. If the second press did not open the rules, a step would be left
    // over and RunProgram would report it.
    for (int shown = 0; shown < 2; ++shown)
        m_answers.Dialog("Lexigrid: Rules", [](QWidget* rules) { PlayerKeys::Press(rules, Qt::Key_Escape); });
    RunProgram();
}

} // namespace
