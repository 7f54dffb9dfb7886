// The Rules dialog: how the game is played and scored, closed with OK.
#pragma once

#include "CDialog.h"

class CRulesDlg : public CDialog {
public:
    explicit CRulesDlg(CWnd* pParent = nullptr);
};
