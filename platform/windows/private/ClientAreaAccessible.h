// The client area of a window as Qt's accessibility sees it: the controls on it, as Qt gives
// them, and, when the window describes what it paints there (CWnd::GetAccessibleClient), one more
// child after them, the list of the painted items (ClientListAccessible).
#pragma once

#include "WinDefs.h"

#include <QAccessibleWidget>

class CWnd;
class ClientArea;
class ClientListAccessible;
struct ACCESSIBLECLIENT;

class ClientAreaAccessible : public QAccessibleWidget {
public:
    // Lets Qt ask for this interface for every client area whose window describes it.
    static void InstallFactory();
    // Sends the events for what changed on the window's list since the last time.
    static void Announce(ClientArea& area);

    ~ClientAreaAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;

    // What the window describes now; FALSE when it describes nothing or has gone.
    BOOL Content(ACCESSIBLECLIENT& content) const;
    // A rectangle of the client area (in its pixels) on the screen; an empty one is the whole area.
    QRect ScreenRect(const QRect& bounds) const;
    bool HasFocus() const;
    // No other modal window stands in front of the area's window.
    bool IsInFront() const;

private:
    explicit ClientAreaAccessible(ClientArea* area);
    static QAccessibleInterface* Create(const QString& className, QObject* object);
    static CWnd* WindowOf(const QWidget* area);

    ClientListAccessible* m_list;
};
