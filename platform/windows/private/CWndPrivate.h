// The Qt side of a CWnd, apart from its public header as Qt keeps qwidget_p.h apart from
// qwidget.h: the widgets of a dialog (its top-level window, client area and controls) or of one
// control, and the building of them from a template. Only platform/ and its tests see this.
#pragma once

#include "CWnd.h"
#include "DialogWindow.h"
#include "QtText.h"

#include <QPointer>
#include <QWidget>

class ClientArea;
class ControlKind;
class QEventLoop;
class WindowPicture;

class CWndPrivate : public DialogWindow::Host {
public:
    explicit CWndPrivate(CWnd& wnd) : m_wnd(wnd) {}

    static CWndPrivate& Of(const CWnd& wnd) { return *wnd.m_private; }
    // The widget of the window (the top-level window of a dialog) or of the control.
    static QWidget* WidgetOf(const CWnd* wnd) { return wnd ? wnd->m_private->widget.data() : nullptr; }
    // The dialog whose top-level window this is, or nullptr.
    static CWnd* DialogOf(QWidget* window);

    // Builds the widgets of a template; the window stays hidden.
    void CreateFromTemplate(const DIALOGRESOURCE& resource, CWnd* owner);
    void DestroyWidgets();
    // Builds the system menu afresh, without the program's additions.
    void RevertSystemMenu();
    // The kept picture of a dialog's client area; none for a control.
    WindowPicture* Picture() const;
    // A control's own messages and text.
    LRESULT ControlMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The text as the program holds it: single bytes, or UTF-8 for a field that asks for it.
    CString Text() const;
    void SetText(const char* text);

    // What the dialog manager asks of the dialog.
    void Send(UINT message, WPARAM wParam, LPARAM lParam) override;
    QWidget* FocusWidget() const override;
    void FocusMovedTo(QWidget* widget) override;
    void ClientAreaFocused() override;
    // After the dialog's focus moved: a hidden control that has it takes Qt's focus through the
    // client area, which holds that focus for it (so it reads as focused), and no other does.
    void FollowLogicalFocus();
    void PressEnter(QObject* target) override;

    QPointer<QWidget> widget;
    DialogWindow* window = nullptr;      // dialogs only
    ClientArea* client = nullptr;        // dialogs only
    QEventLoop* modalLoop = nullptr;     // dialogs only, while DoModal runs
    const ControlKind* kind = nullptr;   // controls only

private:
    TextBytes Encoding() const;
    CWnd* AddControl(const DLGITEMRESOURCE& item, QWidget* control);
    void BuildSystemMenu(DWORD style);
    void BuildMenuBar(UINT menuId);
    // The push button that Enter presses: the one with the focus, or else the template's default.
    CWnd* DefaultButton(const QObject* focused) const;
    // Gives the button the default look, and every other push button the plain one.
    void ShowAsDefault(const CWnd* button);
    // Back to the control that has the dialog's focus, after the menu bar had the keys.
    void GiveKeysBack();

    CWnd& m_wnd;
};
