// The application object: the one instance, its main window, its command map (the Help command
// among others) and the start-up that runs InitInstance.
#pragma once

#include "CCmdTarget.h"
#include "CString.h"
#include "WinDefs.h"

class CWnd;

class CWinApp : public CCmdTarget {
public:
    // The name heads the standard messages; without one the program's own name serves.
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance();
    virtual int ExitInstance();

    // The window that owns the dialogs constructed without a parent.
    CWnd* m_pMainWnd = nullptr;
    CString m_strAppName;

    HICON LoadIcon(UINT id) const;
    // The look of the controls is Qt's: nothing to switch on.
    BOOL Enable3dControls() { return TRUE; }
    // Gives the command to the application's message map; false when no line takes it.
    bool OnCmdMsg(UINT message, WPARAM wParam, LPARAM lParam);

    // The library's Help command: there is no help file, so there is nothing to show.
    void OnHelp();
};

// The one application object, or none.
CWinApp* AfxGetApp();
// Handles every message already waiting, then returns: a handler busy with long work calls it
// now and then, so that its windows keep painting and their buttons can still be pressed.
void AfxPumpWaitingMessages();
// Embedded controls are not hosted: nothing to prepare.
inline void AfxEnableControlContainer() {}
// A message box owned by the window that is active, captioned with the application's name.
int AfxMessageBox(const char* text, UINT type = MB_OK);
// Tells the windowing system who the program is, from the version resource: its name and version,
// the id that ties its windows to the desktop entry (the app id on Wayland), and the icon of
// every window. Does nothing without a version resource.
void AfxSetDesktopIdentity();
// The program's entry point: starts the windowing system with the command line, then runs
// InitInstance of the application object; gives the program's exit code.
int AfxWinMain(int argc, char** argv);
