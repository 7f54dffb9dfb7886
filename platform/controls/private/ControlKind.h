// One kind of control of a dialog template (edit, button, static text, picture, group box, combo
// box): the Qt widget it is made of, its text, the messages it answers and the notifications it
// sends its dialog. Each kind is one file in controls/ and one line of the table in
// ControlKind.cpp.
#pragma once

#include "CString.h"
#include "DialogMetrics.h"
#include "ResourceTypes.h"

#include <QRect>
#include <QString>

#include <functional>

class QWidget;

// A combo box's message of our own, which CWnd::AddDlgItemStrings sends: CB_ADDSTRING with each of
// wParam texts at lParam (a CString array), in one step. Gives the count of entries.
constexpr UINT CB_ADDSTRINGS = 0x8000;

class ControlKind {
public:
    virtual ~ControlKind() = default;

    // The widget of one template line; CreateControl gives it the settings every kind shares.
    virtual QWidget* Create(const DLGITEMRESOURCE& item, QWidget* client) const = 0;
    virtual QString Text(const QWidget& widget) const = 0;
    virtual void SetText(QWidget& widget, const QString& text) const = 0;
    // A message of the kind's own (EM_, CB_); 0 for one it does not take.
    virtual LRESULT Message(QWidget& widget, const DLGITEMRESOURCE& item, UINT message, WPARAM wParam,
                            LPARAM lParam) const;
    // Sends the dialog the kind's notifications (BN_CLICKED, EN_UPDATE, ...) as they happen.
    virtual void Connect(QWidget& widget, const std::function<void(UINT code)>& notify) const;
    // The template's rectangle in the dialog's pixels; some kinds take the size of what they show.
    virtual QRect Geometry(const DLGITEMRESOURCE& item, const QWidget& widget, const DialogMetrics& metrics) const;
};

const ControlKind& ControlKindOf(CONTROLKIND kind);
// The widget of one template line on the client area, named after its control id, placed in
// the dialog's pixels, shown, hidden or disabled as the template says.
QWidget* CreateControl(const DLGITEMRESOURCE& item, QWidget* client, const DialogMetrics& metrics);
// The object name of a control: its id, or "static" for one without.
QString ControlObjectName(int id);
// The bytes that WM_GETTEXT copies into buffer, cut to bufferSize with its end byte.
LRESULT CopyText(const CString& bytes, WPARAM bufferSize, LPARAM buffer);
// True for a frame drawn sunk into the dialog.
bool HasSunkenEdge(const DLGITEMRESOURCE& item);
