/*
 * Presents the painted items as a list whose child interfaces are made on demand and kept by id,
 * so a tool gets the same interface again while the item exists. Queries read the window's content
 * afresh, while AnnounceChanges compares it with what was last announced and sends the differences
 * as events. The newest arrival becomes the current item, which decides where the focus is
 * reported. Ids must be unique within the content, since lookups and announcements go by them.
 */
#include "ClientListAccessible.h"

#include "ClientAreaAccessible.h"
#include "ClientItemAccessible.h"
#include "QtText.h"

#include <set>

ClientListAccessible::ClientListAccessible(ClientAreaAccessible& area) : m_area(area)
{
    // What stands there when a reader first asks counts as said.
    for (const ACCESSIBLEITEM& item : Items())
        m_announced[item.id] = {item.text, item.description};
}

ClientListAccessible::~ClientListAccessible()
{
    for (const auto& [id, registered] : m_interfaces)
        QAccessible::deleteAccessibleInterface(registered);
}

std::vector<ACCESSIBLEITEM> ClientListAccessible::Items() const
{
    ACCESSIBLECLIENT content;
    m_area.Content(content);
    return content.items;
}

BOOL ClientListAccessible::FindItem(UINT id, ACCESSIBLEITEM& found) const
{
    for (const ACCESSIBLEITEM& item : Items())
        if (item.id == id) {
            found = item;
            return TRUE;
        }
    return FALSE;
}

ClientItemAccessible* ClientListAccessible::ItemInterface(UINT id) const
{
    // The map holds registry ids, not pointers. The cast holds because the entries come from the
    // lines below, which register nothing but item interfaces.
    if (const auto known = m_interfaces.find(id); known != m_interfaces.end())
        return static_cast<ClientItemAccessible*>(QAccessible::accessibleInterface(known->second));
    auto* item = new ClientItemAccessible(const_cast<ClientListAccessible&>(*this), id);
    m_interfaces[id] = QAccessible::registerAccessibleInterface(item);
    return item;
}

void ClientListAccessible::Forget(UINT id)
{
    if (const auto known = m_interfaces.find(id); known != m_interfaces.end()) {
        QAccessible::deleteAccessibleInterface(known->second);
        m_interfaces.erase(known);
    }
}

QAccessibleInterface* ClientListAccessible::CurrentItem() const
{
    ACCESSIBLEITEM item;
    return m_hasCurrent && FindItem(m_current, item) ? ItemInterface(m_current) : nullptr;
}

// Removals are announced first, then arrivals and changes, then the focus. With items 1 and 2
// announced and 2, 3 and 4 present, item 1 is reported destroyed, 3 and 4 created, and 4 becomes
// current; item 2 is reported only if its text or description differs.
void ClientListAccessible::AnnounceChanges()
{
    // One snapshot serves the whole pass, and newest points into it, so it must stay unchanged
    // until the end.
    const std::vector<ACCESSIBLEITEM> items = Items();
    std::set<UINT> present;
    for (const ACCESSIBLEITEM& item : items)
        present.insert(item.id);

    for (auto said = m_announced.begin(); said != m_announced.end();) {
        if (present.count(said->first)) {
            ++said;
            continue;
        }
        // The event needs a live interface, so it goes out before Forget deletes it. ItemInterface
        // makes one here if nobody had asked for the item before.
        QAccessibleEvent gone(ItemInterface(said->first), QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&gone);
        Forget(said->first);
        if (IsCurrent(said->first))
            m_hasCurrent = false;
        // The entry goes last because its id is needed until here; erase returns the next entry,
        // so this path does not step forward itself.
        said = m_announced.erase(said);
    }

    const ACCESSIBLEITEM* newest = nullptr;
    for (const ACCESSIBLEITEM& item : items) {
        const auto said = m_announced.find(item.id);
        if (said == m_announced.end()) {
            QAccessibleEvent came(ItemInterface(item.id), QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&came);
            newest = &item;
        } else {
            // Text and description are compared separately, so an item that changed in both sends
            // two events.
            if (said->second.text != item.text) {
                QAccessibleEvent renamed(ItemInterface(item.id), QAccessible::NameChanged);
                QAccessible::updateAccessibility(&renamed);
            }
            if (said->second.description != item.description) {
                QAccessibleEvent redescribed(ItemInterface(item.id), QAccessible::DescriptionChanged);
                QAccessible::updateAccessibility(&redescribed);
            }
        }
        m_announced[item.id] = {item.text, item.description};
    }

    // Without an arrival the current item stays. If that one has just gone, there is none, and the
    // focus falls back to the list itself.
    if (newest) {
        // The current item is recorded even when a modal window holds back the event, so later
        // focus queries still find it.
        m_current = newest->id;
        m_hasCurrent = true;
        // A reader speaks the item that takes the focus, whenever the window has it; only a
        // modal window in front keeps the reader.
        if (m_area.IsInFront()) {
            QAccessibleEvent focused(ItemInterface(newest->id), QAccessible::Focus);
            QAccessible::updateAccessibility(&focused);
        }
    }
}

bool ClientListAccessible::isValid() const
{
    return m_area.isValid();
}

QWindow* ClientListAccessible::window() const
{
    return m_area.window();
}

QAccessibleInterface* ClientListAccessible::parent() const
{
    return &m_area;
}

QAccessibleInterface* ClientListAccessible::child(int index) const
{
    const std::vector<ACCESSIBLEITEM> items = Items();
    if (index < 0 || index >= static_cast<int>(items.size()))
        return nullptr;
    return ItemInterface(items[static_cast<std::size_t>(index)].id);
}

int ClientListAccessible::childCount() const
{
    return static_cast<int>(Items().size());
}

int ClientListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* item = dynamic_cast<const ClientItemAccessible*>(child);
    // The parent is checked before the id, because an item of another list could carry the same
    // id.
    if (!item || static_cast<const QAccessibleInterface*>(item->parent()) != this)
        return -1;
    const std::vector<ACCESSIBLEITEM> items = Items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].id == item->Id())
            return static_cast<int>(i);
    return -1;
}

QAccessibleInterface* ClientListAccessible::childAt(int x, int y) const
{
    // Both childCount and child read the content anew, hence the null test. Where items overlap,
    // the earlier one wins.
    for (int i = 0; i < childCount(); ++i)
        if (QAccessibleInterface* item = child(i); item && item->rect().contains(x, y))
            return item;
    return nullptr;
}

QString ClientListAccessible::text(QAccessible::Text t) const
{
    ACCESSIBLECLIENT content;
    if (t != QAccessible::Name || !m_area.Content(content))
        return QString();
    return ToQt(content.name);
}

QRect ClientListAccessible::rect() const
{
    return m_area.rect();
}

QAccessible::State ClientListAccessible::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    state.focusable = true;
    // While the area has the keyboard, the list reads as focused only if there is no current item
    // to carry the focus.
    state.focused = m_area.HasFocus() && !CurrentItem();
    return state;
}
