/*
 * Shows the stored high scores and resets them on request. OnInitDialog loads the table into the
 * string members, and UpdateData(FALSE) then has DoDataExchange copy them to the controls. A reset
 * writes to the file first and then runs OnInitDialog again, so both paths fill the dialog the
 * same way.
 */
#include "CBestScoresDlg.h"

#include "CHighScoreTable.h"
#include "DataExchange.h"
#include "PlayerName.h"
#include "SaveFailureMessage.h"
#include "resource.h"

CBestScoresDlg::CBestScoresDlg(CWnd* pParent) : CDialog(IDD_BEST_SCORES, pParent) {}

void CBestScoresDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_BEST_NAME1, m_name1);
    DDX_Text(pDX, IDC_BEST_NAME2, m_name2);
    DDX_Text(pDX, IDC_BEST_NAME3, m_name3);
    DDX_Text(pDX, IDC_BEST_SCORE1, m_score1);
    DDX_Text(pDX, IDC_BEST_SCORE2, m_score2);
    DDX_Text(pDX, IDC_BEST_SCORE3, m_score3);
}

const MessageMap& CBestScoresDlg::GetMessageMap() const
{
    static const MessageMap map = {
        MapMessage(WM_CLOSE, &CBestScoresDlg::OnClose),
        MapCommand(IDC_RESET_SCORES, &CBestScoresDlg::OnResetScores),
    };
    return map;
}

// Also the refresh after a reset: the table is read from the file every time.
BOOL CBestScoresDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CHighScoreTable table;
    table.Load();
    m_name1 = NameText(table.m_entries[0].strName);
    m_name2 = NameText(table.m_entries[1].strName);
    m_name3 = NameText(table.m_entries[2].strName);
    m_score1 = table.m_entries[0].strScore;
    m_score2 = table.m_entries[1].strScore;
    m_score3 = table.m_entries[2].strScore;
    UpdateData(FALSE);
    return TRUE;
}

void CBestScoresDlg::OnClose()
{
    CDialog::OnOK();
    Default();
}

void CBestScoresDlg::OnResetScores()
{
    CHighScoreTable table;
    const CWriteStatus written = table.Reset();
    if (!written)
        ShowSaveFailure(*this, IDS_UNSAVED_SCORE_RESET, written);
    // Runs after a failed write too: the rows come from a fresh load, not from the table reset in
    // memory, so the dialog keeps to what the file holds.
    OnInitDialog();
}
