/*
 * Offers Windows-style item calls on the QMenu or QMenuBar that CMenuPrivate holds. AppendMenuA
 * stores the command id in the action's data, where GetMenuItemID finds it again by position.
 * Separators occupy positions of their own and are counted.
 */
#include "CMenu.h"

#include "CMenuPrivate.h"
#include "QtText.h"

#include <QMenu>
#include <QMenuBar>

#include <utility>

CMenu::CMenu(std::unique_ptr<CMenuPrivate> menu) : m_private(std::move(menu)) {}

CMenu::~CMenu() = default;

QList<QAction*> CMenuPrivate::Actions() const
{
    return popup ? popup->actions() : bar->actions();
}

BOOL CMenu::AppendMenuA(UINT flags, UINT_PTR id, const char* text)
{
    QMenu* popup = m_private->popup;
    // Without a popup the object wraps a menu bar, which takes no items here.
    if (!popup)
        return FALSE;
    if (flags & MF_SEPARATOR) {
        popup->addSeparator();
        return TRUE;
    }
    QAction* action = popup->addAction(ToQt(text));
    action->setData(static_cast<qulonglong>(id));
    action->setEnabled(!(flags & MF_GRAYED));
    CMenuPrivate::SystemCommand choose = m_private->choose;
    // The callback and the id are captured by value, so choosing an item does not reach back
    // through this CMenu.
    QObject::connect(action, &QAction::triggered, [choose, id] { choose(static_cast<UINT>(id)); });
    return TRUE;
}

int CMenu::GetMenuItemCount() const
{
    return static_cast<int>(m_private->Actions().size());
}

CString CMenu::GetMenuString(int position) const
{
    const QList<QAction*> actions = m_private->Actions();
    if (position < 0 || position >= actions.size())
        return CString();
    return FromQt(actions[position]->text());
}

UINT CMenu::GetMenuItemID(int position) const
{
    const QList<QAction*> actions = m_private->Actions();
    if (position < 0 || position >= actions.size() || actions[position]->isSeparator())
        return 0;
    return static_cast<UINT>(actions[position]->data().toULongLong());
}
