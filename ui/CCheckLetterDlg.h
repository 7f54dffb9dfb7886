// The "Clue: Check Alphabet" dialog: takes the one letter that the player wants looked up in
// the secret word. A cancel leaves a single blank in m_letter.
#pragma once

#include "CDialog.h"
#include "CString.h"

class CCheckLetterDlg : public CDialog {
public:
    explicit CCheckLetterDlg(CWnd* pParent = nullptr);

    CString m_letter; // the letter as typed after OK; " " after Cancel

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
};
