// The board as a screen reader finds it: a list named "Board" in the main window's accessible
// tree, whose items speak the rows, the typing row, the score and where the game stands, and the
// events that make a reader speak a new row, a changed score and the end of a game.
#include "PlayTestFixture.h"
#include "ScreenReader.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QStringList>
#include <QTest>

#include <vector>

namespace {

// The search is depth first and starts with the node itself, so the first list of that name in
// child order wins. A null node counts as not found, which lets a caller pass on a missing child
// unchecked. The interfaces stay the property of Qt's accessibility cache: use them, don't delete
// them.
QAccessibleInterface* FindList(QAccessibleInterface* node, const QString& name)
{
    if (!node)
        return nullptr;
    if (node->role() == QAccessible::List && node->text(QAccessible::Name) == name)
        return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* found = FindList(node->child(i), name))
            return found;
    return nullptr;
}

QAccessibleInterface* Board(QWidget* window)
{
    return FindList(QAccessible::queryAccessibleInterface(window), "Board");
}

// The guess field is found by its object name, which is the number IDC_GUESS written out in
// decimal digits.
QAccessibleInterface* GuessField(QWidget* window)
{
    return QAccessible::queryAccessibleInterface(window->findChild<QWidget*>(QString::number(IDC_GUESS)));
}

// The trailing blank parts this text from the score that follows it in the field's description, as
// in "to guess it. Score: 0".
const QString kHowToPlay = QStringLiteral("Type a word of up to 7 letters and press Enter to guess it. ");

// A null list gives no names, so a comparison with the expected items fails instead of following
// the null pointer.
QStringList ItemNames(QAccessibleInterface* list)
{
    QStringList names;
    for (int i = 0; list && i < list->childCount(); ++i)
        names << list->child(i)->text(QAccessible::Name);
    return names;
}

// What the reader heard about the board's items, which are the children of a list.
std::vector<ScreenReader::Heard> OnTheList(const std::vector<ScreenReader::Heard>& heard)
{
    std::vector<ScreenReader::Heard> onTheList;
    for (const ScreenReader::Heard& event : heard)
        if (event.parentRole == QAccessible::List)
            onTheList.push_back(event);
    return onTheList;
}

bool Heard(const std::vector<ScreenReader::Heard>& heard, QAccessible::Event type, const QString& name)
{
    for (const ScreenReader::Heard& event : heard)
        if (event.type == type && event.name == name)
            return true;
    return false;
}

class BoardAccessibilityTest : public PlayTestFixture {
protected:
    // Events from outside the list, such as the focus on the guess field, are dropped here, so a
    // test that waits for "Guess" asks m_reader directly. The checks that something is not said
    // again count on Take leaving an empty record behind.
    std::vector<ScreenReader::Heard> TakeHeard() { return OnTheList(m_reader.Take()); }

    ScreenReader m_reader;
};

TEST_F(BoardAccessibilityTest, TheRowsOfAGameReadAsTheBoardShowsThem)
{
    PlayAgainst("Laps", [](QWidget* window) {
        QAccessibleInterface* board = Board(window);
        ASSERT_NE(board, nullptr) << "no list named Board in the main window";
        QTRY_COMPARE(ItemNames(board), QStringList({"Typing: ", "Score: 0", "Game running"}));

        Guess(window, "pen");
        Guess(window, "sail");
        Guess(window, "leap");
        ModalAnswerer::Type(window, "la");
        // A white is a letter in its place and counts 1, a red is a letter found elsewhere in the
        // word and counts a half. Against LAPS, PEN has a red P: 0.5. SAIL has a white A, with S
        // and L red: 2. LEAP has a white L, with A and P red: 2. Together that makes 4.5.
        QTRY_COMPARE(ItemNames(board), QStringList({"Guess 1: PEN, 0 white, 1 red", "Guess 2: SAIL, 1 white, 2 red",
                                                    "Guess 3: LEAP, 1 white, 2 red", "Typing: LA", "Score: 4.5",
                                                    "Game running"}));

        // The comparison above leaves the lambda when it fails, so here the list has six children
        // and the index stays within the six roles. The typing row counts as a list item like the
        // guesses.
        const QAccessible::Role roles[] = {QAccessible::ListItem, QAccessible::ListItem,   QAccessible::ListItem,
                                           QAccessible::ListItem, QAccessible::StaticText, QAccessible::StaticText};
        for (int i = 0; i < board->childCount(); ++i) {
            QAccessibleInterface* item = board->child(i);
            EXPECT_EQ(item->role(), roles[i]) << item->text(QAccessible::Name).toStdString();
            EXPECT_EQ(item->parent(), board);
            EXPECT_EQ(board->indexOfChild(item), i);
        }
        // Rows stand where they are drawn: the first guess at the bottom, the typing row above the last.
        const QRect first = board->child(0)->rect();
        const QRect typing = board->child(3)->rect();
        EXPECT_GT(first.top(), board->child(1)->rect().top());
        // bottom() is the last pixel line inside a rectangle, hence the + 1 for two rows that
        // touch. y grows downwards, so the lower of two rows has the greater top.
        EXPECT_EQ(typing.bottom() + 1, board->child(2)->rect().top());
        EXPECT_TRUE(board->rect().contains(first)) << "inside the client area";
        // rect() and childAt both use screen coordinates, so the centre needs no mapping.
        EXPECT_EQ(board->childAt(first.center().x(), first.center().y()), board->child(0));
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    RunProgram();
}

TEST_F(BoardAccessibilityTest, ANewRowTheScoreAndTheWinAreAnnounced)
{
    PlayAgainst("Red", [this](QWidget* window) {
        ASSERT_NE(Board(window), nullptr);
        ModalAnswerer::Type(window, "pe");
        QTRY_VERIFY(m_reader.HasHeard(QAccessible::NameChanged, "Typing: PE"));
        ModalAnswerer::Type(window, "n");
        ModalAnswerer::Press(window, Qt::Key_Return);
        // The wait is for the score because a repaint counts the bars into it, once the guess has
        // been entered; the events of the new row are looked up afterwards in the same record.
        QTRY_VERIFY(m_reader.HasHeard(QAccessible::NameChanged, "Score: 1"));
        std::vector<ScreenReader::Heard> heard = TakeHeard();
        EXPECT_TRUE(Heard(heard, QAccessible::ObjectCreated, "Guess 1: PEN, 1 white, 0 red"));
        EXPECT_TRUE(Heard(heard, QAccessible::Focus, "Guess 1: PEN, 1 white, 0 red")) << "a reader speaks the new row";
        EXPECT_TRUE(Heard(heard, QAccessible::NameChanged, "Typing: "));
        EXPECT_EQ(Game().m_game.m_guessCount, 1);

        // What did not change is not said again, however often the board repaints.
        Game().InvalidateRect(nullptr, TRUE);
        Game().UpdateWindow();
        // A letter typed and erased brings more repaints but changes neither the score nor the
        // first row.
        ModalAnswerer::Type(window, "x");
        ModalAnswerer::Press(window, Qt::Key_Backspace);
        heard = TakeHeard();
        EXPECT_FALSE(Heard(heard, QAccessible::NameChanged, "Score: 1"));
        EXPECT_FALSE(Heard(heard, QAccessible::ObjectCreated, "Guess 1: PEN, 1 white, 0 red"));

        Guess(window, "red");
        heard = TakeHeard();
        EXPECT_TRUE(Heard(heard, QAccessible::ObjectCreated, "Guess 2: RED, 3 white, 0 red"));
        EXPECT_TRUE(Heard(heard, QAccessible::NameChanged, "Game won"));
        // PEN gives 1 and RED 3, so the other 80 of the 84 points come with the win itself.
        EXPECT_TRUE(Heard(heard, QAccessible::NameChanged, "Score: 84")) << "the final score";
        EXPECT_TRUE(Heard(heard, QAccessible::ObjectDestroyed, "")) << "the typing row goes";
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    // These answers are set up before RunProgram, because the windows they belong to come up while
    // it runs.
    ExpectWin("84.");
    ExpectNameTyped("Ann");
    ExpectBestScores([](QWidget*) {});
    RunProgram();
}

// Whether or not the window has the keys yet when the guess comes, the reader hears the new row,
// and with it the score that the row brings.
TEST_F(BoardAccessibilityTest, ANewRowIsAnnouncedWithItsScoreWhereverTheKeysAre)
{
    PlayAgainst("Red", [this](QWidget* window) {
        ASSERT_NE(Board(window), nullptr);
        // There may be no focused widget, for instance when the window is not active, hence the
        // check. Either way the guess then starts without the keys.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        Guess(window, "pen");
        ASSERT_EQ(Game().m_game.m_guessCount, 1);
        EXPECT_TRUE(m_reader.HasHeard(QAccessible::Focus, "Guess 1: PEN, 1 white, 0 red"));
        // The description heard with the focus already has the new score, 1 for the E of PEN, and
        // not the 0 from before the guess.
        EXPECT_EQ(m_reader.FocusDescription("Guess 1: PEN, 1 white, 0 red"), "Score: 1");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    RunProgram();
}

// The keys stay with the hidden guess field, and so does the reader: when the window opens and
// whenever the window has the keys back, it stands on "Guess" and hears how to play and the score.
TEST_F(BoardAccessibilityTest, TheReaderStandsOnTheGuessWhenTheWindowOpensAndGetsTheKeysBack)
{
    PlayAgainst("Red", [this](QWidget* window) {
        QAccessibleInterface* guess = GuessField(window);
        ASSERT_NE(guess, nullptr);
        QTRY_VERIFY(m_reader.HasHeard(QAccessible::Focus, "Guess"));
        // The first check is what the reader was told when the focus came, the second what the
        // field answers when asked now; the two must agree.
        EXPECT_EQ(m_reader.FocusDescription("Guess"), kHowToPlay + "Score: 0");
        EXPECT_EQ(guess->text(QAccessible::Description), kHowToPlay + "Score: 0");
        EXPECT_TRUE(guess->state().focused);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(window)->focusChild(), guess);

        ModalAnswerer::ChooseMenuItem(window, ID_GAME_NEW); // answered No: the box has closed
        // The focus event from the opening of the window must go first, or the wait below would be
        // met by it at once.
        m_reader.Take();
        QTRY_VERIFY(m_reader.HasHeard(QAccessible::Focus, "Guess"));
        EXPECT_TRUE(guess->state().focused);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(window)->focusChild(), guess);
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    m_answers.MessageBox("Confirm: Exit", "Are you sure you want to start a new game?", QMessageBox::Critical,
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    RunProgram();
}

TEST_F(BoardAccessibilityTest, AfterAClueTheGuessFieldReadsTheNewScore)
{
    PlayAgainst("Red", [this](QWidget* window) {
        // Without this wait the score could drop before the reader first stands on the field, and
        // the test would not show that the clue brings a new reading.
        QTRY_VERIFY(m_reader.HasHeard(QAccessible::Focus, "Guess"));
        ModalAnswerer::ChooseMenuItem(window, ID_CLUE_NOOFALPHABETS);
        QTRY_COMPARE(m_reader.FocusDescription("Guess"), kHowToPlay + "Score: -5");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    // Yes takes the 5 points from a score of 0, which gives the -5 above; the second box then
    // tells that RED has 3 letters.
    m_answers.MessageBox("Confirm: Clue", "5 points will be deducted.\nDo you want to continue?", QMessageBox::Critical,
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    m_answers.MessageBox("Clue", "There are 3 alphabets in the word.", QMessageBox::NoIcon, QMessageBox::Ok,
                         QMessageBox::Ok);
    RunProgram();
}

// Nine guesses fill the board. The same word may be guessed again and takes a new row each time,
// so the score is 9 times 1. With no row left to type in there is no typing item, and the score
// follows the ninth row directly.
TEST_F(BoardAccessibilityTest, ALostGameKeepsItsRowsAndSaysSo)
{
    PlayAgainst("Red", [](QWidget* window) {
        QAccessibleInterface* board = Board(window);
        ASSERT_NE(board, nullptr);
        for (int i = 0; i < 9; ++i)
            Guess(window, "pen");
        QStringList expected;
        for (int row = 1; row <= 9; ++row)
            expected << QString("Guess %1: PEN, 1 white, 0 red").arg(row);
        expected << "Score: 9" << "Game lost";
        QTRY_COMPARE(ItemNames(board), expected);
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    ExpectLoss("Red");
    ExpectNameTyped("Ann");
    ExpectBestScores([](QWidget*) {});
    RunProgram();
}

TEST_F(BoardAccessibilityTest, AnAbandonedGameSaysSoAndTakesTheTypingRowAway)
{
    PlayAgainst("Red", [this](QWidget* window) {
        QAccessibleInterface* board = Board(window);
        ASSERT_NE(board, nullptr);
        Guess(window, "pen");
        // What PEN raised is dropped, so the events checked below come from abandoning the game.
        TakeHeard();
        // The second player gives no word: the old rows stay, counted against the word refused.
        ModalAnswerer::ChooseMenuItem(window, ID_GAME_NEW);
        const QStringList names = ItemNames(board);
        // Against RED this row had 1 white for its E; with that word gone nothing matches any
        // more.
        EXPECT_EQ(names.first(), "Guess 1: PEN, 0 white, 0 red");
        EXPECT_EQ(names.last(), "No game running");
        EXPECT_FALSE(names.join('|').contains("Typing")) << names.join('|').toStdString();
        const std::vector<ScreenReader::Heard> heard = TakeHeard();
        EXPECT_TRUE(Heard(heard, QAccessible::NameChanged, "No game running"));
        EXPECT_TRUE(Heard(heard, QAccessible::ObjectDestroyed, "")) << "the typing row goes";
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    m_answers.MessageBox("Confirm: Exit", "Are you sure you want to start a new game?", QMessageBox::Critical,
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // Yes to the box leads on to the word dialog, and Escape closes it without a word.
    m_answers.Dialog(kWordCaption, [](QWidget* window) { ModalAnswerer::Press(window, Qt::Key_Escape); });
    RunProgram();
}

} // namespace
