// Player: Enter Word: a second player types the secret word, 3 to 7 letters.
#pragma once

#include "CDialog.h"

class CEnterWordDlg : public CDialog {
public:
    explicit CEnterWordDlg(CWnd* pParent = nullptr);

    CString m_word;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    // A cancelled dialog yields the empty word, also after a refused OK had read the field.
    void OnCancel() override;
};
