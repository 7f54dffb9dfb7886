/*
 * Gives marked menu actions an accessible object of their own. MarkCommand sets a property on the
 * action and installs the factory; when Qt asks for an interface, Create looks for that property
 * and for a menu that shows the action, and returns null if either is missing. The object holds
 * both through QPointer, since either may be destroyed before it, so text, rect, state, doAction
 * and keyBindingsForAction test isValid before they use them.
 */
#include "MenuItemAccessible.h"

#include "StaticText.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace {

const char* const kCommandProperty = "lexigridMenuCommand";

// A key as the desktop writes it in a key binding: letters in lower case, "F1" for a function key.
QString KeyName(Qt::Key key)
{
    // Qt's codes for these keys are those of the capital letters, so Key_N becomes "N" and then
    // "n".
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(key)).toLower();
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

QString DesktopForm(const QKeySequence& keys)
{
    if (keys.isEmpty())
        return QString();
    // Only the first chord of a sequence counts. Ctrl+Shift+N comes out as "<Control><Shift>n";
    // modifiers other than the three tested below are dropped.
    const QKeyCombination combination = keys[0];
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    QString text;
    if (modifiers & Qt::ControlModifier)
        text += QStringLiteral("<Control>");
    if (modifiers & Qt::ShiftModifier)
        text += QStringLiteral("<Shift>");
    if (modifiers & Qt::AltModifier)
        text += QStringLiteral("<Alt>");
    return text + KeyName(combination.key());
}

// The underlined letter of a text, in lower case; empty for none.
QString Mnemonic(const QString& text)
{
    // For "&New" Qt gives Alt+N; only its key is used, so the result is "n".
    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
    return mnemonic.isEmpty() ? QString() : KeyName(mnemonic[0].key());
}

QMenu* DropDownOf(QAction* item)
{
    // An action can be shown on other widgets too, so the first one that is a menu is taken.
    for (QObject* shownOn : item->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(shownOn))
            return menu;
    return nullptr;
}

QAccessibleInterface* Create(const QString&, QObject* object)
{
    auto* item = qobject_cast<QAction*>(object);
    if (!item || !item->property(kCommandProperty).toBool())
        return nullptr;
    QMenu* menu = DropDownOf(item);
    return menu ? new MenuItemAccessible(menu, item) : nullptr;
}

} // namespace

void MenuItemAccessible::MarkCommand(QAction* item)
{
    // A static's initializer runs once, so marking many actions still installs one factory.
    static const bool installed = (QAccessible::installFactory(&Create), true);
    (void)installed;
    item->setProperty(kCommandProperty, true);
}

QString MenuItemAccessible::KeyBinding(const QAction& item, const QAction& title)
{
    const QString letter = Mnemonic(item.text());
    const QString titleLetter = Mnemonic(title.text());
    const QString path = titleLetter.isEmpty() || letter.isEmpty()
                             ? QString()
                             : QStringLiteral("<Alt>%1:%2").arg(titleLetter, letter);
    // An empty part keeps its semicolon, so each part stays in its place: "&New" with Ctrl+N under
    // a title without a mnemonic gives "n;;<Control>n".
    return QStringList{letter, path, DesktopForm(item.shortcut())}.join(QLatin1Char(';'));
}

QObject* MenuItemAccessible::object() const
{
    return m_item;
}

QWindow* MenuItemAccessible::window() const
{
    return m_menu ? m_menu->windowHandle() : nullptr;
}

QAccessibleInterface* MenuItemAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_menu.data());
}

QString MenuItemAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return QString();
    switch (t) {
    case QAccessible::Name: return StaticText::WithoutMnemonic(m_item->text());
    case QAccessible::Accelerator: return m_item->shortcut().toString(QKeySequence::NativeText);
    default: return QString();
    }
}

QRect MenuItemAccessible::rect() const
{
    if (!isValid())
        return QRect();
    const QRect place = m_menu->actionGeometry(m_item);
    return QRect(m_menu->mapToGlobal(place.topLeft()), place.size());
}

QAccessible::State MenuItemAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.focusable = true;
    state.invisible = !m_menu->isVisible();
    // The item itself never takes Qt's focus; the menu's active action stands for it, and counts
    // only while the menu is visible.
    state.focused = m_menu->isVisible() && m_menu->activeAction() == m_item;
    state.hotTracked = state.focused;
    state.disabled = !m_item->isEnabled();
    return state;
}

void* MenuItemAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast must come before the conversion to void*: with two base classes, the action
    // interface need not lie at the address of this.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList MenuItemAccessible::actionNames() const
{
    return {pressAction()};
}

void MenuItemAccessible::doAction(const QString& actionName)
{
    if (isValid() && actionName == pressAction() && m_item->isEnabled())
        m_item->trigger();
}

QStringList MenuItemAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (!isValid() || actionName != pressAction() || !m_menu->menuAction())
        return {};
    return {KeyBinding(*m_item, *m_menu->menuAction())};
}
