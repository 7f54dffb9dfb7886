// Dictionary: Import Word List: fills the dictionary from a list of words, one a line, by the word
// rule: the list (the default list of common words, or one chosen with Browse), what an import
// would add, counted as the field changes, and the import itself in one write, with its
// progress; Cancel calls it off until the write, and the summary tells what went to each group.
#pragma once

#include "CDialog.h"
#include "CString.h"

#include <cstdint>
#include <optional>

class CWordImport;

class CImportWordListDlg : public CDialog {
public:
    explicit CImportWordListDlg(CWnd* pParent = nullptr);
    ~CImportWordListDlg() override;

    CString m_file; // the word list as the field holds it

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    const MessageMap& GetMessageMap() const override;
    void OnOK() override;
    void OnCancel() override;

    void OnBrowse();
    void OnListChanged();

private:
    CWordImport ImportOfTheField() const;
    // Counts what an import of the field's list would add and shows it; Import is offered only
    // when that is a word or more.
    void Recount();
    // Shows the share of the list read and answers whether the import may go on.
    bool ShowProgress(std::uint64_t done, std::uint64_t total);
    void EnableInput(bool enable);
    void ShowSummary(const CWordImport& import);

    std::optional<CString> m_counted; // the list the count shown is of, once there is one
    bool m_importing = false;
    bool m_cancelRequested = false;
};
