// The two clues of the Clue menu: what they answer, what they cost and when they do nothing.
#include "PlayTestFixture.h"

#include <QPushButton>
#include <QTest>

namespace {

const QString kCheckCaption = QStringLiteral("Clue: Check Alphabet");

// The Expect helpers only queue answers, and the Buy helpers choose the menu items that use them
// up. A test queues its answers before RunProgram, in the order in which the boxes will open.
class ClueTest : public PlayTestFixture {
protected:
    // A Yes has to be followed by ExpectNumberAnswer, because the count is then shown. After a No
    // nothing more opens.
    void ExpectNumberQuestion(QMessageBox::StandardButton answer)
    {
        m_answers.MessageBox("Confirm: Clue", "5 points will be deducted.\nDo you want to continue?",
                             QMessageBox::Critical, QMessageBox::Yes | QMessageBox::No, answer);
    }

    void ExpectNumberAnswer(int letters)
    {
        m_answers.MessageBox("Clue", QStringLiteral("There are %1 alphabets in the word.").arg(letters),
                             QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok);
    }

    // One bought letter check opens two windows, the dialog and then the result. The answer text
    // starts with its own blank, as it is joined straight onto the letter.
    void ExpectLetterChecked(const QString& letter, const QString& answer)
    {
        // The letter is captured by value: the script runs later, inside RunProgram, when this
        // function's parameters are gone.
        m_answers.Dialog(kCheckCaption, [letter](QWidget* window) {
            ModalAnswerer::Type(window, letter);
            ModalAnswerer::Press(window, Qt::Key_Return);
        });
        m_answers.MessageBox("Clue", "The alphabet " + letter + answer, QMessageBox::Warning, QMessageBox::Ok,
                             QMessageBox::Ok);
    }

    void ExpectRefusal()
    {
        m_answers.MessageBox("Error", "Please enter an Alphabet.", QMessageBox::Critical, QMessageBox::Ok,
                             QMessageBox::Ok);
    }

    // Static, so that scripts without a capture can call them.
    static void BuyNumber(QWidget* window) { ModalAnswerer::ChooseMenuItem(window, ID_CLUE_NOOFALPHABETS); }
    static void BuyLetter(QWidget* window) { ModalAnswerer::ChooseMenuItem(window, ID_CLUE_CHECKALPHABET); }
};

TEST_F(ClueTest, WithoutAGameNeitherClueShowsAnythingOrCosts)
{
    ChooseLevelByTyping("9");
    // Escape on the word dialog leaves the main window without a game, which the assertion below
    // confirms before any clue is tried.
    m_answers.Dialog(kWordCaption, [](QWidget* window) { ModalAnswerer::Press(window, Qt::Key_Escape); });
    m_answers.Dialog(kMainCaption, [this](QWidget* window) {
        ASSERT_FALSE(Game().m_game.m_inProgress);
        // No answer is queued for these two choices, because neither may open a window.
        BuyNumber(window);
        BuyLetter(window);
        EXPECT_EQ(Game().m_game.m_score, 0.0f);
        EXPECT_EQ(ScoreShown(window), "0");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    RunProgram();
}

TEST_F(ClueTest, TheNumberOfLettersCostsNothingWhenDeclinedAndFiveEachTimeItIsBought)
{
    // The three purchases meet the queued answers No, Yes and Yes, so the score goes 0, -5, -10.
    // Only a Yes is followed by the count, 5 for "Lexis".
    PlayAgainst("Lexis", [](QWidget* window) {
        BuyNumber(window);
        EXPECT_EQ(ScoreShown(window), "0") << "declined";
        BuyNumber(window);
        EXPECT_EQ(ScoreShown(window), "-5");
        BuyNumber(window);
        EXPECT_EQ(ScoreShown(window), "-10");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    ExpectNumberQuestion(QMessageBox::No);
    ExpectNumberQuestion(QMessageBox::Yes);
    ExpectNumberAnswer(5);
    ExpectNumberQuestion(QMessageBox::Yes);
    ExpectNumberAnswer(5);
    RunProgram();
}

TEST_F(ClueTest, TheLetterCheckRefusesWhatIsNoLetterAndCancelEscapeAndCloseCostNothing)
{
    PlayAgainst("Cat", [](QWidget* window) {
        // Four openings use up the four dialogs queued below: one ended by Cancel, one by Escape,
        // one by its close box and one by Escape after a refusal.
        for (int attempt = 0; attempt < 4; ++attempt)
            BuyLetter(window);
        EXPECT_EQ(ScoreShown(window), "0");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    m_answers.Dialog(kCheckCaption, [](QWidget* window) {
        ModalAnswerer::Screenshot(window, "check_letter");
        ModalAnswerer::Press(window, Qt::Key_Return); // empty
        ModalAnswerer::Type(window, "5");
        ModalAnswerer::Press(window, Qt::Key_Return);
        EXPECT_EQ(Field(window, IDC_LETTER)->text(), "5") << "the field stays as it was";
        // The field holds one character, so the 5 has to go before the "a" of "ab" can be typed.
        ModalAnswerer::Press(window, Qt::Key_Backspace);
        ModalAnswerer::Type(window, "ab");
        EXPECT_EQ(Field(window, IDC_LETTER)->text(), "a") << "one character only";
        QTest::mouseClick(ModalAnswerer::Control<QPushButton>(window, IDCANCEL), Qt::LeftButton);
    });
    // One refusal for the empty field and one for the 5, both raised by the first dialog's script
    // and so queued before the second dialog.
    ExpectRefusal();
    ExpectRefusal();
    m_answers.Dialog(kCheckCaption, [](QWidget* window) {
        ModalAnswerer::Type(window, "c");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    m_answers.Dialog(kCheckCaption, [](QWidget* window) {
        ModalAnswerer::Type(window, "c");
        window->close();
    });
    m_answers.Dialog(kCheckCaption, [](QWidget* window) {
        ModalAnswerer::Type(window, "?");
        ModalAnswerer::Press(window, Qt::Key_Return);
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    ExpectRefusal();
    RunProgram();
}

TEST_F(ClueTest, TheLetterCheckFindsEitherCaseEchoesTheLetterAsTypedAndCostsSevenEachTime)
{
    // A miss costs as much as a hit: "c", "C" and "z" make 3 x 7 = 21. The capital C is found in
    // the lower-case word, yet the answer repeats it as a capital.
    PlayAgainst("cat", [](QWidget* window) {
        BuyLetter(window);
        EXPECT_EQ(ScoreShown(window), "-7");
        BuyLetter(window);
        BuyLetter(window);
        EXPECT_EQ(ScoreShown(window), "-21");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    ExpectLetterChecked("c", " is present in the word");
    ExpectLetterChecked("C", " is present in the word");
    ExpectLetterChecked("z", " is NOT present in the word");
    RunProgram();
}

TEST_F(ClueTest, AChargeSurvivesTheRecountOfTheNextRepaint)
{
    PlayAgainst("Cat", [this](QWidget* window) {
        Guess(window, "cab"); // two white bars
        // UpdateWindow paints at once, so the score on show is up to date before it is read.
        Game().UpdateWindow();
        EXPECT_EQ(ScoreShown(window), "2");
        BuyNumber(window);
        BuyLetter(window);
        // A null rectangle marks the whole window for painting. A recount from the bars alone
        // would bring back 2; the charges of 5 and 7 must stay, giving 2 - 12 = -10.
        Game().InvalidateRect(nullptr, TRUE);
        Game().UpdateWindow();
        EXPECT_EQ(ScoreShown(window), "-10");
        // "cot" has c and t in place, two more points, so -10 becomes -8.
        Guess(window, "cot");
        Game().UpdateWindow();
        EXPECT_EQ(ScoreShown(window), "-8");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    ExpectNumberQuestion(QMessageBox::Yes);
    ExpectNumberAnswer(3);
    ExpectLetterChecked("t", " is present in the word");
    RunProgram();
}

} // namespace
