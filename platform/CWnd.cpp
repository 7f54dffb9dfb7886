/*
 * Puts Win32-style windows and messages on top of Qt widgets. CreateFromTemplate builds a dialog
 * from a resource and wraps each of its controls in a child CWnd, told apart from a window by
 * m_item. A sent message goes through the message map first and then to DefWindowProc, which reads
 * or changes the widget; Qt signals travel the other way and reach the dialog as WM_COMMAND.
 * SendMessage keeps the messages in progress on a stack, from which Default takes its arguments.
 * DestroyWidgets ends the life of a window and also runs before a new one is built.
 */
#include "CWnd.h"

#include "CClientDC.h"
#include "CDataExchange.h"
#include "CMenu.h"
#include "CPaintDC.h"
#include "CResourceTable.h"
#include "ClientArea.h"
#include "ControlFactory.h"
#include "DialogMetrics.h"
#include "DialogWindow.h"
#include "MessageBoxes.h"
#include "PictureImages.h"
#include "QtText.h"
#include "StaticText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <cstring>

namespace {

QString TextOf(const QWidget* widget)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* text = dynamic_cast<const StaticText*>(widget))
        return text->Text();
    if (auto* box = qobject_cast<const QGroupBox*>(widget))
        return box->title();
    // A list with nothing selected has no text of its own, so it reads as empty.
    if (auto* combo = qobject_cast<const QComboBox*>(widget))
        return (combo->isEditable() || combo->currentIndex() >= 0) ? combo->currentText() : QString();
    return widget->windowTitle();
}

void SetTextOf(QWidget* widget, const QString& text)
{
    // The text is cut to the field's limit, which EM_LIMITTEXT may have lowered: with a limit of
    // 3, "abcd" is stored as "abc".
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(text.left(edit->maxLength()));
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* label = dynamic_cast<StaticText*>(widget))
        label->SetText(text);
    else if (auto* box = qobject_cast<QGroupBox*>(widget))
        box->setTitle(text);
    else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // A list that can't be edited shows one of its entries or none: findText ignores case here
        // and gives -1 without a match, which clears the selection.
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(combo->findText(text, Qt::MatchFixedString));
    } else
        widget->setWindowTitle(text);
}

// Expects the entries to be sorted already. Equal entries are passed over, so a duplicate goes
// after the ones before it: "B" added to "a", "b", "c" lands at 2. An entry greater than all
// others goes to the end.
int SortedPosition(const QComboBox* combo, const QString& text)
{
    int position = 0;
    while (position < combo->count() && QString::compare(combo->itemText(position), text, Qt::CaseInsensitive) <= 0)
        ++position;
    return position;
}

// bufferSize counts the terminating zero, the result does not: "abcde" with a size of 4 writes
// "abc" and a zero and returns 3.
LRESULT CopyText(const QString& text, WPARAM bufferSize, LPARAM buffer)
{
    char* out = reinterpret_cast<char*>(buffer);
    if (!out || bufferSize == 0)
        return 0;
    // Converted before it is measured, because the buffer's size is in bytes and not in QString
    // characters.
    const CString bytes = FromQt(text);
    const std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(bytes.GetLength()), bufferSize - 1);
    std::memcpy(out, bytes.c_str(), length);
    out[length] = '\0';
    return static_cast<LRESULT>(length);
}

} // namespace

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    DestroyWidgets();
}

// A handle is the address of the CWnd itself, as CreateFromTemplate and AddControl set it. It is
// valid just as long as that object lives, and a null handle gives nullptr.
CWnd* CWnd::FromHandle(HWND hWnd)
{
    return reinterpret_cast<CWnd*>(hWnd);
}

// The message stays on the stack while its handler runs, so that Default can repeat it with its
// own arguments. A message sent from inside a handler gets its own entry on top and uncovers the
// outer one when it returns.
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_messages.push_back({message, wParam, lParam});
    const LRESULT result = WindowProc(message, wParam, lParam);
    m_messages.pop_back();
    return result;
}

// The message is delivered once control is back in the event loop, and dropped if the widget is
// destroyed before that. What lParam points to must live until then.
void CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    QPointer<QWidget> alive = m_widget;
    QTimer::singleShot(0, m_widget, [this, alive, message, wParam, lParam] {
        if (alive)
            SendMessage(message, wParam, lParam);
    });
}

LRESULT CWnd::Default()
{
    if (m_messages.empty())
        return 0;
    // A copy, because DefWindowProc may send further messages (SC_CLOSE sends WM_CLOSE) and so
    // change the stack during the call.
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

// Reached when the map has no handler for the message, or through Default from inside one. It must
// not go back to the same handler, or Default would never end.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_item)
        return HandleControlMessage(message, wParam, lParam);
    switch (message) {
    case WM_SYSCOMMAND:
        // Windows keeps the low four bits of the command for itself, so they are masked off before
        // comparing: 0xF062 counts as 0xF060.
        switch (wParam & 0xFFF0) {
        case SC_MINIMIZE: ShowWindow(SW_MINIMIZE); break;
        case SC_RESTORE: ShowWindow(SW_RESTORE); break;
        // Sent as a message so that the window's own handler decides. WM_CLOSE has no case of its
        // own in this switch, so the default answer to it is to do nothing.
        case SC_CLOSE: SendMessage(WM_CLOSE); break;
        default: break;
        }
        return 0;
    case WM_PAINT: {
        CPaintDC dc(this);
        return 0;
    }
    case WM_SETICON:
        return reinterpret_cast<LRESULT>(SetIcon(reinterpret_cast<HICON>(lParam), wParam == ICON_BIG));
    case WM_SETTEXT:
        SetWindowText(reinterpret_cast<const char*>(lParam));
        return TRUE;
    case WM_GETTEXT:
        return m_widget ? CopyText(TextOf(m_widget), wParam, lParam) : 0;
    case WM_GETTEXTLENGTH:
        return GetWindowTextLength();
    default:
        return 0;
    }
}

// A message meant for another kind of control changes nothing: combo box messages then return
// CB_ERR, edit messages 0.
LRESULT CWnd::HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_widget)
        return 0;
    auto* edit = qobject_cast<QLineEdit*>(m_widget);
    auto* combo = qobject_cast<QComboBox*>(m_widget);
    switch (message) {
    case WM_SETTEXT:
        SetTextOf(m_widget, ToQt(reinterpret_cast<const char*>(lParam)));
        return TRUE;
    case WM_GETTEXT:
        return CopyText(TextOf(m_widget), wParam, lParam);
    case WM_GETTEXTLENGTH:
        return FromQt(TextOf(m_widget)).GetLength();
    case EM_LIMITTEXT:
        // A limit of 0 asks for the largest one, 32767, which also caps greater values.
        if (edit)
            edit->setMaxLength(wParam == 0 ? 32767 : static_cast<int>(std::min<WPARAM>(wParam, 32767)));
        return 0;
    case EM_SETSEL:
        if (edit) {
            // Going through a signed type keeps -1 intact. The pair 0, -1 selects everything and a
            // start of -1 selects nothing; otherwise the end is exclusive, so 2, 5 selects the
            // three characters from position 2.
            const int start = static_cast<int>(static_cast<std::intptr_t>(wParam));
            const int end = static_cast<int>(lParam);
            if (start == 0 && end == -1)
                edit->selectAll();
            else if (start == -1)
                edit->deselect();
            else
                edit->setSelection(start, end - start);
        }
        return 0;
    case CB_ADDSTRING: {
        if (!combo)
            return CB_ERR;
        const QString text = ToQt(reinterpret_cast<const char*>(lParam));
        const bool sorted = m_item->style & CBS_SORT;
        const int position = sorted ? SortedPosition(combo, text) : combo->count();
        // Taken before the insertion, since Qt may change the current entry by itself. An entry
        // put at or before the selected one pushes it down: with 1 selected, an insertion at 0
        // makes it 2.
        const int selected = combo->currentIndex();
        combo->insertItem(position, text);
        // Adding an entry never selects one.
        combo->setCurrentIndex(selected < 0 ? -1 : (selected >= position ? selected + 1 : selected));
        return position;
    }
    case CB_DELETESTRING: {
        const int index = static_cast<int>(wParam);
        if (!combo || index < 0 || index >= combo->count())
            return CB_ERR;
        // Qt moves on to a neighbour when the current entry is removed, so the old index is
        // compared afterwards to leave nothing selected instead.
        const int selected = combo->currentIndex();
        combo->removeItem(index);
        if (selected == index)
            combo->setCurrentIndex(-1);
        return combo->count();
    }
    case CB_GETCOUNT:
        return combo ? combo->count() : CB_ERR;
    case CB_GETCURSEL:
        return (combo && combo->currentIndex() >= 0) ? combo->currentIndex() : CB_ERR;
    // Any index out of range clears the selection and returns CB_ERR. That is also the answer to a
    // deliberate -1, where it means no failure.
    case CB_SETCURSEL: {
        const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
        if (!combo)
            return CB_ERR;
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
        return combo->currentIndex() >= 0 ? combo->currentIndex() : CB_ERR;
    }
    case CB_GETLBTEXTLEN: {
        const int index = static_cast<int>(wParam);
        if (!combo || index < 0 || index >= combo->count())
            return CB_ERR;
        return FromQt(combo->itemText(index)).GetLength();
    }
    // No size comes with the message: the buffer must hold the length from CB_GETLBTEXTLEN plus
    // one byte. For "cat" four bytes are written and 3 is returned.
    case CB_GETLBTEXT: {
        const int index = static_cast<int>(wParam);
        if (!combo || index < 0 || index >= combo->count())
            return CB_ERR;
        const CString text = FromQt(combo->itemText(index));
        std::memcpy(reinterpret_cast<char*>(lParam), text.c_str(), static_cast<std::size_t>(text.GetLength()) + 1);
        return text.GetLength();
    }
    // Finds the first entry that begins with the text, ignoring case. The search starts at the top
    // whatever wParam says, and without a match the selection stays as it was.
    case CB_SELECTSTRING: {
        if (!combo)
            return CB_ERR;
        const QString prefix = ToQt(reinterpret_cast<const char*>(lParam));
        const int index = combo->findText(prefix, Qt::MatchStartsWith);
        if (index < 0)
            return CB_ERR;
        combo->setCurrentIndex(index);
        return index;
    }
    default:
        return 0;
    }
}

void CWnd::DoDataExchange(CDataExchange*) {}

// DoDataExchange stops a failed exchange by throwing CUserException, which becomes FALSE here.
// What was exchanged before the throw is not undone.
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

// The controls are searched in template order, so of several with the same id the first one is
// found.
CWnd* CWnd::GetDlgItem(int id) const
{
    for (const auto& control : m_controls)
        if (control->m_nID == id)
            return control.get();
    return nullptr;
}

// A missing control also gives 0, which can't be told from a real answer of 0.
LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* control = GetDlgItem(id);
    return control ? control->SendMessage(message, wParam, lParam) : 0;
}

void CWnd::SetDlgItemText(int id, const char* text)
{
    if (CWnd* control = GetDlgItem(id))
        control->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, CString& text) const
{
    text.Empty();
    if (CWnd* control = GetDlgItem(id))
        control->GetWindowText(text);
    return text.GetLength();
}

void CWnd::SetWindowText(const char* text)
{
    if (m_widget)
        SetTextOf(m_widget, ToQt(text));
}

void CWnd::GetWindowText(CString& text) const
{
    text = m_widget ? FromQt(TextOf(m_widget)) : CString();
}

// Measures the converted text, so the length is in bytes and agrees with what GetWindowText
// delivers.
int CWnd::GetWindowTextLength() const
{
    CString text;
    GetWindowText(text);
    return text.GetLength();
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    if (!m_widget)
        return FALSE;
    const BOOL wasVisible = IsWindowVisible();
    switch (nCmdShow) {
    case SW_HIDE: m_widget->hide(); break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED: m_widget->showMinimized(); break;
    case SW_RESTORE: m_widget->showNormal(); break;
    default: m_widget->show(); break;
    }
    return wasVisible;
}

// Asks for the widget's own hidden flag and not isVisible, which is false while a parent is off
// the screen. A control that isn't hidden itself thus counts as visible before its dialog is
// shown.
BOOL CWnd::IsWindowVisible() const
{
    return m_widget && !m_widget->isHidden() ? TRUE : FALSE;
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    if (!m_widget)
        return FALSE;
    const BOOL wasDisabled = m_widget->isEnabled() ? FALSE : TRUE;
    m_widget->setEnabled(bEnable);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    return m_widget && m_widget->isEnabled() ? TRUE : FALSE;
}

// The dialog remembers the focused control in m_logicalFocus, apart from Qt's own focus. A hidden
// or disabled control is still remembered, while the keys go to the client area. Called on the
// dialog itself, it clears the memory. The result is the control remembered before, possibly
// nullptr.
CWnd* CWnd::SetFocus()
{
    CWnd* dialog = m_pParent ? m_pParent : this;
    CWnd* previous = dialog->m_logicalFocus;
    if (!m_pParent) {
        dialog->m_logicalFocus = nullptr;
        if (m_client)
            m_client->setFocus(Qt::OtherFocusReason);
        return previous;
    }
    dialog->m_logicalFocus = this;
    if (m_widget && !m_widget->isHidden() && m_widget->isEnabled())
        m_widget->setFocus(Qt::OtherFocusReason);
    else if (dialog->m_client)
        dialog->m_client->setFocus(Qt::OtherFocusReason);
    return previous;
}

// Answers for the active modal dialog alone; without one, or when no control of it is remembered,
// the result is nullptr.
CWnd* CWnd::GetFocus()
{
    QWidget* active = QApplication::activeModalWidget();
    auto* window = dynamic_cast<DialogWindow*>(active);
    return window ? window->Wnd()->m_logicalFocus : nullptr;
}

BOOL CWnd::IsIconic() const
{
    return m_widget && m_widget->isMinimized() ? TRUE : FALSE;
}

void CWnd::GetClientRect(RECT* rect) const
{
    if (!rect)
        return;
    // The client area lies below the menu bar, so the menu's height isn't counted. A control has
    // no client area and is measured whole.
    const QWidget* area = m_client ? static_cast<const QWidget*>(m_client) : m_widget.data();
    *rect = {0, 0, area ? area->width() : 0, area ? area->height() : 0};
}

void CWnd::InvalidateRect(LPCRECT rect, BOOL bErase)
{
    if (!m_client)
        return;
    // RECT holds edges and QRect a size: {10, 20, 30, 50} becomes 20 wide and 30 high at (10, 20).
    // No rectangle is passed on as an empty one.
    const QRect area = rect ? QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top) : QRect();
    m_client->Invalidate(area, bErase);
}

void CWnd::UpdateWindow()
{
    if (m_client && m_client->isVisible())
        m_client->PaintPendingNow();
}

// A window holds one context at a time and owns it. Another call destroys the earlier one, so a
// pointer from before must not be used after it; ReleaseDC accepts the current one only.
CDC* CWnd::GetDC()
{
    if (!m_client)
        return nullptr;
    m_clientDC = std::make_unique<CClientDC>(this);
    return m_clientDC.get();
}

int CWnd::ReleaseDC(CDC* dc)
{
    if (!dc || dc != m_clientDC.get())
        return 0;
    m_clientDC.reset();
    return 1;
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert)
{
    if (bRevert) {
        if (m_systemMenu) {
            delete m_systemMenu->GetQMenu();
            m_systemMenu.reset();
            // The template's style isn't kept, so whether there was a minimize entry is read back
            // from the window's flags.
            BuildSystemMenu(WS_SYSMENU | (m_widget && (m_widget->windowFlags() & Qt::WindowMinimizeButtonHint) ? WS_MINIMIZEBOX : 0));
        }
        return nullptr;
    }
    return m_systemMenu.get();
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    HICON& slot = bBigIcon ? m_bigIcon : m_smallIcon;
    const HICON previous = slot;
    slot = hIcon;
    // Qt replaces the whole icon at once, so both sizes are passed even when one of them changed.
    if (m_widget)
        m_widget->setWindowIcon(PictureImages::ToQIcon(m_bigIcon, m_smallIcon));
    return previous;
}

int CWnd::MessageBox(const char* text, const char* caption, UINT type)
{
    QWidget* owner = m_pParent ? m_pParent->m_widget.data() : m_widget.data();
    return MessageBoxes::Show(owner, text, caption, type);
}

void CWnd::WinHelpA(DWORD, UINT) {}

// The arguments are not used: Default repeats the message as it was sent. A derived handler that
// calls this one, or OnDestroy, OnPaint or OnClose below, therefore can't alter them on the way.
void CWnd::OnSysCommand(UINT, LPARAM)
{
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

// Each control keeps a pointer to its item in the resource, so the resource must outlive the
// window. The window is left hidden for the caller to show.
void CWnd::CreateFromTemplate(const DIALOGRESOURCE& resource, CWnd* owner)
{
    DestroyWidgets();
    Qt::WindowFlags flags = (owner && owner->m_widget) ? Qt::Dialog : Qt::Window;
    // Turns off Qt's default title bar buttons, so that the window gets just those its style asks
    // for.
    flags |= Qt::CustomizeWindowHint;
    // WS_CAPTION consists of two bits, one of which is WS_BORDER: a plain test for non-zero would
    // give every bordered window a title.
    if ((resource.style & WS_CAPTION) == WS_CAPTION)
        flags |= Qt::WindowTitleHint;
    else
        flags |= Qt::FramelessWindowHint;
    if (resource.style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (resource.style & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;

    m_window = new DialogWindow(this, owner ? owner->m_widget.data() : nullptr, flags);
    m_widget = m_window;
    m_hWnd = reinterpret_cast<HWND>(this);
    m_window->setObjectName(QString::number(resource.id));
    m_window->setWindowTitle(ToQt(resource.caption));
    m_window->setAccessibleName(ToQt(resource.caption));
    m_window->setFont(DialogMetrics::Font(resource.fontName, resource.pointSize));

    // The menu comes after the font and before the client area, because its height depends on the
    // one and moves the other. With a client of 300 by 200 and a menu 20 high, the client starts
    // at y = 20 and the window is 300 by 220.
    BuildMenuBar(resource.menuId);
    const int menuHeight = m_menu ? m_menu->GetQMenuBar()->sizeHint().height() : 0;
    const QSize clientSize(DialogMetrics::X(resource.cx), DialogMetrics::Y(resource.cy));
    if (m_menu)
        m_menu->GetQMenuBar()->setGeometry(0, 0, clientSize.width(), menuHeight);
    m_client = new ClientArea(this, m_window);
    m_client->setGeometry(QRect(QPoint(0, menuHeight), clientSize));
    m_window->setFixedSize(clientSize.width(), clientSize.height() + menuHeight);
    m_window->WatchKeys(m_client);

    for (const DLGITEMRESOURCE& item : resource.controls)
        AddControl(item, ControlFactory::Create(item, m_client));
    BuildSystemMenu(resource.style);
}

CWnd* CWnd::AddControl(const DLGITEMRESOURCE& item, QWidget* widget)
{
    auto control = std::make_unique<CWnd>();
    control->m_widget = widget;
    // The object lives on the heap, so its address, and with it the handle, stays the same when
    // m_controls grows.
    control->m_hWnd = reinterpret_cast<HWND>(control.get());
    control->m_nID = item.id;
    control->m_pParent = this;
    control->m_item = &item;
    m_window->WatchKeys(widget);
    m_controls.push_back(std::move(control));
    ConnectControlSignals(m_controls.back().get());
    return m_controls.back().get();
}

void CWnd::ConnectControlSignals(CWnd* control)
{
    // WM_COMMAND has 16 bits for the id, so an id of -1 is reported as 0xFFFF.
    const WPARAM id = static_cast<WPARAM>(control->m_nID) & 0xFFFF;
    const LPARAM handle = reinterpret_cast<LPARAM>(control->m_hWnd);
    QWidget* widget = control->m_widget;
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QObject::connect(button, &QPushButton::clicked, button, [this, id, handle] {
            SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), BN_CLICKED), handle);
        });
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // The signal also comes when the program sets a different text, so a handler that changes
        // its own field is entered again. EN_UPDATE goes before EN_CHANGE, as in Windows.
        QObject::connect(edit, &QLineEdit::textChanged, edit, [this, id, handle] {
            SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), EN_UPDATE), handle);
            SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), EN_CHANGE), handle);
        });
    }
}

void CWnd::BuildSystemMenu(DWORD style)
{
    if (!(style & WS_SYSMENU) || !m_window)
        return;
    auto* menu = new QMenu(m_window);
    menu->setObjectName(QStringLiteral("SystemMenu"));
    m_systemMenu = std::make_unique<CMenu>(this, menu);
    if (style & WS_MINIMIZEBOX) {
        m_systemMenu->AppendMenuA(MF_STRING, SC_MINIMIZE, "Mi&nimize");
        m_systemMenu->AppendMenuA(MF_SEPARATOR);
    }
    m_systemMenu->AppendMenuA(MF_STRING, SC_CLOSE, "&Close");
    m_window->SetSystemMenu(menu);
}

// The resource is a flat list: a POPUP opens a menu and what follows goes into it until the next
// POPUP. File, Open, Exit, Help, About, with File and Help as popups, makes two menus. Entries
// before the first popup are dropped.
void CWnd::BuildMenuBar(UINT menuId)
{
    const MENURESOURCE* resource = menuId ? CResourceTable::FindMenu(menuId) : nullptr;
    if (!resource)
        return;
    auto* bar = new QMenuBar(m_window);
    bar->setObjectName(QStringLiteral("MenuBar"));
    // Keeps the bar inside the window on systems with a shared menu bar, since the client area is
    // placed by the bar's height.
    bar->setNativeMenuBar(false);
    QMenu* popup = nullptr;
    for (const MENUITEMRESOURCE& item : resource->items) {
        if (item.kind == POPUP) {
            popup = bar->addMenu(ToQt(item.text));
            popup->setObjectName(ToQt(item.text).remove(QLatin1Char('&')));
        } else if (popup && item.kind == SEPARATOR) {
            popup->addSeparator();
        } else if (popup) {
            QAction* action = popup->addAction(ToQt(item.text));
            action->setObjectName(QString::number(item.id));
            action->setData(item.id);
            // A high word and an lParam of 0 mark a command as coming from a menu; a control sends
            // its handle there.
            const WPARAM command = MAKEWPARAM(item.id, 0);
            QObject::connect(action, &QAction::triggered, m_window, [this, command] { SendMessage(WM_COMMAND, command, 0); });
        }
    }
    m_menu = std::make_unique<CMenu>(this, bar);
}

// The objects that refer to widgets go first, while the widgets still exist. The control widgets
// are children of the client area and are deleted with the window.
void CWnd::DestroyWidgets()
{
    m_clientDC.reset();
    m_controls.clear();
    m_systemMenu.reset();
    m_menu.reset();
    m_logicalFocus = nullptr;
    if (m_window) {
        DialogWindow* window = m_window;
        // Cleared before the window closes, so that a call arriving during the close finds no
        // window and no client area to work on.
        m_window = nullptr;
        m_client = nullptr;
        window->CloseQuietly();
        delete window;
    }
    if (!m_item)
        m_hWnd = nullptr;
}

int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXICON:
    case SM_CYICON: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    default: return 0;
    }
}
