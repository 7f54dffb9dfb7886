// The items a window paints in its client area, as a list for assistive technology. The items
// are read from the window whenever they are asked for; AnnounceChanges compares them with what
// was announced last and sends the events for items that came, changed or went. The newest item
// becomes the list's current item, so that a screen reader speaks it.
#pragma once

#include "AccessibleClient.h"

#include <QAccessibleInterface>

#include <map>

class ClientAreaAccessible;
class ClientItemAccessible;

class ClientListAccessible : public QAccessibleInterface {
public:
    explicit ClientListAccessible(ClientAreaAccessible& area);
    ~ClientListAccessible() override;

    void AnnounceChanges();
    // The item of that id as the window describes it now; FALSE when it has gone.
    BOOL FindItem(UINT id, ACCESSIBLEITEM& item) const;
    bool IsCurrent(UINT id) const { return m_hasCurrent && m_current == id; }
    ClientAreaAccessible& Area() const { return m_area; }
    // The interface of the current item, or nullptr.
    QAccessibleInterface* CurrentItem() const;

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::List; }
    QAccessible::State state() const override;

private:
    std::vector<ACCESSIBLEITEM> Items() const;
    ClientItemAccessible* ItemInterface(UINT id) const;
    void Forget(UINT id);

    ClientAreaAccessible& m_area;
    mutable std::map<UINT, QAccessible::Id> m_interfaces; // the item interfaces made so far
    struct Said {
        CString text;
        CString description;
    };
    std::map<UINT, Said> m_announced;                    // each item as last announced
    UINT m_current = 0;
    bool m_hasCurrent = false;
};
