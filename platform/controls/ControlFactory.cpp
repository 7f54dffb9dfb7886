/*
 * Turns one entry of a dialog template into a finished Qt widget. Create has the entry's kind pick
 * a builder, which translates the style bits into Qt properties, and then gives the result its
 * name, accessible name, place and state. The place is worked out after the widget is built,
 * because pictures and combo boxes are sized from what they hold. Nothing is kept between calls.
 */
#include "ControlFactory.h"

#include "DialogMetrics.h"
#include "PictureImages.h"
#include "QtText.h"
#include "StaticText.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <cstdlib>

namespace {

// The edge can be asked for in either style word, so both are looked at.
bool HasSunkenEdge(const DLGITEMRESOURCE& item)
{
    return (item.exStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)) || (item.style & SS_SUNKEN);
}

// Pictures name their resource as "#" and a number: "#128" gives 128. Null, or a text without the
// "#", gives 0.
UINT ResourceIdOf(const char* text)
{
    return (text && text[0] == '#') ? static_cast<UINT>(std::atoi(text + 1)) : 0;
}

QWidget* CreateEdit(const DLGITEMRESOURCE& item, QWidget* client)
{
    auto* edit = new QLineEdit(ToQt(item.text), client);
    edit->setFrame((item.style & WS_BORDER) || HasSunkenEdge(item));
    edit->setReadOnly(item.style & ES_READONLY);
    if (item.style & ES_CENTER)
        edit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    else if (item.style & ES_RIGHT)
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (item.style & ES_PASSWORD)
        edit->setEchoMode(QLineEdit::Password);
    if (item.style & ES_READONLY) {
        // A read-only edit shows the dialog's face, not the white of a field that takes input.
        QPalette palette = edit->palette();
        // The palette is a copy, so the change reaches this one field only once it is set back.
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        edit->setPalette(palette);
    }
    edit->setTextMargins(0, 0, 0, 0);
    edit->setFocusPolicy(Qt::StrongFocus);
    return edit;
}

QWidget* CreateButton(const DLGITEMRESOURCE& item, QWidget* client)
{
    auto* button = new QPushButton(ToQt(item.text), client);
    button->setAutoDefault(false);
    button->setDefault(item.kind == DEFPUSHBUTTON);
    // Without WS_TABSTOP the button is skipped by the Tab key but still takes the focus when
    // clicked.
    button->setFocusPolicy((item.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    return button;
}

QWidget* CreateStatic(const DLGITEMRESOURCE& item, QWidget* client)
{
    Qt::Alignment alignment = Qt::AlignLeft;
    // The alignment may come from the kind or from the style; centring is checked first and so
    // wins over right.
    if (item.kind == CTEXT || (item.style & SS_TYPEMASK) == SS_CENTER)
        alignment = Qt::AlignHCenter;
    else if (item.kind == RTEXT || (item.style & SS_TYPEMASK) == SS_RIGHT)
        alignment = Qt::AlignRight;
    const bool wrap = (item.style & SS_TYPEMASK) != SS_LEFTNOWORDWRAP;
    auto* text = new StaticText(ToQt(item.text), alignment, wrap, !(item.style & SS_NOPREFIX), client);
    if (HasSunkenEdge(item))
        text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return text;
}

QWidget* CreatePicture(const DLGITEMRESOURCE& item, QWidget* client)
{
    auto* label = new QLabel(client);
    const UINT id = ResourceIdOf(item.text);
    QImage image;
    // An icon that is not found leaves the image null. The label then has no pixmap, and
    // GeometryOf keeps the template's size.
    if (item.kind == ICON) {
        if (HICON icon = PictureImages::LoadIcon(id))
            image = icon->large;
    } else {
        image = PictureImages::LoadBitmap(id);
    }
    label->setPixmap(QPixmap::fromImage(image));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (HasSunkenEdge(item))
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Clicks pass through the picture to whatever lies beneath it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QWidget* CreateGroupBox(const DLGITEMRESOURCE& item, QWidget* client)
{
    auto* box = new QGroupBox(ToQt(item.text), client);
    // The controls drawn inside the box are its siblings, not its children, so the box must not
    // take the mouse from them.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    return box;
}

QWidget* CreateComboBox(const DLGITEMRESOURCE& item, QWidget* client)
{
    auto* combo = new QComboBox(client);
    // Both bits must be set for a plain list; testing for any of them would also catch
    // CBS_DROPDOWN, which has an edit field.
    combo->setEditable((item.style & CBS_DROPDOWNLIST) != CBS_DROPDOWNLIST);
    combo->setFocusPolicy(Qt::StrongFocus);
    // Whole rows of 16 units, rounded down (100 gives 6), and at least one however low the
    // template's box is.
    combo->setMaxVisibleItems(std::max(1, DialogMetrics::Y(item.cy) / 16));
    return combo;
}

QWidget* CreateWidget(const DLGITEMRESOURCE& item, QWidget* client)
{
    switch (item.kind) {
    case EDITTEXT: return CreateEdit(item, client);
    case PUSHBUTTON:
    case DEFPUSHBUTTON: return CreateButton(item, client);
    case LTEXT:
    case CTEXT:
    case RTEXT: return CreateStatic(item, client);
    case ICON:
    case BITMAP: return CreatePicture(item, client);
    case GROUPBOX: return CreateGroupBox(item, client);
    case COMBOBOX: return CreateComboBox(item, client);
    }
    // A kind without a case above gets an empty widget, so Create can use the result without a
    // null check.
    return new QWidget(client);
}

// Starts from the template's rectangle and lets the finished widget correct it, so it has to run
// after the builder.
QRect GeometryOf(const DLGITEMRESOURCE& item, QWidget* widget)
{
    QRect rect = DialogMetrics::Rect(item.x, item.y, item.cx, item.cy);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // Pictures take the size of their image, as on the original platform.
        const QSize frame(2 * label->frameWidth(), 2 * label->frameWidth());
        // The frame is added on both sides: a 32 by 32 image with a frame width of 1 takes 34 by
        // 34.
        if (!label->pixmap().isNull())
            rect.setSize(label->pixmap().size() + frame);
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // The template's height includes the drop-down list; the closed box is one line.
        rect.setHeight(std::min(rect.height(), combo->sizeHint().height()));
    }
    return rect;
}

} // namespace

// The id in decimal, so a widget can be found by it; controls with IDC_STATIC all share the name
// "static".
QString ControlFactory::ObjectName(int id)
{
    return id == IDC_STATIC ? QStringLiteral("static") : QString::number(id);
}

QWidget* ControlFactory::Create(const DLGITEMRESOURCE& item, QWidget* client)
{
    QWidget* widget = CreateWidget(item, client);
    widget->setObjectName(ObjectName(item.id));
    // A name set by the builder is kept. Otherwise the caption serves without its mnemonic marks
    // ("&Save" becomes "Save"); an empty text or a "#" resource reference falls back to the object
    // name.
    if (widget->accessibleName().isEmpty())
        widget->setAccessibleName(item.text && *item.text && item.text[0] != '#' ? ToQt(item.text).remove(QLatin1Char('&'))
                                                                                 : ObjectName(item.id));
    widget->setGeometry(GeometryOf(item, widget));
    widget->setEnabled(!(item.style & WS_DISABLED));
    // Hiding explicitly matters: Qt shows the children of a window along with it, except those
    // that were hidden by a call.
    widget->setHidden(!(item.style & WS_VISIBLE));
    // New siblings are stacked on top, so the box goes to the bottom to keep from covering
    // controls created before it.
    if (item.kind == GROUPBOX)
        widget->lower();
    return widget;
}
