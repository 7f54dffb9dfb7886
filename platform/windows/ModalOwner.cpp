/*
 * Picks the active modal widget, or else the main window's widget, and reactivates an owner only
 * while it is visible.
 */
#include "ModalOwner.h"

#include "CWinApp.h"
#include "CWndPrivate.h"

#include <QApplication>

QWidget* ModalOwner::Front()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    CWinApp* app = AfxGetApp();
    return app ? CWndPrivate::WidgetOf(app->m_pMainWnd) : nullptr;
}

void ModalOwner::Reactivate(QWidget* owner)
{
    if (owner && owner->isVisible())
        owner->activateWindow();
}
