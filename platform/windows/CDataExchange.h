// One run of data exchange between a window's members and its controls, as UpdateData starts it
// and the DDX_ and DDV_ routines (DataExchange.h) carry it out. A failed check throws
// CUserException, which UpdateData turns into FALSE.
#pragma once

#include "WinDefs.h"

class CWnd;

class CUserException {};

class CDataExchange {
public:
    CDataExchange(CWnd* dlgWnd, BOOL bSaveAndValidate) : m_pDlgWnd(dlgWnd), m_bSaveAndValidate(bSaveAndValidate) {}

    CWnd* m_pDlgWnd;
    BOOL m_bSaveAndValidate;
    // The control that the next checks are about, and whether it is an edit control.
    int m_idLastControl = 0;
    bool m_bEditLastControl = false;
};
