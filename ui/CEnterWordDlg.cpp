/*
 * Asks for a secret word and lets OK through only when CWordRule finds no fault, so the caller
 * finds in m_word either a word that passed the rule or the empty string.
 */
#include "CEnterWordDlg.h"

#include "CGameState.h"
#include "CWordRule.h"
#include "DataExchange.h"
#include "resource.h"

CEnterWordDlg::CEnterWordDlg(CWnd* pParent) : CDialog(IDD_ENTER_WORD, pParent) {}

void CEnterWordDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_SECRET_WORD, m_word);
    DDV_MaxChars(pDX, m_word, CGameState::MAX_SECRET_LENGTH);
}

BOOL CEnterWordDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_word.Empty();
    UpdateData(FALSE);
    return TRUE;
}

void CEnterWordDlg::OnOK()
{
    UpdateData(TRUE);
    const CWordRule::Fault fault = CWordRule::Judge(m_word.str()).fault;
    // This fault alone is explained in a message; another one merely puts the focus back on the
    // field.
    if (fault == CWordRule::Fault::NotLetters)
        MessageBoxA(CWordRule::Explain(fault).c_str(), "Error", MB_ICONERROR | MB_OK);
    if (fault != CWordRule::Fault::None) {
        FocusDlgItem(IDC_SECRET_WORD);
        return;
    }
    CDialog::OnOK();
}

void CEnterWordDlg::OnCancel()
{
    m_word.Empty();
    CDialog::OnCancel();
}
