// Dictionary: Add Word: the player files new words of 3 to 7 letters in the word dictionary,
// one after another, each after a confirmation; the dialog stays open until Exit.
#pragma once

#include "CDialog.h"
#include "CString.h"

class CAddWordDlg : public CDialog {
public:
    explicit CAddWordDlg(CWnd* pParent = nullptr);
    ~CAddWordDlg() override;

    CString m_word; // the text of the edit control as last read or written

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap& GetMessageMap() const override;

    void OnAdd();

private:
    bool ConfirmAdding();
};
