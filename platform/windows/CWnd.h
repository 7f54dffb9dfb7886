// A window or a control: messages through the class's message map, data exchange, focus,
// invalidation, the system menu and message boxes; CPaintDC and CClientDC draw on its client
// area. Its widgets are Qt's, kept in CWndPrivate, which only platform/ sees.
#pragma once

#include "AccessibleClient.h"
#include "CCmdTarget.h"
#include "CString.h"
#include "MessageMap.h"
#include "ResourceTypes.h"
#include "WinDefs.h"

#include <memory>
#include <vector>

class CMenu;
class CDataExchange;
class CWndPrivate;

class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr; // set while the window exists

    HWND GetSafeHwnd() const { return m_hWnd; }
    static CWnd* FromHandle(HWND hWnd);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // The default processing of the message being handled.
    LRESULT Default();

    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // The control with this id, or nullptr when the template has none.
    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const { return m_nID; }
    // These name a control of the template: an id without one is the program's mistake.
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // CB_ADDSTRING to the combo box id with each text in turn, in one step: a sorted list sorts
    // the texts once instead of placing each.
    void AddDlgItemStrings(int id, const std::vector<CString>& texts);
    int GetDlgItemText(int id, CString& text) const;

    void SetWindowText(const char* text);
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const;
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL IsWindowEnabled() const;
    // TRUE when the window was disabled before.
    BOOL EnableWindow(BOOL bEnable = TRUE);
    // Works for hidden controls too: a dialog keeps its own idea of the focus.
    CWnd* SetFocus();
    static CWnd* GetFocus();
    BOOL IsIconic() const;
    void GetClientRect(RECT* rect) const;

    void InvalidateRect(LPCRECT rect, BOOL bErase = TRUE);
    // Runs a pending repaint now.
    void UpdateWindow();

    CMenu* GetSystemMenu(BOOL bRevert);
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);

    int MessageBox(const char* text, const char* caption = nullptr, UINT type = MB_OK);
    int MessageBoxA(const char* text, const char* caption = nullptr, UINT type = MB_OK)
    {
        return MessageBox(text, caption, type);
    }
    // There is no help file: closing the help costs nothing, and asking for help shows nothing.
    void WinHelpA(DWORD data, UINT command = HELP_CONTEXT);

    // For assistive technology, from a window that paints its client area itself: what is drawn
    // there. FALSE (the default) says the client area holds only the controls.
    virtual BOOL GetAccessibleClient(ACCESSIBLECLIENT& client) const;
    // Tells assistive technology that what GetAccessibleClient gives may have changed; the
    // items that came, changed or went are announced, and the newest becomes the current one.
    void NotifyAccessibleClient();
    // What assistive technology adds to a control's name, such as how to use it; a reader that
    // stands on the control hears a change at once.
    void SetAccessibleDescription(const char* text);

    // The template line of a control; nullptr for a window.
    const DLGITEMRESOURCE* GetTemplateItem() const { return m_item; }

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void DoDataExchange(CDataExchange* pDX);

    // The default processing, for handlers that pass a message on.
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnDestroy();
    void OnPaint();
    void OnClose();

    // Builds the widgets of a template; the window stays hidden.
    void CreateFromTemplate(const DIALOGRESOURCE& resource, CWnd* owner);
    void DestroyWidgets();

    CWnd* m_logicalFocus = nullptr; // dialogs only: the control that takes the keys
    std::vector<std::unique_ptr<CWnd>> m_controls;

private:
    friend class CWndPrivate;

    struct CurrentMessage {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    LRESULT DefaultSystemCommand(WPARAM command);
    void ValidateClientArea();

    std::unique_ptr<CWndPrivate> m_private;
    int m_nID = 0;
    CWnd* m_pParent = nullptr;
    const DLGITEMRESOURCE* m_item = nullptr;
    std::unique_ptr<CMenu> m_systemMenu;
    std::unique_ptr<CMenu> m_menu;
    HICON m_bigIcon = nullptr;
    HICON m_smallIcon = nullptr;
    std::vector<CurrentMessage> m_messages;
};
