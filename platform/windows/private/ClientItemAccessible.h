// One item of a client area's list (ClientListAccessible) for assistive technology: its role,
// its text as the name a reader speaks, and where it is drawn. It reads the item afresh from the
// window each time, by the id the window gave it.
#pragma once

#include "AccessibleLeaf.h"
#include "WinDefs.h"

class ClientListAccessible;

class ClientItemAccessible : public AccessibleLeaf {
public:
    ClientItemAccessible(ClientListAccessible& list, UINT id) : m_list(list), m_id(id) {}

    UINT Id() const { return m_id; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    ClientListAccessible& m_list;
    const UINT m_id;
};
