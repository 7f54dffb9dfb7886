// The application object: runs the main game window modally and ends the program when it closes.
#pragma once

#include "CWinApp.h"

class CGameApp : public CWinApp {
public:
    CGameApp();

    BOOL InitInstance() override;

protected:
    const MessageMap& GetMessageMap() const override;
};
