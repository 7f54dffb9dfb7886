/*
 * Maps each kind of template control to the one shared object that knows how to build and drive
 * it, and holds the behaviour that kinds inherit when they have nothing special to do.
 * CreateControl looks up the kind, lets it build the widget, and then applies the name, place and
 * state common to all controls.
 */
#include "ControlKind.h"


#include <QWidget>

#include <algorithm>
#include <cstddef>
#include <cstring>

// The kinds, one file each.
const ControlKind& EditControl();
// Each function is defined in its kind's own source file; a new kind needs a declaration here and
// a case in ControlKindOf.
const ControlKind& ButtonControl();
const ControlKind& StaticControl();
const ControlKind& PictureControl();
const ControlKind& GroupBoxControl();
const ControlKind& ComboBoxControl();
const ControlKind& ProgressControl();

const ControlKind& ControlKindOf(CONTROLKIND kind)
{
    switch (kind) {
    case EDITTEXT: return EditControl();
    case PUSHBUTTON:
    case DEFPUSHBUTTON: return ButtonControl();
    case LTEXT:
    case CTEXT:
    case RTEXT: return StaticControl();
    case ICON:
    case BITMAP: return PictureControl();
    case GROUPBOX: return GroupBoxControl();
    case COMBOBOX: return ComboBoxControl();
    case PROGRESS: return ProgressControl();
    }
    // A value outside the cases is treated as a static text, so callers always get a valid object.
    return StaticControl();
}

// The answer of a kind that handles no messages of its own.
LRESULT ControlKind::Message(QWidget&, const DLGITEMRESOURCE&, UINT, WPARAM, LPARAM) const
{
    return 0;
}

void ControlKind::Connect(QWidget&, const std::function<void(UINT)>&) const {}

QRect ControlKind::Geometry(const DLGITEMRESOURCE& item, const QWidget&, const DialogMetrics& metrics) const
{
    return metrics.Rect(item.x, item.y, item.cx, item.cy);
}

QString ControlObjectName(int id)
{
    return id == IDC_STATIC ? QStringLiteral("static") : QString::number(id);
}

QWidget* CreateControl(const DLGITEMRESOURCE& item, QWidget* client, const DialogMetrics& metrics)
{
    const ControlKind& kind = ControlKindOf(item.kind);
    QWidget* widget = kind.Create(item, client);
    widget->setObjectName(ControlObjectName(item.id));
    // Has to follow Create, since a kind may measure the widget: a combo box cuts its height to
    // its size hint.
    widget->setGeometry(kind.Geometry(item, *widget, metrics));
    widget->setEnabled(!(item.style & WS_DISABLED));
    widget->setHidden(!(item.style & WS_VISIBLE));
    return widget;
}

// Copies what fits, always ends it with a zero, and returns the length without that zero: "hello"
// into a buffer of 3 gives "he" and 2.
LRESULT CopyText(const CString& bytes, WPARAM bufferSize, LPARAM buffer)
{
    char* out = reinterpret_cast<char*>(buffer);
    // A size of 0 must leave here, because bufferSize - 1 below is unsigned and would wrap to a
    // huge length.
    if (!out || bufferSize == 0)
        return 0;
    const std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(bytes.GetLength()), bufferSize - 1);
    std::memcpy(out, bytes.c_str(), length);
    out[length] = '\0';
    return static_cast<LRESULT>(length);
}

bool HasSunkenEdge(const DLGITEMRESOURCE& item)
{
    return (item.exStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)) || (item.style & SS_SUNKEN);
}
