// The desktop's file chooser, to open a file or to name one to save: DoModal shows it over its
// owner and GetPathName gives the file chosen. Paths are the bytes the file system takes.
#pragma once

#include "CString.h"
#include "WinDefs.h"

class CWnd;

constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

// What the chooser shows beyond the constructor's arguments.
struct OPENFILENAME {
    DWORD Flags;
    const char* lpstrTitle;      // nullptr: the desktop's own title
    const char* lpstrInitialDir; // nullptr: the folder of the file name given, else the current one
};

class CFileDialog {
public:
    // filter: pairs of a name and its patterns, each ended by '|', the list by one more
    // ("Text files (*.txt)|*.txt|All files|*||"); patterns within a pair are separated by ';'.
    explicit CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt = nullptr, const char* lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr);

    // IDOK when a file was chosen, IDCANCEL when the chooser was closed without one.
    INT_PTR DoModal();
    CString GetPathName() const { return m_pathName; }

    OPENFILENAME m_ofn;

private:
    BOOL m_open;
    CString m_defaultExtension;
    CString m_filter;
    CWnd* m_parent;
    CString m_pathName;
};
