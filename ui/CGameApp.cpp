#include "CGameApp.h"

#include "CGameDlg.h"
#include "LexigridResources.h"

CGameApp::CGameApp() : CWinApp("Lexigrid")
{
    RegisterLexigridResources();
}

const MessageMap& CGameApp::GetMessageMap() const
{
    static const MessageMap map = {
        MapCommand(ID_HELP, &CWinApp::OnHelp),
    };
    return map;
}

BOOL CGameApp::InitInstance()
{
    AfxEnableControlContainer();
    Enable3dControls();

    CGameDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    // The window object goes with this frame; nothing may own dialogs through it afterwards.
    m_pMainWnd = nullptr;
    return FALSE;
}
