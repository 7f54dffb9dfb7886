// A menu: the window's menu bar from a resource, or its system menu, to which the program
// appends items. Choosing an item sends WM_COMMAND (menu bar) or WM_SYSCOMMAND (system menu).
#pragma once

#include "CString.h"
#include "WinDefs.h"

class QMenu;
class QMenuBar;
class CWnd;

class CMenu {
public:
    // A system menu of wnd.
    CMenu(CWnd* wnd, QMenu* menu);
    // The menu bar of wnd.
    CMenu(CWnd* wnd, QMenuBar* menuBar);
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    BOOL AppendMenuA(UINT flags, UINT_PTR id = 0, const char* text = nullptr);
    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const char* text = nullptr) { return AppendMenuA(flags, id, text); }
    int GetMenuItemCount() const;
    // The text of the item at a position, or the empty text for a separator.
    CString GetMenuString(int position) const;
    UINT GetMenuItemID(int position) const; // 0 for a separator

    QMenu* GetQMenu() const { return m_menu; }
    QMenuBar* GetQMenuBar() const { return m_menuBar; }

private:
    CWnd* m_wnd;
    QMenu* m_menu = nullptr;
    QMenuBar* m_menuBar = nullptr;
};
