/*
 * Carries the messages of windows and controls and maps the other window calls onto the Qt widgets
 * in CWndPrivate. SendMessage records a message and hands it to WindowProc, which tries the
 * message map and then DefWindowProc; a handler reaches that same fallback through Default, which
 * rereads the record. Controls are CWnd objects as well, told apart by m_item and m_pParent. The
 * object can exist without its widgets, so the calls that need one check for it first.
 */
#include "CWnd.h"

#include "CDataExchange.h"
#include "CMenu.h"
#include "CWndPrivate.h"
#include "ClientArea.h"
#include "ClientAreaAccessible.h"
#include "ControlKind.h"
#include "ExpectFound.h"
#include "MessageBoxes.h"
#include "PictureImages.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <memory>

CWnd::CWnd() : m_private(std::make_unique<CWndPrivate>(*this)) {}

CWnd::~CWnd()
{
    // Has to happen in the destructor body, while m_private and the control list are still alive.
    DestroyWidgets();
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    // A handle is the address of its CWnd, as CreateFromTemplate and AddControl set it, so no
    // lookup is needed and a null handle gives nullptr.
    return reinterpret_cast<CWnd*>(hWnd);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The records form a stack because a handler may send this window another message: once the
    // inner one is popped, Default finds the outer message again.
    m_messages.push_back({message, wParam, lParam});
    const LRESULT result = WindowProc(message, wParam, lParam);
    m_messages.pop_back();
    return result;
}

LRESULT CWnd::Default()
{
    if (m_messages.empty())
        return 0;
    // Copied, since default processing may send further messages and the growing vector could move
    // its elements.
    const CurrentMessage current = m_messages.back();
    return DefWindowProc(current.message, current.wParam, current.lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (DispatchThroughMap(GetMessageMap(), this, message, wParam, lParam, result))
        return result;
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_item)
        return m_private->ControlMessage(message, wParam, lParam);
    switch (message) {
    case WM_SYSCOMMAND:
        return DefaultSystemCommand(wParam);
    case WM_PAINT:
        ValidateClientArea();
        return 0;
    case WM_SETICON:
        return reinterpret_cast<LRESULT>(SetIcon(reinterpret_cast<HICON>(lParam), wParam == ICON_BIG));
    case WM_SETTEXT:
        SetWindowText(reinterpret_cast<const char*>(lParam));
        return TRUE;
    case WM_GETTEXT: {
        CString text;
        GetWindowText(text);
        return CopyText(text, wParam, lParam);
    }
    case WM_GETTEXTLENGTH:
        return GetWindowTextLength();
    default:
        return 0;
    }
}

LRESULT CWnd::DefaultSystemCommand(WPARAM command)
{
    // Windows reserves the low four bits of the command, so 0xF063 is still taken as SC_CLOSE,
    // 0xF060.
    switch (command & 0xFFF0) {
    case SC_MINIMIZE: ShowWindow(SW_MINIMIZE); break;
    case SC_RESTORE: ShowWindow(SW_RESTORE); break;
    // Closing goes through a message of its own, which lets the window's WM_CLOSE handler decide.
    case SC_CLOSE: SendMessage(WM_CLOSE); break;
    default: break;
    }
    return 0;
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange exchange(this, bSaveAndValidate);
    try {
        DoDataExchange(&exchange);
    } catch (const CUserException&) {
        return FALSE;
    }
    return TRUE;
}

CWnd* CWnd::GetDlgItem(int id) const
{
    // The list is in template order, so of several controls with the same id the first is found.
    for (const auto& control : m_controls)
        if (control->m_nID == id)
            return control.get();
    return nullptr;
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* control = GetDlgItem(id);
    return ExpectFound(control, "control", id) ? control->SendMessage(message, wParam, lParam) : 0;
}

void CWnd::AddDlgItemStrings(int id, const std::vector<CString>& texts)
{
    // The count travels in wParam and the address of the first text in lParam; the texts only need
    // to live until this synchronous call returns.
    SendDlgItemMessage(id, CB_ADDSTRINGS, texts.size(), reinterpret_cast<LPARAM>(texts.data()));
}

int CWnd::GetDlgItemText(int id, CString& text) const
{
    text.Empty();
    if (CWnd* control = GetDlgItem(id); ExpectFound(control, "control", id))
        control->GetWindowText(text);
    return text.GetLength();
}

void CWnd::SetWindowText(const char* text)
{
    m_private->SetText(text);
}

void CWnd::GetWindowText(CString& text) const
{
    text = m_private->Text();
}

int CWnd::GetWindowTextLength() const
{
    CString text;
    GetWindowText(text);
    return text.GetLength();
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    QWidget* widget = m_private->widget;
    if (!widget)
        return FALSE;
    const BOOL wasVisible = IsWindowVisible();
    switch (nCmdShow) {
    case SW_HIDE: widget->hide(); break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED: widget->showMinimized(); break;
    case SW_RESTORE: widget->showNormal(); break;
    default: widget->show(); break;
    }
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    const QWidget* widget = m_private->widget;
    // isHidden looks at the widget's own state, so a control can count as visible while its dialog
    // is still hidden.
    return widget && !widget->isHidden() ? TRUE : FALSE;
}

BOOL CWnd::IsWindowEnabled() const
{
    const QWidget* widget = m_private->widget;
    return widget && widget->isEnabled() ? TRUE : FALSE;
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    QWidget* widget = m_private->widget;
    if (!widget)
        return FALSE;
    const BOOL wasDisabled = widget->isEnabled() ? FALSE : TRUE;
    widget->setEnabled(bEnable != FALSE);
    return wasDisabled;
}

// The dialog's m_logicalFocus is the record that counts, and Qt's focus follows as far as it can.
// A hidden or disabled control is recorded all the same, while the client area takes the keys in
// its place. Called on the window itself, this clears the record.
CWnd* CWnd::SetFocus()
{
    CWnd* dialog = m_pParent ? m_pParent : this;
    CWnd* previous = dialog->m_logicalFocus;
    ClientArea* client = dialog->m_private->client;
    if (!m_pParent) {
        dialog->m_logicalFocus = nullptr;
        dialog->m_private->FollowLogicalFocus();
        if (client)
            client->setFocus(Qt::OtherFocusReason);
        return previous;
    }
    dialog->m_logicalFocus = this;
    // Comes before setFocus because Qt follows a focus proxy at that moment: one left over from
    // when the control was hidden would divert the focus to the client area.
    dialog->m_private->FollowLogicalFocus();
    QWidget* widget = m_private->widget;
    if (widget && !widget->isHidden() && widget->isEnabled())
        widget->setFocus(Qt::OtherFocusReason);
    else if (client)
        client->setFocus(Qt::OtherFocusReason);
    return previous;
}

CWnd* CWnd::GetFocus()
{
    // Only the active modal window is asked; if there is none, or it is not a DialogWindow, the
    // result is nullptr.
    CWnd* dialog = CWndPrivate::DialogOf(QApplication::activeModalWidget());
    return dialog ? dialog->m_logicalFocus : nullptr;
}

BOOL CWnd::IsIconic() const
{
    const QWidget* widget = m_private->widget;
    return widget && widget->isMinimized() ? TRUE : FALSE;
}

void CWnd::GetClientRect(RECT* rect) const
{
    if (!rect)
        return;
    // A control has no client area object, so its whole widget is measured; without widgets the
    // size is 0 by 0.
    const QWidget* area = m_private->client ? m_private->client : m_private->widget.data();
    *rect = {0, 0, area ? area->width() : 0, area ? area->height() : 0};
}

void CWnd::InvalidateRect(LPCRECT rect, BOOL bErase)
{
    WindowPicture* picture = m_private->Picture();
    if (!picture)
        return;
    // Right and bottom are exclusive: {10, 10, 30, 20} becomes 20 by 10 pixels at (10, 10).
    const QRect area = rect ? QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top) : QRect();
    picture->Invalidate(area, bErase);
}

void CWnd::UpdateWindow()
{
    if (ClientArea* client = m_private->client; client && client->isVisible())
        client->PaintPendingNow();
}

BOOL CWnd::GetAccessibleClient(ACCESSIBLECLIENT&) const
{
    return FALSE;
}

void CWnd::NotifyAccessibleClient()
{
    if (ClientArea* client = m_private->client)
        ClientAreaAccessible::Announce(*client);
}

void CWnd::SetAccessibleDescription(const char* text)
{
    if (QWidget* widget = m_private->widget)
        widget->setAccessibleDescription(ToQt(text));
}

void CWnd::ValidateClientArea()
{
    // What a repaint that draws nothing does: the invalid part is erased and counts as painted.
    if (WindowPicture* picture = m_private->Picture()) {
        picture->Show(picture->TakeInvalidRegion());
    }
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert)
{
    // Reverting replaces the CMenu object, so a pointer from an earlier call is no longer valid
    // and has to be fetched again.
    if (bRevert) {
        if (m_systemMenu)
            m_private->RevertSystemMenu();
        return nullptr;
    }
    return m_systemMenu.get();
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    HICON& slot = bBigIcon ? m_bigIcon : m_smallIcon;
    const HICON previous = slot;
    slot = hIcon;
    // Both icons are passed each time because setWindowIcon replaces the whole icon.
    if (QWidget* widget = m_private->widget)
        widget->setWindowIcon(PictureImages::ToQIcon(m_bigIcon, m_smallIcon));
    return previous;
}

int CWnd::MessageBox(const char* text, const char* caption, UINT type)
{
    return MessageBoxes::Show(CWndPrivate::WidgetOf(m_pParent ? m_pParent : this), text, caption, type);
}

void CWnd::WinHelpA(DWORD, UINT) {}

void CWnd::OnSysCommand(UINT, LPARAM)
{
    // Default repeats the recorded message with its original parameters; the arguments of this
    // handler play no part.
    Default();
}

void CWnd::OnDestroy()
{
    Default();
}

void CWnd::OnPaint()
{
    Default();
}

void CWnd::OnClose()
{
    Default();
}

void CWnd::CreateFromTemplate(const DIALOGRESOURCE& resource, CWnd* owner)
{
    m_private->CreateFromTemplate(resource, owner);
}

void CWnd::DestroyWidgets()
{
    m_private->DestroyWidgets();
}
