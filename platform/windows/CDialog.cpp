/*
 * Runs a dialog modally from its template and supplies its default handling of OK, Cancel, closing
 * and Tab. DoModal builds the widgets, lets OnInitDialog fill them, shows the window and waits in
 * a nested event loop. EndDialog records the result, hides the window and stops that loop, after
 * which DoModal destroys the widgets and returns the result. The members m_ended and
 * m_nModalResult carry the outcome between the two, and m_logicalFocus is where Tab moves start
 * from.
 */
#include "CDialog.h"

#include "AccessibleTable.h"
#include "CResourceTable.h"
#include "CWinApp.h"
#include "CWndPrivate.h"
#include "ClientArea.h"
#include "DialogMetrics.h"
#include "ExpectFound.h"
#include "ModalOwner.h"
#include "WindowPlacement.h"

#include <QEventLoop>
#include <QWidget>
#include <cstddef>
#include <vector>

namespace {

// The cells of a table are one stop together, its current cell.
bool IsTabStop(const CWnd& control)
{
    const DLGITEMRESOURCE* item = control.GetTemplateItem();
    return item && (item->style & WS_TABSTOP) && control.IsWindowEnabled()
           && AccessibleTable::TakesTabStop(CWndPrivate::WidgetOf(&control));
}

} // namespace

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog()
{
    DestroyWidgets();
}

// A window can own the dialog only while it has a widget. Failing the given parent, the main
// window serves, unless that is this dialog itself; then there is no owner.
CWnd* CDialog::OwnerWindow() const
{
    if (CWndPrivate::WidgetOf(m_pParentWnd))
        return m_pParentWnd;
    CWinApp* app = AfxGetApp();
    CWnd* main = app ? app->m_pMainWnd : nullptr;
    return (main != this && CWndPrivate::WidgetOf(main)) ? main : nullptr;
}

INT_PTR CDialog::DoModal()
{
    const DIALOGRESOURCE* resource = CResourceTable::FindDialog(m_nIDTemplate);
    if (!resource)
        return -1;
    CWnd* owner = OwnerWindow();
    CreateFromTemplate(*resource, owner);
    DialogWindow* window = CWndPrivate::Of(*this).window;
    window->setWindowModality(Qt::ApplicationModal);
    // Reset before OnInitDialog, because that may already call EndDialog. The dialog is then never
    // shown and no loop starts, but its result still stands.
    m_ended = false;
    m_nModalResult = -1;

    // When OnInitDialog returns FALSE, the focus it chose itself is left alone.
    if (OnInitDialog())
        MoveFocusTo(FirstTabStop());
    if (!m_ended) {
        PlaceOverOwner(owner);
        // Remembered before the window is shown, since activation can move the focus, and restored
        // afterwards.
        CWnd* focus = m_logicalFocus;
        window->show();
        window->activateWindow();
        window->raise();
        if (focus)
            focus->SetFocus();
        else
            CWndPrivate::Of(*this).client->setFocus(Qt::ActiveWindowFocusReason);
        RunModalLoop();
    }

    // Sent while the widgets still exist, so a handler can still reach the controls.
    SendMessage(WM_DESTROY);
    DestroyWidgets();
    ActivateOwner(owner);
    return m_nModalResult;
}

void CDialog::RunModalLoop()
{
    QEventLoop loop;
    CWndPrivate& parts = CWndPrivate::Of(*this);
    parts.modalLoop = &loop;
    loop.exec(QEventLoop::DialogExec);
    // The loop lives on this stack frame; a pointer left behind would make a later EndDialog call
    // exit on a dead object.
    parts.modalLoop = nullptr;
}

void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    m_ended = true;
    CWndPrivate& parts = CWndPrivate::Of(*this);
    if (parts.window)
        parts.window->hide();
    if (parts.modalLoop)
        parts.modalLoop->exit();
}

void CDialog::ActivateOwner(CWnd* owner)
{
    ModalOwner::Reactivate(CWndPrivate::WidgetOf(owner));
}

void CDialog::PlaceOverOwner(CWnd* owner)
{
    WindowPlacement::CentreOn(CWndPrivate::Of(*this).window, CWndPrivate::WidgetOf(owner));
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // A failed check keeps the dialog open for the user to correct the entry.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

CWnd* CDialog::FirstTabStop() const
{
    // Visibility is not asked for here, unlike in NextTabStop: DoModal calls this before the
    // window is shown.
    for (const auto& control : m_controls)
        if (IsTabStop(*control))
            return control.get();
    return nullptr;
}

CWnd* CDialog::NextTabStop(CWnd* from, bool backwards) const
{
    // Tab moves among the tab stops that can be seen; a hidden one keeps the focus only when
    // the program puts it there.
    std::vector<CWnd*> stops;
    for (const auto& control : m_controls)
        if (IsTabStop(*control) && (control->IsWindowVisible() || control.get() == from))
            stops.push_back(control.get());
    if (stops.empty())
        return from;
    int at = -1;
    for (int i = 0; i < static_cast<int>(stops.size()); ++i)
        if (stops[static_cast<std::size_t>(i)] == from)
            at = i;
    const int count = static_cast<int>(stops.size());
    // Adding count - 1 steps back without a negative remainder: of 3 stops, going back from index
    // 0 gives (0 + 2) % 3 = 2. If from is not a stop, the search starts at the first one in either
    // direction.
    int next = at < 0 ? 0 : (at + (backwards ? count - 1 : 1)) % count;
    for (int tries = 0; tries < count; ++tries) {
        CWnd* candidate = stops[static_cast<std::size_t>(next)];
        if (candidate->IsWindowVisible() || candidate == from)
            return candidate;
        next = (next + (backwards ? count - 1 : 1)) % count;
    }
    return from;
}

void CDialog::MoveFocusTo(CWnd* control)
{
    if (!control)
        return;
    control->SetFocus();
    // Selecting the whole text of an edit field lets typing replace it.
    if (control->GetTemplateItem() && control->GetTemplateItem()->kind == EDITTEXT)
        control->SendMessage(EM_SETSEL, 0, -1);
}

void CDialog::GotoDlgCtrl(CWnd* control)
{
    MoveFocusTo(control);
}

void CDialog::FocusDlgItem(int id)
{
    if (CWnd* control = GetDlgItem(id); ExpectFound(control, "control", id))
        SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->GetSafeHwnd()), TRUE);
}

void CDialog::NextDlgCtrl()
{
    MoveFocusTo(NextTabStop(m_logicalFocus, false));
}

void CDialog::PrevDlgCtrl()
{
    MoveFocusTo(NextTabStop(m_logicalFocus, true));
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // Only clicks on these two ids are handled here; other commands that reach this point go
        // to the application.
        if (LOWORD(wParam) == IDOK && HIWORD(wParam) == BN_CLICKED)
            OnOK();
        else if (LOWORD(wParam) == IDCANCEL && HIWORD(wParam) == BN_CLICKED)
            OnCancel();
        else if (CWinApp* app = AfxGetApp())
            app->OnCmdMsg(WM_COMMAND, wParam, lParam);
        return 0;
    case WM_CLOSE:
        // Closing takes the same way as the Cancel button, so an override of OnCancel governs
        // both.
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return 0;
    case WM_NEXTDLGCTL:
        // A nonzero lParam says that wParam is the handle of the control to go to; otherwise
        // wParam is the direction, nonzero for backwards.
        if (lParam)
            GotoDlgCtrl(FromHandle(reinterpret_cast<HWND>(wParam)));
        else if (wParam)
            PrevDlgCtrl();
        else
            NextDlgCtrl();
        return 0;
    case WM_INITDIALOG:
        return OnInitDialog();
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

void CDialog::MapDialogRect(LPRECT rect) const
{
    const DIALOGRESOURCE* resource = CResourceTable::FindDialog(m_nIDTemplate);
    const DialogMetrics metrics(resource ? resource->pointSize : DialogMetrics::kDialogPointSize);
    // Each edge is rounded on its own, so a width can differ from X of that width: at 8 points, 1
    // and 2 become 2 and 3, one pixel apart, while X(1) is 2.
    rect->left = metrics.X(rect->left);
    rect->top = metrics.Y(rect->top);
    rect->right = metrics.X(rect->right);
    rect->bottom = metrics.Y(rect->bottom);
}
