// One item of a client area's list (ClientListAccessible) for assistive technology: its role,
// its text as the name a reader speaks, and where it is drawn. It reads the item afresh from the
// window each time, by the id the window gave it.
#pragma once

#include "WinDefs.h"

#include <QAccessibleInterface>

class ClientListAccessible;

class ClientItemAccessible : public QAccessibleInterface {
public:
    ClientItemAccessible(ClientListAccessible& list, UINT id) : m_list(list), m_id(id) {}

    UINT Id() const { return m_id; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    ClientListAccessible& m_list;
    const UINT m_id;
};
