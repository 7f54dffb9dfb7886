/*
 * Ties the dialog to its template; CDialog does the rest.
 */
#include "CRulesDlg.h"

#include "resource.h"

CRulesDlg::CRulesDlg(CWnd* pParent) : CDialog(IDD_RULES, pParent) {}
