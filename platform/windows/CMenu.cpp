#include "CMenu.h"

#include "CWnd.h"
#include "QtText.h"

#include <QMenu>
#include <QMenuBar>

CMenu::CMenu(CWnd* wnd, QMenu* menu) : m_wnd(wnd), m_menu(menu) {}

CMenu::CMenu(CWnd* wnd, QMenuBar* menuBar) : m_wnd(wnd), m_menuBar(menuBar) {}

CMenu::~CMenu() = default;

BOOL CMenu::AppendMenuA(UINT flags, UINT_PTR id, const char* text)
{
    if (!m_menu)
        return FALSE;
    if (flags & MF_SEPARATOR) {
        m_menu->addSeparator();
        return TRUE;
    }
    QAction* action = m_menu->addAction(ToQt(text));
    action->setData(static_cast<qulonglong>(id));
    action->setEnabled(!(flags & MF_GRAYED));
    CWnd* wnd = m_wnd;
    QObject::connect(action, &QAction::triggered, [wnd, id] {
        wnd->SendMessage(WM_SYSCOMMAND, static_cast<WPARAM>(id), 0);
    });
    return TRUE;
}

int CMenu::GetMenuItemCount() const
{
    const QList<QAction*> actions = m_menu ? m_menu->actions() : m_menuBar->actions();
    return static_cast<int>(actions.size());
}

CString CMenu::GetMenuString(int position) const
{
    const QList<QAction*> actions = m_menu ? m_menu->actions() : m_menuBar->actions();
    if (position < 0 || position >= actions.size())
        return CString();
    return FromQt(actions[position]->text());
}

UINT CMenu::GetMenuItemID(int position) const
{
    const QList<QAction*> actions = m_menu ? m_menu->actions() : m_menuBar->actions();
    if (position < 0 || position >= actions.size() || actions[position]->isSeparator())
        return 0;
    return static_cast<UINT>(actions[position]->data().toULongLong());
}
