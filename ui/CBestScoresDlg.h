// The Best Scores dialog: shows the three rows of the high-score table as stored, and puts the
// default rows back on request.
#pragma once

#include "CDialog.h"
#include "CString.h"

class CBestScoresDlg : public CDialog {
public:
    explicit CBestScoresDlg(CWnd* pParent = nullptr);

    CString m_name1; // the names as text (UTF-8)
    CString m_name2;
    CString m_name3;
    CString m_score1;
    CString m_score2;
    CString m_score3;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    const MessageMap& GetMessageMap() const override;

    void OnClose();
    void OnResetScores();
};
