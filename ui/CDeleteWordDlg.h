// Dictionary: Delete Word: lists the stored words in a sorted drop-down list and removes the
// chosen one from the word dictionary, without asking; the dialog stays open until Exit.
#pragma once

#include "CDialog.h"
#include "CString.h"

class CDeleteWordDlg : public CDialog {
public:
    explicit CDeleteWordDlg(CWnd* pParent = nullptr);
    ~CDeleteWordDlg() override;

    CString m_word; // the entry chosen at the last Delete, "" when none was

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    const MessageMap& GetMessageMap() const override;

    void OnDelete();

private:
    void ListStoredWords();
    void RemoveSelectedEntry();
};
