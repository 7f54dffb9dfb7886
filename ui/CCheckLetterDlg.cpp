/*
 * Keeps the dialog open until the field holds exactly one letter: OK reads the field, tests it and
 * closes only on success, otherwise a message appears and the focus returns to the field.
 */
#include "CCheckLetterDlg.h"

#include "DataExchange.h"
#include "resource.h"

namespace {

constexpr int kMaxLetters = 1;

// Only the unaccented Latin letters count: the word lists hold nothing else.
bool IsOneLetter(const CString& text)
{
    return text.GetLength() == 1 && CString::IsLetter(text[0]);
}

} // namespace

CCheckLetterDlg::CCheckLetterDlg(CWnd* pParent) : CDialog(IDD_CHECK_LETTER, pParent) {}

void CCheckLetterDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LETTER, m_letter);
    DDV_MaxChars(pDX, m_letter, kMaxLetters);
}

void CCheckLetterDlg::OnOK()
{
    UpdateData(TRUE);
    if (IsOneLetter(m_letter)) {
        CDialog::OnOK();
        return;
    }
    MessageBox("Please enter an Alphabet.", "Error", MB_ICONERROR | MB_OK);
    FocusDlgItem(IDC_LETTER);
}

void CCheckLetterDlg::OnCancel()
{
    // Replaces whatever a refused OK had already read, so the caller can tell a cancel from an
    // answer.
    m_letter = " ";
    CDialog::OnCancel();
}
