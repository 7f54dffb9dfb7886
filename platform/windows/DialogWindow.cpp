/*
 * Forms a dialog's top-level window and handles its keyboard through an event filter on itself and
 * on the widgets given to WatchKeys. The filter sees a key before its widget does: keys that mean
 * something to the dialog go to the host or the menus, and the rest pass on. Focus changes are
 * reported to the host as well. An ordinary close request is refused and sent on as a system
 * command, so that the host decides.
 */
#include "DialogWindow.h"

#include "DialogMenuBar.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

DialogWindow::DialogWindow(Host& host, QWidget* owner, Qt::WindowFlags flags)
    : QWidget(owner, flags), m_host(host)
{
    installEventFilter(this);
}

void DialogWindow::ShowSystemMenu(const QPoint& globalPos)
{
    if (m_systemMenu)
        m_systemMenu->popup(globalPos);
}

void DialogWindow::WatchKeys(QWidget* widget)
{
    widget->installEventFilter(this);
}

void DialogWindow::CloseQuietly()
{
    // close() runs closeEvent before it returns, so the flag must be set first, or the request
    // would go to the host.
    m_closingQuietly = true;
    close();
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        return RouteKey(watched, static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::FocusIn && !IsDialogItself(watched))
        m_host.FocusMovedTo(static_cast<QWidget*>(watched));
    else if (event->type() == QEvent::FocusIn && watched == m_client)
        m_host.ClientAreaFocused();
    return false;
}

void DialogWindow::closeEvent(QCloseEvent* event)
{
    if (m_closingQuietly) {
        event->accept();
        return;
    }
    event->ignore();
    m_host.Send(WM_SYSCOMMAND, SC_CLOSE, 0);
}

bool DialogWindow::IsDialogItself(QObject* target) const
{
    return target == this || target == m_client;
}

bool DialogWindow::RouteKey(QObject* target, QKeyEvent* event)
{
    // Qt flags keypad keys with a modifier of their own; without it the exact comparisons below
    // hold for them too.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (key == Qt::Key_Space && modifiers == Qt::AltModifier) {
        ShowSystemMenu((m_client ? m_client : this)->mapToGlobal(QPoint(0, 0)));
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !(modifiers & (Qt::AltModifier | Qt::ControlModifier))) {
        m_host.PressEnter(target);
        return true;
    }
    if (key == Qt::Key_Escape) {
        m_host.Send(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return true;
    }
    if (key == Qt::Key_F10 && modifiers == Qt::NoModifier && m_menuBar) {
        m_menuBar->OpenFirstMenu();
        return true;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        // Qt usually reports Shift+Tab as Key_Backtab, but Tab with the Shift modifier counts as
        // backwards too.
        const bool backwards = key == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);
        m_host.Send(WM_NEXTDLGCTL, backwards ? 1 : 0, FALSE);
        return true;
    }
    // The window itself holds Qt's focus while the focus control is hidden: hand it the key.
    if (QWidget* focus = IsDialogItself(target) ? m_host.FocusWidget() : nullptr) {
        // A key the control does not accept travels up to its parents and reaches this filter
        // again; without the flag it would be sent to the control over and over.
        if (m_forwarding)
            return true; // the control passed the key back up: nobody else wants it
        if (focus != target) {
            m_forwarding = true;
            QCoreApplication::sendEvent(focus, event);
            m_forwarding = false;
            return true;
        }
    }
    return false;
}
