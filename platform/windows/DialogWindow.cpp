#include "DialogWindow.h"

#include "CWnd.h"
#include "ClientArea.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

DialogWindow::DialogWindow(CWnd* wnd, QWidget* owner, Qt::WindowFlags flags)
    : QWidget(owner, flags), m_wnd(wnd)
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
    m_closingQuietly = true;
    close();
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        return RouteKey(watched, static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::FocusIn && !IsDialogItself(watched)) {
        for (const auto& control : m_wnd->m_controls)
            if (control->GetWidget() == watched)
                m_wnd->m_logicalFocus = control.get();
    }
    return false;
}

void DialogWindow::closeEvent(QCloseEvent* event)
{
    if (m_closingQuietly) {
        event->accept();
        return;
    }
    event->ignore();
    m_wnd->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
}

bool DialogWindow::IsDialogItself(QObject* target) const
{
    return target == this || target == m_wnd->m_client;
}

bool DialogWindow::RouteKey(QObject* target, QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (key == Qt::Key_Space && modifiers == Qt::AltModifier) {
        ShowSystemMenu(m_wnd->m_client->mapToGlobal(QPoint(0, 0)));
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !(modifiers & (Qt::AltModifier | Qt::ControlModifier))) {
        PressEnter(target);
        return true;
    }
    if (key == Qt::Key_Escape) {
        m_wnd->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return true;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        const bool backwards = key == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);
        m_wnd->SendMessage(WM_NEXTDLGCTL, backwards ? 1 : 0, FALSE);
        return true;
    }
    // The window itself holds Qt's focus while the focus control is hidden: hand it the key.
    if (IsDialogItself(target) && m_wnd->m_logicalFocus) {
        QWidget* focus = m_wnd->m_logicalFocus->GetWidget();
        if (m_forwarding)
            return true; // the control passed the key back up: nobody else wants it
        if (focus && focus != target) {
            m_forwarding = true;
            QCoreApplication::sendEvent(focus, event);
            m_forwarding = false;
            return true;
        }
    }
    return false;
}

void DialogWindow::PressEnter(QObject* target)
{
    CWnd* pressed = nullptr;
    for (const auto& control : m_wnd->m_controls)
        if (control->GetWidget() == target && qobject_cast<QPushButton*>(control->GetWidget()))
            pressed = control.get();
    for (const auto& control : m_wnd->m_controls) {
        const DLGITEMRESOURCE* item = control->GetTemplateItem();
        if (!pressed && item && item->kind == DEFPUSHBUTTON && control->IsWindowEnabled())
            pressed = control.get();
    }
    const int id = pressed ? pressed->GetDlgCtrlID() : IDOK;
    m_wnd->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), BN_CLICKED),
                       reinterpret_cast<LPARAM>(pressed ? pressed->GetSafeHwnd() : nullptr));
}
