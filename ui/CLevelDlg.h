// Choose Difficulty Level: asks for the level, 0 to 8 against the computer, 9 against a person.
#pragma once

#include "CDialog.h"

class CLevelDlg : public CDialog {
public:
    explicit CLevelDlg(CWnd* pParent = nullptr);

    int m_level;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
