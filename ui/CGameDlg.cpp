/*
 * Runs a word-guessing game in one dialog: m_game holds the secret, the guesses and the score, and
 * the handlers here feed and show it. Enter passes the typed guess to SubmitGuess, whose result
 * leads to the next guess or through the win or loss message to the statistics and best scores.
 * RecountBars brings the score up to date, then ShowScore copies it to m_scoreShown, the score box
 * and the screen reader. UpdateData moves the guess field and the score box together, so m_guess
 * must hold what the field should show before a write.
 */
#include "CGameDlg.h"

#include "BoardDescription.h"
#include "CAboutDlg.h"
#include "CAddWordDlg.h"
#include "CBestScoresDlg.h"
#include "CBoardPainter.h"
#include "CCheckLetterDlg.h"
#include "CClientDC.h"
#include "CDeleteWordDlg.h"
#include "CImportWordListDlg.h"
#include "CEnterWordDlg.h"
#include "CHighScoreDlg.h"
#include "CHighScoreTable.h"
#include "CLevelDlg.h"
#include "CLevelStatistics.h"
#include "CMenu.h"
#include "CPaintDC.h"
#include "CResourceTable.h"
#include "CRulesDlg.h"
#include "CSecretPicker.h"
#include "CStatisticsDlg.h"
#include "CStatisticsTable.h"
#include "CWinApp.h"
#include "DataExchange.h"
#include "DisplaySetting.h"
#include "GuessBars.h"
#include "LevelSetting.h"
#include "SaveFailureMessage.h"
#include "ResourceText.h"
#include "ScoreText.h"
#include "resource.h"

#include <cstdio>
#include <string>

CGameDlg::CGameDlg(CWnd* pParent) : CDialog(IDD_LEXIGRID_DIALOG, pParent), m_scoreShown(0.0f)
{
    CWinApp* app = AfxGetApp();
    m_hIcon = app ? app->LoadIcon(IDR_MAINFRAME) : nullptr;
}

void CGameDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_GUESS, m_guess);
    DDV_MaxChars(pDX, m_guess, CGameState::MAX_SECRET_LENGTH);
    DDX_Text(pDX, IDC_SCORE, m_scoreShown);
}

const MessageMap& CGameDlg::GetMessageMap() const
{
    static const MessageMap map = {
        MapMessage(WM_SYSCOMMAND, &CGameDlg::OnSysCommand),
        MapMessage(WM_DESTROY, &CGameDlg::OnDestroy),
        MapMessage(WM_PAINT, &CGameDlg::OnPaint),
        MapMessage(WM_QUERYDRAGICON, &CGameDlg::OnQueryDragIcon),
        MapCommand(IDC_ENTER, &CGameDlg::OnEnter),
        MapCommand(ID_GAME_NEW, &CGameDlg::OnNew),
        MapCommand(ID_CLUE_CHECKALPHABET, &CGameDlg::OnCheckAlphabet),
        MapCommand(ID_GAME_BESTSCORES, &CGameDlg::OnBestScores),
        MapCommand(ID_GAME_DIFFICULTYLEVEL, &CGameDlg::OnDifficultyLevel),
        MapCommand(ID_CLUE_NOOFALPHABETS, &CGameDlg::OnNoOfAlphabets),
        MapCommand(ID_GAME_EXIT, &CGameDlg::OnExit),
        MapCommand(ID_HELP_ABOUT, &CGameDlg::OnAbout),
        MapCommand(ID_HELP_RULES, &CGameDlg::OnRules),
        MapNotification(EN_UPDATE, IDC_GUESS, &CGameDlg::OnUpdateGuess),
        MapCommand(ID_DICTIONARY_ADDWORD, &CGameDlg::OnAddWord),
        MapCommand(ID_DICTIONARY_DELETEWORD, &CGameDlg::OnDeleteWord),
        MapCommand(ID_GAME_STATISTICS, &CGameDlg::OnStatistics),
        MapCommand(ID_DICTIONARY_IMPORTWORDLIST, &CGameDlg::OnImportWordList),
    };
    return map;
}

BOOL CGameDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The score in this first description is the 0 set by the constructor; ShowScore renews the
    // text later.
    DescribeGuessField();
    AppendAboutToSystemMenu();
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    m_highContrast = LoadHighContrast();

    // The level comes first because OnNew draws the secret by m_level. Clearing m_inProgress then
    // keeps OnNew from asking whether a running game should be dropped.
    ChooseLevel();
    m_game.m_inProgress = FALSE;
    OnNew();
    return TRUE;
}

void CGameDlg::AppendAboutToSystemMenu()
{
    // With FALSE, Windows hands out this window's own copy of the system menu, so the added item
    // does not show up in other windows.
    CMenu* systemMenu = GetSystemMenu(FALSE);
    if (!systemMenu)
        return;
    CString aboutText;
    CResourceTable::LoadString(IDS_ABOUTBOX, aboutText);
    if (aboutText.IsEmpty())
        return;
    systemMenu->AppendMenuA(MF_SEPARATOR);
    systemMenu->AppendMenuA(MF_STRING, ID_SYSMENU_ABOUT, aboutText);
}

void CGameDlg::ChooseLevel()
{
    CLevelDlg dlg;
    dlg.DoModal();
    // A level that could not be stored is still this run's level.
    CWriteStatus written;
    // The level is taken from what SaveLevel returns, not from the dialog, so a replaced value is
    // the one the game uses.
    m_game.m_level = SaveLevel(dlg.m_level, &written);
    if (!written)
        ShowSaveFailure(*this, IDS_UNSAVED_LEVEL, written);
}

void CGameDlg::OnSysCommand(UINT nID, LPARAM lParam)
{
    // Windows uses the low four bits of a system command for itself, so they are masked off before
    // the comparison: 0xF012 is compared as 0xF010.
    if ((nID & 0xFFF0) == ID_SYSMENU_ABOUT)
        OnAbout();
    else
        CDialog::OnSysCommand(nID, lParam);
}

void CGameDlg::OnDestroy()
{
    // Tells Windows Help that this window needs it no more, while the window handle still exists.
    WinHelpA(0, HELP_QUIT);
    CDialog::OnDestroy();
}

// Once the player agrees, the old game is over before the new word is asked for. An empty word
// from the second player therefore leaves no game running, instead of bringing the old one back.
void CGameDlg::OnNew()
{
    if (m_game.m_inProgress) {
        if (MessageBoxA("Are you sure you want to start a new game?", "Confirm: Exit", MB_ICONERROR | MB_YESNO) != IDYES)
            return;
        m_game.m_inProgress = FALSE;
    }
    if (m_game.Start(ChooseSecretWord())) {
        // Noted only after a successful start, so that the statistics go to the level this secret
        // was chosen for, even if the player picks another level before the game ends.
        m_playedLevel = m_game.m_level;
        m_guess.Empty();
        m_scoreShown = 0.0f;
        UpdateData(FALSE);
        InvalidateRect(nullptr, TRUE);
    }
    // Either a new game or, when no word was given, an abandoned one that a reader must hear of.
    NotifyAccessibleClient();
}

CString CGameDlg::ChooseSecretWord()
{
    if (m_game.m_level == HUMAN_OPPONENT_LEVEL) {
        CEnterWordDlg dlg;
        dlg.DoModal();
        // A cancelled dialog gives the empty word, which is passed on as it is and decides in
        // OnNew whether a game starts.
        return dlg.m_word;
    }
    CString word;
    if (!CSecretPicker::PickFromDictionary(m_game.m_level, word)) {
        MessageBoxA("Did not find enough words in Dictionary.\nUsing locally stored Dictionary instead.",
                    "Dictionary Error", MB_ICONINFORMATION | MB_OK);
        // The built-in draw uses the same level as the failed dictionary draw, so the difficulty
        // chosen still counts.
        word = CSecretPicker::PickBuiltIn(m_game.m_level);
    }
    return word;
}

void CGameDlg::OnDifficultyLevel()
{
    ChooseLevel();
}

void CGameDlg::OnExit()
{
    if (m_game.m_inProgress) {
        if (MessageBoxA("Are you sure you want to quit?", "Confirm: Exit", MB_ICONERROR | MB_YESNO) != IDYES)
            return;
        m_game.m_inProgress = FALSE;
    }
    CDialog::OnOK();
}

void CGameDlg::OnPaint()
{
    if (IsIconic())
        PaintMinimized();
    else
        PaintBoard();
}

void CGameDlg::PaintMinimized()
{
    // CPaintDC must be created even for the icon: its BeginPaint validates the window, and without
    // that Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    RECT client;
    GetClientRect(&client);
    // Centres the icon; the added 1 rounds an odd remainder up. With a client width of 37 and an
    // icon of 32, x is (37 - 32 + 1) / 2 = 3.
    const int x = (client.right - client.left - GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (client.bottom - client.top - GetSystemMetrics(SM_CYICON) + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

void CGameDlg::PaintBoard()
{
    CPaintDC dc(this);
    CBoardPainter board(dc, BoardContrast());
    board.DrawFrame();
    board.DrawGrid();
    // Rows count from 0, so after three guesses rows 0 to 2 carry letters and bars, and the word
    // being typed goes to row 3, without bars.
    for (int row = 0; row < m_game.m_guessCount; ++row) {
        board.DrawRowLetters(row, m_game.m_history[row]);
        board.DrawRowBars(row, CountBars(m_game.m_history[row], m_game.m_secret));
    }
    if (m_game.m_inProgress) {
        // Reads the field before ShowScore below writes m_guess back to it; a stale member would
        // overwrite what the player has typed.
        UpdateData(TRUE);
        board.DrawRowLetters(m_game.m_guessCount, m_guess);
    }
    // The bars just drawn are the ones that count: a new row enters the score here.
    m_game.RecountBars();
    ShowScore();
}

CBoardPainter::Contrast CGameDlg::BoardContrast() const
{
    return m_highContrast ? CBoardPainter::Contrast::High : CBoardPainter::Contrast::Standard;
}

HCURSOR CGameDlg::OnQueryDragIcon()
{
    return m_hIcon;
}

// Draws the typing row straight to the window as the field changes, without invalidating the
// board. The old letters are erased first, so that a shortened word leaves no remains.
void CGameDlg::OnUpdateGuess()
{
    if (!m_game.m_inProgress)
        return;
    ReadGuessField();
    CClientDC dc(this);
    CBoardPainter board(dc, BoardContrast());
    board.EraseRowLetters(m_game.m_guessCount);
    board.DrawRowLetters(m_game.m_guessCount, m_guess);
    NotifyAccessibleClient();
}

// Only the guess field: this runs also while the members are being written to the controls
// (emptying the field changes it), and reading the score box then would undo the new score.
void CGameDlg::ReadGuessField()
{
    GetDlgItemText(IDC_GUESS, m_guess);
}

void CGameDlg::ShowScore()
{
    m_scoreShown = m_game.m_score;
    // This also writes m_guess to its field. Callers that want the field cleared empty m_guess
    // first; the clue handlers leave it alone, so the letters typed so far stay.
    UpdateData(FALSE);
    NotifyAccessibleClient();
    // After the board's news: a reader that moved to a new row hears that first.
    DescribeGuessField();
}

void CGameDlg::DescribeGuessField()
{
    if (CWnd* guess = GetDlgItem(IDC_GUESS))
        guess->SetAccessibleDescription(FormatResourceText(
            IDS_GUESS_HELP, {CString(std::to_string(CGameState::MAX_SECRET_LENGTH)), DescribeScore(m_scoreShown)}));
}

BOOL CGameDlg::GetAccessibleClient(ACCESSIBLECLIENT& client) const
{
    // Built from the members and not from the controls, so m_guess and m_scoreShown must be
    // current before NotifyAccessibleClient sends a reader here.
    client = DescribeBoard(m_game, m_guess, m_scoreShown);
    return TRUE;
}

void CGameDlg::OnEnter()
{
    if (!m_game.m_inProgress)
        return;
    UpdateData(TRUE);
    // The rows already on the board count before the new one is judged, whether or not a
    // repaint ran since they were entered: the score announced for a win builds on them.
    m_game.RecountBars();
    switch (m_game.SubmitGuess(m_guess)) {
    case GR_WON:
        AnnounceWin();
        break;
    case GR_LOST:
        AnnounceLoss();
        break;
    // A rejected guess is handled like a wrong one on this side: the field is emptied and the
    // player types again.
    case GR_REJECTED:
    case GR_CONTINUE:
        AcceptNextGuess();
        break;
    }
}

void CGameDlg::AcceptNextGuess()
{
    m_guess.Empty();
    ShowScore();
    InvalidateRect(nullptr, TRUE);
}

void CGameDlg::AnnounceWin()
{
    // Unlike AnnounceLoss, this does not call ShowScore before the message. The message takes its
    // number from AnnouncedScore, and the score box follows with a repaint or, at the latest, in
    // ShowFinalScore.
    m_guess.Empty();
    InvalidateRect(nullptr, TRUE);
    NotifyAccessibleClient();
    MessageBoxA(CString("Correct! You Win!\nYour Score: ") + FormatScore(m_game.AnnouncedScore()), "You Win",
                MB_ICONWARNING | MB_OK);
    ShowFinalScore();
    EndGame();
}

void CGameDlg::AnnounceLoss()
{
    m_guess.Empty();
    // Writes the emptied guess and the current score to the controls before the message box holds
    // up this function.
    ShowScore();
    InvalidateRect(nullptr, TRUE);
    MessageBoxA(CString("      You Missed. \n The Answer is: ") + m_game.m_secret, "You Lose",
                MB_ICONWARNING | MB_OK);
    ShowFinalScore();
    EndGame();
}

// The board repaints while the message is up, but nothing here relies on it.
void CGameDlg::ShowFinalScore()
{
    m_game.RecountBars();
    m_guess.Empty();
    ShowScore();
}

void CGameDlg::EndGame()
{
    // The best scores come last, so that they are shown after RecordHighScore has offered the new
    // score to the table.
    RecordStatistics();
    RecordHighScore();
    OnBestScores();
}

void CGameDlg::OnNoOfAlphabets()
{
    if (!m_game.m_inProgress)
        return;
    // The 5 is fixed text, apart from the ChargeClue call that follows, so a change to the price
    // must keep both in step. Answering No leaves the game as it was.
    if (MessageBoxA("5 points will be deducted.\nDo you want to continue?", "Confirm: Clue",
                    MB_ICONERROR | MB_YESNO) != IDYES)
        return;
    // The fixed text has 33 characters and an int at most 11, so with the final zero 45 of the 100
    // bytes are enough.
    char answer[100];
    std::snprintf(answer, sizeof answer, "There are %d alphabets in the word.", m_game.m_secret.GetLength());
    MessageBoxA(answer, "Clue", MB_OK);
    m_game.ChargeClue(Clue::NumberOfLetters);
    ShowScore();
}

void CGameDlg::OnCheckAlphabet()
{
    if (!m_game.m_inProgress)
        return;
    CCheckLetterDlg dlg;
    dlg.DoModal();
    // A cancel leaves a blank; a dialog that never opened leaves nothing.
    if (dlg.m_letter.GetLength() != 1 || dlg.m_letter == " ")
        return;
    // Nothing is asked here: closing the dialog with one non-blank character is the consent. The
    // clue is charged before the answer appears, whether or not the letter is in the word.
    m_game.ChargeClue(Clue::LetterCheck);
    const CString answer = m_game.HoldsLetter(dlg.m_letter[0]) ? " is present in the word" : " is NOT present in the word";
    MessageBoxA(CString("The alphabet ") + dlg.m_letter + answer, "Clue", MB_ICONWARNING | MB_OK);
    ShowScore();
}

void CGameDlg::RecordHighScore()
{
    // The final row may not have been repainted yet; a recount is harmless when it was.
    m_game.RecountBars();
    CHighScoreTable table;
    table.Load();
    // The name is asked for only when the score has a place in the table. Cancelling that dialog
    // does not withdraw the score: Insert is still called, with an empty name.
    if (!table.Qualifies(m_game.m_score))
        return;
    CHighScoreDlg dlg;
    dlg.DoModal();
    const CWriteStatus written = table.Insert(dlg.m_name, m_game.m_score);
    if (!written)
        ShowSaveFailure(*this, IDS_UNSAVED_HIGH_SCORE, written);
}

void CGameDlg::RecordStatistics()
{
    CStatisticsTable table;
    // Update hands over the stored figures of the played level by reference; the result has to be
    // assigned back to them, as that is how it reaches the table.
    const CWriteStatus written = table.Update(m_playedLevel, [this](LEVELSTATISTICS& figures) {
        CLevelStatistics statistics(figures);
        statistics.RecordEnd(m_game);
        figures = statistics.m_figures;
    });
    if (!written)
        ShowSaveFailure(*this, IDS_UNSAVED_STATISTICS, written);
}

void CGameDlg::OnBestScores()
{
    CBestScoresDlg dlg;
    dlg.DoModal();
}

void CGameDlg::OnStatistics()
{
    CStatisticsDlg dlg;
    // Must be set before DoModal, because the dialog puts this level first in its list while it
    // opens.
    dlg.m_level = m_game.m_level;
    dlg.DoModal();
}

// The dialog commands only run their dialogs: the game and the board stay as they are, and
// dictionary changes count from the next new game.
void CGameDlg::OnAbout()
{
    CAboutDlg dlg;
    dlg.DoModal();
}

void CGameDlg::OnRules()
{
    CRulesDlg dlg;
    dlg.DoModal();
}

void CGameDlg::OnAddWord()
{
    CAddWordDlg dlg;
    dlg.DoModal();
}

void CGameDlg::OnDeleteWord()
{
    CDeleteWordDlg dlg;
    dlg.DoModal();
}

void CGameDlg::OnImportWordList()
{
    CImportWordListDlg dlg;
    dlg.DoModal();
}
