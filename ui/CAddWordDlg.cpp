#include "CAddWordDlg.h"

#include "CGameState.h"
#include "CWordDictionary.h"
#include "CWordRule.h"
#include "DataExchange.h"
#include "SaveFailureMessage.h"
#include "resource.h"

CAddWordDlg::CAddWordDlg(CWnd* pParent) : CDialog(IDD_ADD_WORD, pParent) {}

CAddWordDlg::~CAddWordDlg() = default;

void CAddWordDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NEW_WORD, m_word);
    // The words of the dictionary are the computer's secrets, so they have the secrets' lengths.
    DDV_MaxChars(pDX, m_word, CGameState::MAX_SECRET_LENGTH);
}

const MessageMap& CAddWordDlg::GetMessageMap() const
{
    static const MessageMap map = {
        MapCommand(IDC_ADD_WORD, &CAddWordDlg::OnAdd),
    };
    return map;
}

bool CAddWordDlg::ConfirmAdding()
{
    const CString question = CString("Are you sure to add the word: \"") + m_word + "\" to the current dictionary?";
    return MessageBox(question, "Confirm", MB_ICONQUESTION | MB_YESNO) == IDYES;
}

// Every refusal leaves the typed text in the field, so that the player can correct it.
void CAddWordDlg::OnAdd()
{
    UpdateData(TRUE);
    // Only A-Z and a-z count: the word groups and the guess comparison know no other letters.
    const CWordRule::Fault fault = CWordRule::Judge(m_word.str()).fault;
    if (fault == CWordRule::Fault::NotLetters)
        MessageBox(CWordRule::Explain(fault).c_str(), "Error", MB_OK | MB_ICONERROR);
    if (fault != CWordRule::Fault::None) {
        FocusDlgItem(IDC_NEW_WORD);
        return;
    }
    CWordDictionary dictionary;
    if (dictionary.FindSlot(m_word) != 0) {
        MessageBox("This word is already present in the dictionary.", "Repeat", MB_OK | MB_ICONERROR);
        FocusDlgItem(IDC_NEW_WORD);
        return;
    }
    if (!ConfirmAdding()) {
        FocusDlgItem(IDC_NEW_WORD);
        return;
    }
    // A word that did not reach the file stays in the field, to try again.
    const CWriteStatus written = dictionary.AddWord(m_word);
    if (!written) {
        ShowSaveFailure(*this, IDS_UNSAVED_NEW_WORD, written);
        FocusDlgItem(IDC_NEW_WORD);
        return;
    }
    m_word.Empty();
    UpdateData(FALSE);
}
