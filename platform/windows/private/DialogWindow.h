// The top-level window of a dialog: caption, menu bar over the client area, the system menu as a
// popup (Alt+Space or a right click), and the dialog manager's keyboard: Enter presses the
// default button, Escape and the close box cancel, Tab moves among the tab stops, F10 opens the
// menu bar, and keys go to the control with the focus, also when that control is hidden.
#pragma once

#include "WinDefs.h"

#include <QWidget>

class DialogMenuBar;
class QKeyEvent;
class QMenu;

class DialogWindow : public QWidget {
public:
    // What the dialog manager asks of the dialog it serves.
    class Host {
    public:
        virtual ~Host() = default;
        virtual void Send(UINT message, WPARAM wParam, LPARAM lParam) = 0;
        // The widget of the control that has the dialog's focus, or none.
        virtual QWidget* FocusWidget() const = 0;
        // Qt moved its focus to a widget, perhaps a control's.
        virtual void FocusMovedTo(QWidget* widget) = 0;
        // Qt moved its focus to the client area, which takes the keys of a hidden focus control.
        virtual void ClientAreaFocused() = 0;
        // Enter on target: the button under the key, or else the default button, is pressed.
        virtual void PressEnter(QObject* target) = 0;
    };

    DialogWindow(Host& host, QWidget* owner, Qt::WindowFlags flags);

    Host& GetHost() const { return m_host; }
    // The area under the controls, which holds Qt's focus while the focus control is hidden.
    void SetClientArea(QWidget* client) { m_client = client; }
    void SetSystemMenu(QMenu* menu) { m_systemMenu = menu; }
    void SetMenuBar(DialogMenuBar* bar) { m_menuBar = bar; }
    void ShowSystemMenu(const QPoint& globalPos);
    // Routes the keyboard of a control through the dialog manager.
    void WatchKeys(QWidget* widget);
    // Lets the window close without asking the dialog, when the dialog itself ends.
    void CloseQuietly();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool RouteKey(QObject* target, QKeyEvent* event);
    bool IsDialogItself(QObject* target) const;

    Host& m_host;
    QWidget* m_client = nullptr;
    QMenu* m_systemMenu = nullptr;
    DialogMenuBar* m_menuBar = nullptr;
    bool m_closingQuietly = false;
    bool m_forwarding = false;
};
