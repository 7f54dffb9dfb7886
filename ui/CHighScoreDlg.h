// The High Score! dialog: asks the player whose score enters the table for a name of up to
// eight characters.
#pragma once

#include "CDialog.h"
#include "CString.h"

class CHighScoreDlg : public CDialog {
public:
    explicit CHighScoreDlg(CWnd* pParent = nullptr);

    CString m_name; // the typed name after OK, as UTF-8; empty when the dialog was cancelled

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
