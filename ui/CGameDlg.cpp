#include "CGameDlg.h"

#include "CEnterWordDlg.h"
#include "CLevelDlg.h"
#include "CMenu.h"
#include "CResourceTable.h"
#include "CSecretPicker.h"
#include "CWinApp.h"
#include "DataExchange.h"
#include "LevelSetting.h"
#include "resource.h"

CGameDlg::CGameDlg(CWnd* pParent) : CDialog(IDD_LEXIGRID_DIALOG, pParent), m_scoreShown(0.0f)
{
    CWinApp* app = AfxGetApp();
    m_hIcon = app ? app->LoadIcon(IDR_MAINFRAME) : nullptr;
}

void CGameDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_GUESS, m_guess);
    DDV_MaxChars(pDX, m_guess, 7);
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
    };
    return map;
}

BOOL CGameDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    AppendAboutToSystemMenu();
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));

    ChooseLevel();
    m_game.m_inProgress = FALSE;
    OnNew();
    return TRUE;
}

void CGameDlg::AppendAboutToSystemMenu()
{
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
    m_game.m_level = SaveLevel(dlg.m_level);
}

void CGameDlg::OnSysCommand(UINT nID, LPARAM lParam)
{
    if ((nID & 0xFFF0) == ID_SYSMENU_ABOUT)
        OnAbout();
    else
        CDialog::OnSysCommand(nID, lParam);
}

void CGameDlg::OnDestroy()
{
    WinHelpA(0, HELP_QUIT);
    CDialog::OnDestroy();
}

void CGameDlg::OnNew()
{
    if (m_game.m_inProgress) {
        if (MessageBoxA("Are you sure you want to start a new game?", "Confirm: Exit", MB_ICONERROR | MB_YESNO) != IDYES)
            return;
        m_game.m_inProgress = FALSE;
    }
    if (!m_game.Start(ChooseSecretWord()))
        return;
    m_guess.Empty();
    m_scoreShown = 0.0f;
    UpdateData(FALSE);
    InvalidateRect(nullptr, TRUE);
}

CString CGameDlg::ChooseSecretWord()
{
    if (m_game.m_level == HUMAN_OPPONENT_LEVEL) {
        CEnterWordDlg dlg;
        dlg.DoModal();
        return dlg.m_word;
    }
    CString word;
    if (!CSecretPicker::PickFromDictionary(m_game.m_level, word)) {
        MessageBoxA("Did not find enough words in Dictionary.\nUsing locally stored Dictionary instead.",
                    "Dictionary Error", MB_ICONINFORMATION | MB_OK);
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

// The board, the typing row, the clues, the score dialogs, the dictionary dialogs and the
// information dialogs come with their own dialogs and painting; until then these keep the
// default processing or do nothing.
void CGameDlg::OnPaint()
{
    CDialog::OnPaint();
}

HCURSOR CGameDlg::OnQueryDragIcon()
{
    return reinterpret_cast<HCURSOR>(Default());
}

void CGameDlg::OnEnter() {}
void CGameDlg::OnUpdateGuess() {}
void CGameDlg::OnCheckAlphabet() {}
void CGameDlg::OnNoOfAlphabets() {}
void CGameDlg::OnBestScores() {}
void CGameDlg::OnAbout() {}
void CGameDlg::OnRules() {}
void CGameDlg::OnAddWord() {}
void CGameDlg::OnDeleteWord() {}
