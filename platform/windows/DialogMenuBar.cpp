/*
 * Builds a dialog's menu bar from a menu resource and adds the accelerators found under the same
 * id. Items and keys both become actions that end in the command callback, so an item and its
 * shortcut share one action. The items must be there before the accelerators, which search them
 * for their command. The bar also filters the events of its drop-downs, to give the keys back to
 * the dialog on Escape.
 */
#include "DialogMenuBar.h"

#include "CResourceTable.h"
#include "ExpectFound.h"
#include "MenuItemAccessible.h"
#include "QtText.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

#include <utility>

namespace {

// The Qt key of a virtual key; Qt::Key_unknown for one the tables may not use.
int QtKeyOf(UINT virtualKey)
{
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        return static_cast<int>(virtualKey); // Qt's codes for these are their characters too
    // Both sets number the function keys in one run, so VK_F3, two past VK_F1, becomes Qt::Key_F3.
    if (virtualKey >= VK_F1 && virtualKey <= VK_F12)
        return Qt::Key_F1 + static_cast<int>(virtualKey - VK_F1);
    return Qt::Key_unknown;
}

QKeySequence KeysOf(const ACCELENTRY& entry)
{
    const int key = QtKeyOf(entry.key);
    // An entry that is not a virtual key, or whose key has no Qt counterpart here, gives an empty
    // sequence, which leaves the action without a shortcut.
    if (!ExpectFound((entry.flags & FVIRTKEY) && key != Qt::Key_unknown, "accelerator key", entry.key))
        return QKeySequence();
    Qt::KeyboardModifiers modifiers;
    if (entry.flags & FCONTROL)
        modifiers |= Qt::ControlModifier;
    if (entry.flags & FSHIFT)
        modifiers |= Qt::ShiftModifier;
    if (entry.flags & FALT)
        modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
}

} // namespace

DialogMenuBar::DialogMenuBar(QWidget* window, const MENURESOURCE& menu, Command command, GiveKeysBack giveKeysBack)
    : QMenuBar(window), m_command(std::move(command)), m_giveKeysBack(std::move(giveKeysBack))
{
    setObjectName(QStringLiteral("MenuBar"));
    setNativeMenuBar(false);
    AddItems(menu);
    if (const ACCELRESOURCE* table = CResourceTable::FindAccelerators(menu.id))
        AddAccelerators(*table);
}

void DialogMenuBar::AddItems(const MENURESOURCE& menu)
{
    // The drop-down that receives the items after it, until the next POPUP. Items that come before
    // the first POPUP are left out.
    QMenu* popup = nullptr;
    for (const MENUITEMRESOURCE& item : menu.items) {
        if (item.kind == POPUP) {
            popup = addMenu(ToQt(item.text));
            popup->setObjectName(ToQt(item.text).remove(QLatin1Char('&')));
            popup->installEventFilter(this);
        } else if (popup && item.kind == SEPARATOR) {
            popup->addSeparator();
        } else if (popup) {
            popup->addAction(NewCommand(ToQt(item.text), item.id));
        }
    }
}

QAction* DialogMenuBar::NewCommand(const QString& text, UINT command)
{
    auto* action = new QAction(text, this);
    action->setObjectName(QString::number(command));
    // ItemOf finds the action again by this number.
    action->setData(command);
    MenuItemAccessible::MarkCommand(action);
    connect(action, &QAction::triggered, this, [this, command] { m_command(command); });
    return action;
}

void DialogMenuBar::AddAccelerators(const ACCELRESOURCE& table)
{
    for (const ACCELENTRY& entry : table.keys) {
        QAction* action = ItemOf(entry.command);
        if (!action) {
            // A key without an item of its own still works in the window.
            action = NewCommand(QString(), entry.command);
            // Being a child of the bar is not enough: Qt takes an action's shortcut only through a
            // widget the action was added to.
            parentWidget()->addAction(action);
        }
        action->setShortcut(KeysOf(entry));
    }
}

QAction* DialogMenuBar::ItemOf(UINT command) const
{
    for (QAction* title : actions())
        if (QMenu* popup = title->menu())
            for (QAction* item : popup->actions())
                if (!item->isSeparator() && item->data().toUInt() == command)
                    return item;
    return nullptr;
}

void DialogMenuBar::OpenFirstMenu()
{
    const QList<QAction*> titles = actions();
    if (titles.isEmpty() || !titles.first()->menu())
        return;
    QMenu* popup = titles.first()->menu();
    // This opens the drop-down. The loop then marks its first usable item, past separators and
    // disabled ones, so that Enter has something to choose at once.
    setActiveAction(titles.first());
    for (QAction* item : popup->actions()) {
        if (!item->isSeparator() && item->isEnabled()) {
            popup->setActiveAction(item);
            break;
        }
    }
}

bool DialogMenuBar::eventFilter(QObject* watched, QEvent* event)
{
    auto* popup = qobject_cast<QMenu*>(watched);
    // addMenu made the bar the parent of its drop-downs, which tells them from other watched
    // objects.
    const bool ownDropDown = popup && popup->parent() == this;
    if (ownDropDown && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Escape leaves the menu, not only the drop-down (which would leave the bar waiting for a
        // mnemonic, so that the next letters typed open menus): the keys go back to the dialog.
        popup->hide();
        m_giveKeysBack();
        return true;
    }
    return QMenuBar::eventFilter(watched, event);
}
