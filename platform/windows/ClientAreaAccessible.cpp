/*
 * Adds one list of painted items to the accessible children of a client area, placed after its
 * real controls. The factory answers only for an area whose window supplies accessible content,
 * and returns nullptr for other objects so that Qt goes on to its other factories. The content is
 * asked from the window again at each call, so answers follow its present state.
 */
#include "ClientAreaAccessible.h"

#include "AccessibleClient.h"
#include "CWndPrivate.h"
#include "ClientArea.h"
#include "ClientListAccessible.h"

#include <QApplication>

ClientAreaAccessible::ClientAreaAccessible(ClientArea* area)
    : QAccessibleWidget(area), m_list(new ClientListAccessible(*this))
{
    // The registry owns the list from here on, which is why the destructor removes it through its
    // id and not with delete.
    QAccessible::registerAccessibleInterface(m_list);
}

ClientAreaAccessible::~ClientAreaAccessible()
{
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(m_list));
}

void ClientAreaAccessible::InstallFactory()
{
    // The static runs the installation once, however many areas are constructed; the comma gives
    // the void call a value to store.
    static const bool installed = (QAccessible::installFactory(&ClientAreaAccessible::Create), true);
    (void)installed;
}

QAccessibleInterface* ClientAreaAccessible::Create(const QString&, QObject* object)
{
    auto* area = dynamic_cast<ClientArea*>(object);
    ACCESSIBLECLIENT content;
    CWnd* window = area ? WindowOf(area) : nullptr;
    if (!window || !window->GetAccessibleClient(content))
        return nullptr;
    return new ClientAreaAccessible(area);
}

void ClientAreaAccessible::Announce(ClientArea& area)
{
    if (auto* accessible = dynamic_cast<ClientAreaAccessible*>(QAccessible::queryAccessibleInterface(&area)))
        accessible->m_list->AnnounceChanges();
}

CWnd* ClientAreaAccessible::WindowOf(const QWidget* area)
{
    return area ? CWndPrivate::DialogOf(area->window()) : nullptr;
}

BOOL ClientAreaAccessible::Content(ACCESSIBLECLIENT& content) const
{
    CWnd* window = WindowOf(widget());
    return window ? window->GetAccessibleClient(content) : FALSE;
}

QRect ClientAreaAccessible::ScreenRect(const QRect& bounds) const
{
    const QWidget* area = widget();
    if (!area)
        return QRect();
    // Empty bounds stand for the whole area. Otherwise only the corner moves: bounds at (10, 20)
    // in an area that starts at (300, 200) on the screen come out at (310, 220), with the same
    // size.
    const QRect local = bounds.isEmpty() ? area->rect() : bounds;
    return QRect(area->mapToGlobal(local.topLeft()), local.size());
}

bool ClientAreaAccessible::HasFocus() const
{
    const QWidget* area = widget();
    return area && area->hasFocus();
}

int ClientAreaAccessible::childCount() const
{
    return QAccessibleWidget::childCount() + 1;
}

QAccessibleInterface* ClientAreaAccessible::child(int index) const
{
    const int controls = QAccessibleWidget::childCount();
    // With three controls, indexes 0 to 2 are theirs and 3 is the list; indexOfChild must keep to
    // the same numbering.
    return index == controls ? m_list : QAccessibleWidget::child(index);
}

int ClientAreaAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return child == m_list ? QAccessibleWidget::childCount() : QAccessibleWidget::indexOfChild(child);
}

// While the area holds the keyboard, the keys go on to the hidden control that has the window's
// focus; without one, the list's current item is where the reader stands.
QAccessibleInterface* ClientAreaAccessible::focusChild() const
{
    if (!HasFocus())
        return QAccessibleWidget::focusChild();
    CWnd* window = WindowOf(widget());
    if (QWidget* control = window ? CWndPrivate::Of(*window).FocusWidget() : nullptr)
        return QAccessible::queryAccessibleInterface(control);
    QAccessibleInterface* current = m_list->CurrentItem();
    return current ? current : m_list;
}

bool ClientAreaAccessible::IsInFront() const
{
    const QWidget* area = widget();
    const QWidget* front = QApplication::activeModalWidget();
    return area && (!front || front == area->window());
}
