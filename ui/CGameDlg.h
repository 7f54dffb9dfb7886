// The main game window: the menu, the hidden guess field with its hidden default button, the
// score box and the labels of the board; every command of the game arrives here.
#pragma once

#include "CBoardPainter.h"
#include "CDialog.h"
#include "CGameState.h"

class CGameDlg : public CDialog {
public:
    explicit CGameDlg(CWnd* pParent = nullptr);

    CString m_guess;      // the hidden guess field, at most 7 characters
    float m_scoreShown;   // the number in the score box
    CGameState m_game;
    HICON m_hIcon;

    // The board in words, for screen readers (see BoardDescription.h).
    BOOL GetAccessibleClient(ACCESSIBLECLIENT& client) const override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    const MessageMap& GetMessageMap() const override;

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnDestroy();
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnEnter();
    void OnNew();
    void OnCheckAlphabet();
    void OnBestScores();
    void OnStatistics();
    void OnDifficultyLevel();
    void OnNoOfAlphabets();
    void OnExit();
    void OnAbout();
    void OnRules();
    void OnUpdateGuess();
    void OnAddWord();
    void OnDeleteWord();
    void OnImportWordList();
    // Offers the score of the game just ended to the table of the best scores.
    void RecordHighScore();
    // Counts the game just ended in the statistics of the level it was played at.
    void RecordStatistics();

private:
    void AppendAboutToSystemMenu();
    // Runs the level dialog and stores what it gives, 0 in place of a level out of range.
    void ChooseLevel();
    // The word of the second player, or the computer's draw; empty when none was given.
    CString ChooseSecretWord();

    void PaintMinimized();
    void PaintBoard();
    CBoardPainter::Contrast BoardContrast() const;
    // The typing row's letters from the guess field, which has just changed.
    void ReadGuessField();
    void ShowScore();
    // How to play and the score, for a reader that stands on the hidden guess field.
    void DescribeGuessField();
    void AcceptNextGuess();
    void AnnounceWin();
    void AnnounceLoss();
    void ShowFinalScore();
    void EndGame();

    bool m_highContrast = false; // read once at start: the board keeps one look for the whole run
    // The level the game on the board was started at: a level chosen during a game counts from
    // the next one.
    int m_playedLevel = LOWEST_LEVEL;
};
