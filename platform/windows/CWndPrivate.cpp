/*
 * Builds the Qt side of a dialog from its template and links it to the messages of CWnd.
 * CreateFromTemplate makes the window, menu bar, client area and controls in that order;
 * afterwards their callbacks arrive through SendMessage as WM_PAINT, WM_COMMAND and WM_SYSCOMMAND.
 * Each control has a CWndPrivate too, whose kind handles its text and messages. Focus is held both
 * by Qt and in m_logicalFocus, and the focus methods keep the two in step. DestroyWidgets takes
 * everything down again and can be called repeatedly.
 */
#include "CWndPrivate.h"

#include "CMenu.h"
#include "CMenuPrivate.h"
#include "CResourceTable.h"
#include "ClientArea.h"
#include "ControlKind.h"
#include "DialogMenuBar.h"
#include "DialogAccessibility.h"
#include "DialogMetrics.h"
#include "ModalFrame.h"
#include "QtText.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

CWnd* CWndPrivate::DialogOf(QWidget* window)
{
    // The dynamic_cast turns nullptr and windows of other classes into nullptr. The static_cast
    // below relies on a DialogWindow having a CWndPrivate as its host, which is what
    // CreateFromTemplate passes.
    auto* dialogWindow = dynamic_cast<DialogWindow*>(window);
    return dialogWindow ? &static_cast<CWndPrivate&>(dialogWindow->GetHost()).m_wnd : nullptr;
}

WindowPicture* CWndPrivate::Picture() const
{
    return client ? &client->Picture() : nullptr;
}

LRESULT CWndPrivate::ControlMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!widget || !kind)
        return 0;
    switch (message) {
    case WM_SETTEXT:
        SetText(reinterpret_cast<const char*>(lParam));
        return TRUE;
    case WM_GETTEXT:
        return CopyText(Text(), wParam, lParam);
    case WM_GETTEXTLENGTH:
        return Text().GetLength();
    default:
        // Messages not about the text, such as the CB_ADDSTRINGS of AddDlgItemStrings, are left to
        // the kind of control.
        return kind->Message(*widget, *m_wnd.m_item, message, wParam, lParam);
    }
}

// Text and SetText both use this for a control, so that a text read back has the bytes that were
// set; a window has no template line and uses Latin-1.
TextBytes CWndPrivate::Encoding() const
{
    return m_wnd.m_item && CarriesUtf8(*m_wnd.m_item) ? TextBytes::Utf8 : TextBytes::Latin1;
}

CString CWndPrivate::Text() const
{
    if (!widget)
        return CString();
    return FromQt(kind ? kind->Text(*widget) : widget->windowTitle(), Encoding());
}

void CWndPrivate::SetText(const char* text)
{
    if (!widget)
        return;
    if (kind)
        kind->SetText(*widget, ToQt(text, Encoding()));
    else
        widget->setWindowTitle(ToQt(text));
}

void CWndPrivate::Send(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_wnd.SendMessage(message, wParam, lParam);
}

QWidget* CWndPrivate::FocusWidget() const
{
    return WidgetOf(m_wnd.m_logicalFocus);
}

void CWndPrivate::FocusMovedTo(QWidget* focused)
{
    // A widget that is no control, such as the client area, matches nothing and leaves the record
    // alone. That is how a hidden control keeps the logical focus while the client area has Qt's.
    for (const auto& control : m_wnd.m_controls)
        if (WidgetOf(control.get()) == focused)
            m_wnd.m_logicalFocus = control.get();
    FollowLogicalFocus();
    ShowAsDefault(DefaultButton(focused));
}

void CWndPrivate::FollowLogicalFocus()
{
    for (const auto& control : m_wnd.m_controls) {
        QWidget* controlWidget = WidgetOf(control.get());
        // Only a hidden control with the logical focus gets the client area as its proxy. Any
        // other control still carrying one loses it, or it would pass the focus on after being
        // shown again.
        const bool standsIn = control.get() == m_wnd.m_logicalFocus && controlWidget && controlWidget->isHidden();
        if (controlWidget && (standsIn || controlWidget->focusProxy()))
            controlWidget->setFocusProxy(standsIn ? client : nullptr);
    }
}

void CWndPrivate::ClientAreaFocused()
{
    // The keys go on to the hidden control that has the dialog's focus: a reader hears that one.
    if (QWidget* focus = FocusWidget(); focus && focus->isHidden())
        DialogAccessibility::AnnounceFocus(focus);
}

// A push button that has the focus comes first, then the first enabled DEFPUSHBUTTON of the
// template. So with the focus on a plain Cancel button Enter means Cancel, and in an edit field it
// means the template's default.
CWnd* CWndPrivate::DefaultButton(const QObject* focused) const
{
    for (const auto& control : m_wnd.m_controls) {
        const CONTROLKIND controlKind = control->m_item->kind;
        if (WidgetOf(control.get()) == focused && (controlKind == PUSHBUTTON || controlKind == DEFPUSHBUTTON))
            return control.get();
    }
    for (const auto& control : m_wnd.m_controls)
        if (control->m_item->kind == DEFPUSHBUTTON && control->IsWindowEnabled())
            return control.get();
    return nullptr;
}

void CWndPrivate::ShowAsDefault(const CWnd* button)
{
    // Visits all the push buttons so that the previous default loses its mark; a null argument
    // clears every mark.
    for (const auto& control : m_wnd.m_controls)
        if (auto* pushButton = qobject_cast<QPushButton*>(WidgetOf(control.get())))
            pushButton->setDefault(control.get() == button);
}

void CWndPrivate::PressEnter(QObject* target)
{
    CWnd* pressed = DefaultButton(target);
    // With no button found, Enter still sends IDOK, with a null handle, as the Windows dialog
    // manager does.
    const int id = pressed ? pressed->GetDlgCtrlID() : IDOK;
    m_wnd.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), BN_CLICKED),
                      reinterpret_cast<LPARAM>(pressed ? pressed->GetSafeHwnd() : nullptr));
}

void CWndPrivate::CreateFromTemplate(const DIALOGRESOURCE& resource, CWnd* owner)
{
    // Building again on the same object starts from an empty control list and no window.
    DestroyWidgets();
    QWidget* ownerWidget = WidgetOf(owner);
    Qt::WindowFlags flags = ownerWidget ? Qt::Dialog : Qt::Window;
    // Turns off Qt's default decorations, so the title bar gets only what the style bits below ask
    // for.
    flags |= Qt::CustomizeWindowHint;
    // WS_CAPTION consists of two bits, and a style with just one of them has a border but no title
    // bar; hence the comparison with the whole mask.
    if ((resource.style & WS_CAPTION) == WS_CAPTION)
        flags |= Qt::WindowTitleHint;
    else
        flags |= Qt::FramelessWindowHint;
    if (resource.style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (resource.style & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;

    // A hidden owner (the main window while its start-up dialogs run) would need a native window
    // of its own only to be the dialog's transient parent: the dialog stands alone then, still
    // modal to the whole program and still placed and closed as over its owner.
    QWidget* parent = ownerWidget && ownerWidget->isVisible() ? ownerWidget : nullptr;
    window = new DialogWindow(*this, parent, flags);
    widget = window;
    m_wnd.m_hWnd = reinterpret_cast<HWND>(&m_wnd);
    window->setObjectName(QString::number(resource.id));
    window->setWindowTitle(ToQt(resource.caption));
    const DialogMetrics metrics(resource.pointSize);
    window->setFont(metrics.Font());

    BuildMenuBar(resource.menuId);
    QMenuBar* bar = m_wnd.m_menu ? CMenuPrivate::Of(*m_wnd.m_menu).bar : nullptr;
    const int menuHeight = bar ? bar->sizeHint().height() : 0;
    const QSize clientSize(metrics.X(resource.cx), metrics.Y(resource.cy));
    const int edge = ModalFrame::WidthFor(resource.style);
    if (bar)
        bar->setGeometry(edge, edge, clientSize.width(), menuHeight);
    client = new ClientArea(
        window, [this] { m_wnd.SendMessage(WM_PAINT); },
        [this](const QPoint& at) { window->ShowSystemMenu(at); });
    // With a client area of 200 by 100, a menu bar 20 high and an edge of 3, the client area
    // starts at (3, 23) and the window measures 206 by 126.
    client->setGeometry(QRect(QPoint(edge, edge + menuHeight), clientSize));
    window->SetClientArea(client);
    window->setFixedSize(clientSize.width() + 2 * edge, clientSize.height() + menuHeight + 2 * edge);
    if (edge)
        new ModalFrame(window);
    window->WatchKeys(client);

    // All widgets are made before the first is wrapped and connected. The vector keeps the
    // template's order, so one index pairs a widget with its line, and Describe receives the
    // complete list.
    std::vector<QWidget*> controls;
    for (const DLGITEMRESOURCE& item : resource.controls)
        controls.push_back(CreateControl(item, client, metrics));
    for (std::size_t line = 0; line < controls.size(); ++line)
        AddControl(resource.controls[line], controls[line]);
    DialogAccessibility::Describe(*window, *client, resource, controls);
    BuildSystemMenu(resource.style);
}

CWnd* CWndPrivate::AddControl(const DLGITEMRESOURCE& item, QWidget* controlWidget)
{
    auto control = std::make_unique<CWnd>();
    CWndPrivate& parts = *control->m_private;
    parts.widget = controlWidget;
    parts.kind = &ControlKindOf(item.kind);
    control->m_hWnd = reinterpret_cast<HWND>(control.get());
    control->m_nID = item.id;
    control->m_pParent = &m_wnd;
    // Points into the template, which therefore has to outlive the control.
    control->m_item = &item;
    window->WatchKeys(controlWidget);

    // Cut to the low word that WM_COMMAND has for it: an id of -1 travels as 0xFFFF.
    const WPARAM id = static_cast<WPARAM>(item.id) & 0xFFFF;
    const LPARAM handle = reinterpret_cast<LPARAM>(control->m_hWnd);
    // As on Windows, the notification goes to the dialog rather than the control, with the code in
    // the high word of wParam.
    parts.kind->Connect(*controlWidget, [this, id, handle](UINT code) {
        m_wnd.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), code), handle);
    });
    // Only the unique_ptr moves; the CWnd keeps its address, so the handle captured above stays
    // valid.
    m_wnd.m_controls.push_back(std::move(control));
    return m_wnd.m_controls.back().get();
}

void CWndPrivate::BuildSystemMenu(DWORD style)
{
    if (!(style & WS_SYSMENU) || !window)
        return;
    auto* menu = new QMenu(window);
    menu->setObjectName(QStringLiteral("SystemMenu"));
    menu->setFont(DialogMetrics().Font());
    CWnd& wnd = m_wnd;
    m_wnd.m_systemMenu = std::make_unique<CMenu>(std::make_unique<CMenuPrivate>(
        menu, [&wnd](UINT command) { wnd.SendMessage(WM_SYSCOMMAND, command, 0); }));
    if (style & WS_MINIMIZEBOX) {
        m_wnd.m_systemMenu->AppendMenuA(MF_STRING, SC_MINIMIZE, "Mi&nimize");
        m_wnd.m_systemMenu->AppendMenuA(MF_SEPARATOR);
    }
    m_wnd.m_systemMenu->AppendMenuA(MF_STRING, SC_CLOSE, "&Close");
    window->SetSystemMenu(menu);
}

void CWndPrivate::RevertSystemMenu()
{
    // The popup is reached through the CMenu, so it has to be deleted before the reset.
    delete CMenuPrivate::Of(*m_wnd.m_systemMenu).popup;
    m_wnd.m_systemMenu.reset();
    // The template's style is not kept; the window flag set from WS_MINIMIZEBOX tells whether the
    // item belongs in the new menu.
    const bool minimizeBox = widget && (widget->windowFlags() & Qt::WindowMinimizeButtonHint);
    BuildSystemMenu(WS_SYSMENU | (minimizeBox ? WS_MINIMIZEBOX : 0));
}

void CWndPrivate::BuildMenuBar(UINT menuId)
{
    // Id 0 or an unknown id leaves m_menu empty, and CreateFromTemplate then reserves no height
    // for a bar.
    const MENURESOURCE* resource = menuId ? CResourceTable::FindMenu(menuId) : nullptr;
    if (!resource)
        return;
    auto* bar = new DialogMenuBar(
        window, *resource, [this](UINT command) { m_wnd.SendMessage(WM_COMMAND, MAKEWPARAM(command, 0), 0); },
        [this] { GiveKeysBack(); });
    // Qt's menus take a font of their own, larger than the dialog's; ours all speak in the
    // dialog font, as the original menus do.
    bar->setFont(DialogMetrics().Font());
    for (QMenu* popup : bar->findChildren<QMenu*>())
        popup->setFont(bar->font());
    window->SetMenuBar(bar);
    m_wnd.m_menu = std::make_unique<CMenu>(std::make_unique<CMenuPrivate>(bar));
}

// SetFocus also copes with a recorded control that is hidden; with none recorded, the client area
// takes the keys.
void CWndPrivate::GiveKeysBack()
{
    (m_wnd.m_logicalFocus ? m_wnd.m_logicalFocus : &m_wnd)->SetFocus();
}

void CWndPrivate::DestroyWidgets()
{
    // The control objects go before the window that owns their widgets, so none of them outlives
    // its widget.
    m_wnd.m_controls.clear();
    m_wnd.m_systemMenu.reset();
    m_wnd.m_menu.reset();
    m_wnd.m_logicalFocus = nullptr;
    if (window) {
        DialogWindow* closing = window;
        // Cleared before closing: whatever the close or the delete sets off finds no window and
        // cannot start a second teardown.
        window = nullptr;
        client = nullptr;
        closing->CloseQuietly();
        delete closing;
    }
    // A control keeps its handle for as long as it exists; a window's handle is null once its
    // widgets are gone.
    if (!m_wnd.m_item)
        m_wnd.m_hWnd = nullptr;
}
