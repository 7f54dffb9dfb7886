// The top-level window of a dialog: caption, menu bar over the client area, the system menu as a
// popup (Alt+Space or a right click), and the dialog manager's keyboard: Enter presses the
// default button, Escape and the close box cancel, Tab moves among the tab stops, and keys go to
// the control with the focus, also when that control is hidden.
#pragma once

#include <QWidget>

class CWnd;
class QKeyEvent;
class QMenu;

class DialogWindow : public QWidget {
public:
    DialogWindow(CWnd* wnd, QWidget* owner, Qt::WindowFlags flags);

    void SetSystemMenu(QMenu* menu) { m_systemMenu = menu; }
    QMenu* SystemMenu() const { return m_systemMenu; }
    void ShowSystemMenu(const QPoint& globalPos);
    // Routes the keyboard of a control through the dialog manager.
    void WatchKeys(QWidget* widget);
    // Lets the window close without asking the dialog, when the dialog itself ends.
    void CloseQuietly();
    CWnd* Wnd() const { return m_wnd; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool RouteKey(QObject* target, QKeyEvent* event);
    void PressEnter(QObject* target);
    bool IsDialogItself(QObject* target) const;

    CWnd* m_wnd;
    QMenu* m_systemMenu = nullptr;
    bool m_closingQuietly = false;
    bool m_forwarding = false;
};
