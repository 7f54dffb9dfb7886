// An object for assistive tools that holds no others and whose texts cannot be set from outside:
// a menu command, an item that a window paints, the name of a table's row.
#pragma once

#include <QAccessibleInterface>

class AccessibleLeaf : public QAccessibleInterface {
public:
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
};
