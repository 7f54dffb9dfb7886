// A menu: the window's menu bar from a resource, or its system menu, to which the program
// appends items. Choosing an item sends WM_COMMAND (menu bar) or WM_SYSCOMMAND (system menu).
#pragma once

#include "CString.h"
#include "WinDefs.h"

#include <memory>

class CMenuPrivate;

class CMenu {
public:
    // The window makes its menus; see CMenuPrivate.h.
    explicit CMenu(std::unique_ptr<CMenuPrivate> menu);
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    BOOL AppendMenuA(UINT flags, UINT_PTR id = 0, const char* text = nullptr);
    int GetMenuItemCount() const;
    // The text of the item at a position, or the empty text for a separator.
    CString GetMenuString(int position) const;
    UINT GetMenuItemID(int position) const; // 0 for a separator

private:
    friend class CMenuPrivate;
    std::unique_ptr<CMenuPrivate> m_private;
};
