// One run of data exchange between a window's members and its controls. A failed check shows
// its message, gives the focus back to the control and throws CUserException, which
// UpdateData turns into FALSE.
#pragma once

#include "WinDefs.h"

class CWnd;

class CUserException {};

class CDataExchange {
public:
    CDataExchange(CWnd* dlgWnd, BOOL bSaveAndValidate) : m_pDlgWnd(dlgWnd), m_bSaveAndValidate(bSaveAndValidate) {}

    // Notes the control that the next checks are about, and gives it.
    CWnd* PrepareEditCtrl(int id);
    CWnd* PrepareCtrl(int id);
    // Puts the focus back on the last prepared control, selects its text and throws.
    [[noreturn]] void Fail();

    CWnd* m_pDlgWnd;
    BOOL m_bSaveAndValidate;
    int m_idLastControl = 0;
    bool m_bEditLastControl = false;
};
