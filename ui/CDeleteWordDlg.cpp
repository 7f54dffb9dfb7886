#include "CDeleteWordDlg.h"

#include "CGameState.h"
#include "CWordDictionary.h"
#include "DataExchange.h"
#include "SaveFailureMessage.h"
#include "resource.h"

CDeleteWordDlg::CDeleteWordDlg(CWnd* pParent) : CDialog(IDD_DELETE_WORD, pParent) {}

CDeleteWordDlg::~CDeleteWordDlg() = default;

void CDeleteWordDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, IDC_STORED_WORDS, m_word);
    DDV_MaxChars(pDX, m_word, CGameState::MAX_SECRET_LENGTH);
}

const MessageMap& CDeleteWordDlg::GetMessageMap() const
{
    static const MessageMap map = {
        MapCommand(IDC_DELETE_WORD, &CDeleteWordDlg::OnDelete),
    };
    return map;
}

BOOL CDeleteWordDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ListStoredWords();
    return TRUE;
}

// The list is read once; afterwards only a successful deletion changes it.
void CDeleteWordDlg::ListStoredWords()
{
    const CWordDictionary dictionary;
    AddDlgItemStrings(IDC_STORED_WORDS, dictionary.ListWords());
}

void CDeleteWordDlg::RemoveSelectedEntry()
{
    const LRESULT selected = SendDlgItemMessage(IDC_STORED_WORDS, CB_GETCURSEL);
    if (selected != CB_ERR)
        SendDlgItemMessage(IDC_STORED_WORDS, CB_DELETESTRING, static_cast<WPARAM>(selected));
}

// A text longer than seven characters, which only a hand-edited file can hold, has the data
// exchange say so; it then belongs to no group, so nothing is deleted.
void CDeleteWordDlg::OnDelete()
{
    UpdateData(TRUE);
    CWordDictionary dictionary;
    CWriteStatus written;
    if (dictionary.DeleteWord(m_word, &written))
        RemoveSelectedEntry();
    else if (!written)
        ShowSaveFailure(*this, IDS_UNSAVED_DELETION, written);
}
