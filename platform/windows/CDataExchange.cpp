/*
 * Finds the controls of an exchange and remembers the latest, so that a failed check can send the
 * user back to it.
 */
#include "CDataExchange.h"

#include "CWnd.h"

CWnd* CDataExchange::PrepareCtrl(int id)
{
    m_idLastControl = id;
    m_bEditLastControl = false;
    return m_pDlgWnd->GetDlgItem(id);
}

CWnd* CDataExchange::PrepareEditCtrl(int id)
{
    CWnd* control = PrepareCtrl(id);
    // Set after PrepareCtrl, which clears the flag.
    m_bEditLastControl = true;
    return control;
}

void CDataExchange::Fail()
{
    if (CWnd* control = m_pDlgWnd->GetDlgItem(m_idLastControl)) {
        control->SetFocus();
        if (m_bEditLastControl)
            control->SendMessage(EM_SETSEL, 0, -1);
    }
    // Thrown even if the control is gone, so the exchange stops in either case.
    throw CUserException();
}
