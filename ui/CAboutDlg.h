// The About dialog: the product name, its picture and the credits, closed with OK.
#pragma once

#include "CDialog.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
};
