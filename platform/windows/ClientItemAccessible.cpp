/*
 * Presents one painted item as a child of the list. It looks the item up by id for each answer, so
 * text and place follow the present content. An item that has vanished gives empty text, an empty
 * rectangle and the invisible state.
 */
#include "ClientItemAccessible.h"

#include "ClientAreaAccessible.h"
#include "ClientListAccessible.h"
#include "QtText.h"

bool ClientItemAccessible::isValid() const
{
    ACCESSIBLEITEM item;
    return m_list.isValid() && m_list.FindItem(m_id, item);
}

QWindow* ClientItemAccessible::window() const
{
    return m_list.window();
}

QAccessibleInterface* ClientItemAccessible::parent() const
{
    return &m_list;
}

QString ClientItemAccessible::text(QAccessible::Text t) const
{
    ACCESSIBLEITEM item;
    if (!m_list.FindItem(m_id, item))
        return QString();
    if (t == QAccessible::Name)
        return ToQt(item.text);
    if (t == QAccessible::Description)
        return ToQt(item.description);
    return QString();
}

QRect ClientItemAccessible::rect() const
{
    ACCESSIBLEITEM item;
    if (!m_list.FindItem(m_id, item))
        return QRect();
    // The right and bottom edges lie just outside the item: left 10 and right 50 make a width of
    // 40.
    const RECT& b = item.bounds;
    return m_list.Area().ScreenRect(QRect(b.left, b.top, b.right - b.left, b.bottom - b.top));
}

QAccessible::Role ClientItemAccessible::role() const
{
    ACCESSIBLEITEM item;
    if (m_list.FindItem(m_id, item) && item.role == AR_STATICTEXT)
        return QAccessible::StaticText;
    return QAccessible::ListItem;
}

QAccessible::State ClientItemAccessible::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    ACCESSIBLEITEM item;
    if (!m_list.FindItem(m_id, item)) {
        state.invisible = true;
        return state;
    }
    // Static text takes no focus. A list item reads as focused only while it is the current one
    // and the area has the keyboard.
    if (item.role == AR_LISTITEM) {
        state.focusable = true;
        state.selectable = true;
        state.focused = m_list.IsCurrent(m_id) && m_list.Area().HasFocus();
    }
    return state;
}
