// Whole games in the main window: the secret comes from the second player's dialog at level 9,
// guesses are typed and entered with real keys, and the end-of-game windows are expected in the
// order they come.
#pragma once

#include "CHighScoreTable.h"
#include "GameTestFixture.h"
#include "resource.h"

#include <functional>
#include <utility>

inline const QColor kBoardColour(0, 220, 220);
inline const QColor kRedBar(255, 0, 0);
inline const QColor kWhiteBar(255, 255, 255);

class PlayTestFixture : public GameTestFixture {
protected:
    using Moves = std::function<void(QWidget* window)>;

    // Runs the program from start to end; the expected windows answer everything in between.
    void RunProgram()
    {
        EXPECT_FALSE(m_app.InitInstance());
        EXPECT_TRUE(m_answers.AllAnswered()) << m_answers.StepsLeft() << " windows were not answered";
    }

    // The second player types the secret; the main window then runs the moves.
    void PlayAgainst(const QString& secret, Moves moves)
    {
        ChooseLevelByTyping("9");
        m_answers.Dialog(kWordCaption, [secret](QWidget* window) {
            ModalAnswerer::Type(window, secret);
            ModalAnswerer::Press(window, Qt::Key_Return);
        });
        m_answers.Dialog(kMainCaption, std::move(moves));
    }

    static void Guess(QWidget* window, const QString& text)
    {
        ModalAnswerer::Type(window, text);
        ModalAnswerer::Press(window, Qt::Key_Return);
    }

    static QString ScoreShown(QWidget* window) { return Field(window, IDC_SCORE)->text(); }

    void ExpectWin(const QString& announced)
    {
        m_answers.MessageBox("You Win", "Correct! You Win!\nYour Score: " + announced, QMessageBox::Warning,
                             QMessageBox::Ok, QMessageBox::Ok);
    }

    void ExpectLoss(const QString& secret)
    {
        m_answers.MessageBox("You Lose", "      You Missed. \n The Answer is: " + secret, QMessageBox::Warning,
                             QMessageBox::Ok, QMessageBox::Ok);
    }

    void ExpectNameTyped(const QString& name)
    {
        m_answers.Dialog("High Score!", [name](QWidget* window) {
            ModalAnswerer::Type(window, name);
            ModalAnswerer::Press(window, Qt::Key_Return);
        });
    }

    void ExpectNameEscaped()
    {
        m_answers.Dialog("High Score!", [](QWidget* window) {
            ModalAnswerer::Type(window, "Bob");
            ModalAnswerer::Press(window, Qt::Key_Escape);
        });
    }

    // The Best Scores dialog has no caption.
    void ExpectBestScores(Moves look)
    {
        m_answers.Dialog("Best Scores", [look](QWidget* window) {
            look(window);
            ModalAnswerer::Press(window, Qt::Key_Return);
        });
    }

    static void ExpectTopRow(QWidget* bestScores, const QString& name, const QString& score)
    {
        EXPECT_EQ(Field(bestScores, IDC_BEST_NAME1)->text(), name);
        EXPECT_EQ(Field(bestScores, IDC_BEST_SCORE1)->text(), score);
    }

    static CHighScoreTable StoredTable()
    {
        CHighScoreTable table;
        table.Load();
        return table;
    }
};
