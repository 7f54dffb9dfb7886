// A command of a drop-down menu as assistive tools see it: its text without the "&", and its keys
// offered as its key binding in the desktop's form, "n;<Alt>g:n;<Control>n" (its underlined
// letter, the letters that reach it from the menu bar, its shortcut), so that a reader says the
// shortcut with the item. Qt offers only the underlined letter.
#pragma once

#include "AccessibleLeaf.h"

#include <QAccessible>
#include <QPointer>

class QAction;
class QMenu;

class MenuItemAccessible : public AccessibleLeaf, public QAccessibleActionInterface {
public:
    // Marks an action of a drop-down as a command that reads so; Qt then asks for this interface.
    static void MarkCommand(QAction* item);
    // The key binding of an item of the drop-down whose title is title.
    static QString KeyBinding(const QAction& item, const QAction& title);

    MenuItemAccessible(QMenu* menu, QAction* item) : m_menu(menu), m_item(item) {}

    bool isValid() const override { return m_menu && m_item; }
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QPointer<QMenu> m_menu;
    QPointer<QAction> m_item;
};
