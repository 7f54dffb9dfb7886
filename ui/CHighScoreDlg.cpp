/*
 * Passes the name between the edit field and m_name, with the length check directly after the
 * transfer it belongs to.
 */
#include "CHighScoreDlg.h"

#include "DataExchange.h"
#include "resource.h"

namespace {

constexpr int kMaxNameLength = 8;

} // namespace

CHighScoreDlg::CHighScoreDlg(CWnd* pParent) : CDialog(IDD_HIGH_SCORE, pParent) {}

void CHighScoreDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_HIGH_SCORE_NAME, m_name);
    DDV_MaxChars(pDX, m_name, kMaxNameLength);
}
