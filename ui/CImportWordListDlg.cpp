#include "CImportWordListDlg.h"

#include "CDefaultWordList.h"
#include "CFileDialog.h"
#include "CProfileLocation.h"
#include "CProfileSnapshot.h"
#include "CWinApp.h"
#include "CWordImport.h"
#include "CWordRule.h"
#include "DataExchange.h"
#include "ResourceText.h"
#include "SaveFailureMessage.h"
#include "resource.h"

#include <string>

namespace {

constexpr int kProgressSteps = 100;

CString Number(int number)
{
    return CString(std::to_string(number));
}

CString WordsText(int words)
{
    if (words == 1)
        return LoadResourceText(IDS_IMPORT_ONE_WORD);
    return FormatResourceText(IDS_IMPORT_WORDS, {Number(words)});
}

} // namespace

CImportWordListDlg::CImportWordListDlg(CWnd* pParent)
    : CDialog(IDD_IMPORT_WORD_LIST, pParent), m_file(CDefaultWordList::Path())
{
}

CImportWordListDlg::~CImportWordListDlg() = default;

void CImportWordListDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_WORD_LIST, m_file);
}

const MessageMap& CImportWordListDlg::GetMessageMap() const
{
    static const MessageMap map = {
        MapCommand(IDC_IMPORT, &CImportWordListDlg::OnOK),
        MapCommand(IDC_BROWSE, &CImportWordListDlg::OnBrowse),
        MapNotification(EN_CHANGE, IDC_WORD_LIST, &CImportWordListDlg::OnListChanged),
    };
    return map;
}

BOOL CImportWordListDlg::OnInitDialog()
{
    // Filling the field has counted its list already, unless the field stayed empty.
    CDialog::OnInitDialog();
    if (!m_counted)
        Recount();
    return TRUE;
}

// A list named "-" is a file of that name here, never the standard input.
CWordImport CImportWordListDlg::ImportOfTheField() const
{
    const std::string list = m_file == "-" ? "./-" : m_file.str();
    return CWordImport({list}, false);
}

void CImportWordListDlg::Recount()
{
    UpdateData(TRUE);
    m_counted = m_file;
    CWordImport count = ImportOfTheField();
    CString shown;
    int words = 0;
    // What an import would add to a dictionary read in part, or not at all, is not known.
    const CProfileSnapshot dictionary(CProfileLocation::DICTIONARY_FILE);
    if (!dictionary.ReadFailure().empty()) {
        shown = FormatResourceText(IDS_IMPORT_DICTIONARY_UNREADABLE, {CString(dictionary.ReadFailure())});
    } else if (count.Count() == CWordImport::Outcome::ReadFailed) {
        shown = FormatResourceText(IDS_IMPORT_UNREADABLE, {CString(count.ReadError())});
    } else {
        words = count.AddedTotal();
        shown = words == 0 ? LoadResourceText(IDS_IMPORT_NO_WORDS) : WordsText(words);
    }
    GetDlgItem(IDC_IMPORT_COUNT)->SetWindowText(shown);
    GetDlgItem(IDC_IMPORT)->EnableWindow(words > 0);
}

void CImportWordListDlg::OnListChanged()
{
    if (m_importing)
        return;
    CString typed;
    GetDlgItemText(IDC_WORD_LIST, typed);
    if (typed != m_counted)
        Recount();
}

void CImportWordListDlg::OnBrowse()
{
    UpdateData(TRUE);
    CFileDialog chooser(TRUE, nullptr, m_file, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                        LoadResourceText(IDS_IMPORT_FILTER), this);
    const CString title = LoadResourceText(IDS_IMPORT_CHOOSER);
    chooser.m_ofn.lpstrTitle = title;
    if (chooser.DoModal() != IDOK)
        return;
    m_file = chooser.GetPathName();
    // Filling the field counts a list other than the one counted; the same list is counted
    // again, as it may have changed since.
    const bool sameList = m_file == m_counted;
    UpdateData(FALSE);
    if (sameList)
        Recount();
}

bool CImportWordListDlg::ShowProgress(std::uint64_t done, std::uint64_t total)
{
    if (total > 0) {
        const std::uint64_t step = done >= total ? kProgressSteps : done * kProgressSteps / total;
        SendDlgItemMessage(IDC_IMPORT_PROGRESS, PBM_SETPOS, static_cast<WPARAM>(step));
    }
    AfxPumpWaitingMessages();
    return !m_cancelRequested;
}

void CImportWordListDlg::EnableInput(bool enable)
{
    for (const int id : {IDC_WORD_LIST, IDC_BROWSE, IDC_IMPORT})
        GetDlgItem(id)->EnableWindow(enable);
}

// The import: the list is read again, as it may have changed since it was counted, and the
// words are filed in one write.
void CImportWordListDlg::OnOK()
{
    if (m_importing || !UpdateData(TRUE))
        return;
    CWordImport import = ImportOfTheField();
    m_importing = true;
    m_cancelRequested = false;
    EnableInput(false);
    GetDlgItem(IDCANCEL)->SetFocus();
    const CWordImport::Outcome outcome =
        import.Import([this](std::uint64_t done, std::uint64_t total) { return ShowProgress(done, total); });
    m_importing = false;
    SendDlgItemMessage(IDC_IMPORT_PROGRESS, PBM_SETPOS, 0);
    EnableInput(true);
    switch (outcome) {
    case CWordImport::Outcome::Done:
        ShowSummary(import);
        EndDialog(IDOK);
        return;
    case CWordImport::Outcome::Cancelled:
        EndDialog(IDCANCEL);
        return;
    case CWordImport::Outcome::ReadFailed:
        MessageBox(FormatResourceText(IDS_IMPORT_READ_FAILED, {CString(import.FailedList()), CString(import.ReadError())}),
                   "Import Word List", MB_OK | MB_ICONERROR);
        break;
    case CWordImport::Outcome::WriteFailed:
        ShowSaveFailure(*this, IDS_UNSAVED_IMPORT, import.Written());
        break;
    }
    Recount();
    FocusDlgItem(IDC_WORD_LIST);
}

// While the import reads, Cancel (or Escape, or the close box) calls it off; the dialog ends
// when the import has stopped.
void CImportWordListDlg::OnCancel()
{
    if (m_importing) {
        m_cancelRequested = true;
        return;
    }
    CDialog::OnCancel();
}

void CImportWordListDlg::ShowSummary(const CWordImport& import)
{
    CString summary = FormatResourceText(IDS_IMPORT_ADDED, {WordsText(import.AddedTotal())});
    for (int group = 0; group < CWordRule::GROUP_COUNT; ++group)
        summary += FormatResourceText(IDS_IMPORT_GROUP, {CString(CWordRule::DescribeGroup(group)), Number(import.Added(group))});
    MessageBox(summary, "Import Word List", MB_OK | MB_ICONINFORMATION);
}
