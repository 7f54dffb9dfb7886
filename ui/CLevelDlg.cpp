/*
 * Loads the stored level into the field as the dialog opens, and checks a typed one against
 * LOWEST_LEVEL and HIGHEST_LEVEL when it is read back.
 */
#include "CLevelDlg.h"

#include "DataExchange.h"
#include "LevelSetting.h"
#include "resource.h"

CLevelDlg::CLevelDlg(CWnd* pParent) : CDialog(IDD_LEVEL, pParent), m_level(0) {}

void CLevelDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_LEVEL, m_level);
    DDV_MinMaxInt(pDX, m_level, LOWEST_LEVEL, HIGHEST_LEVEL);
}

BOOL CLevelDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_level = LoadLevel();
    UpdateData(FALSE);
    return TRUE;
}
